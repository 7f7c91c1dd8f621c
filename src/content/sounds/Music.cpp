/*
 * Plays written tunes into tracks, as three loops and one jingle. A `Tune` holds the tempo, the
 * swing and a list of bars. `Perform` goes through the bars and hands each, wrapped in a `Band`,
 * to a callback that decides which parts play and on which half beats. `Band` turns half beats
 * into seconds and keys into pitches, and the track collects the notes. The length of each clip
 * comes from `Tune::Seconds`, so adding a bar to a table lengthens its music with no other change.
 */
#include "content/sounds/Music.h"

#include <array>
#include <initializer_list>

#include "content/sounds/Track.h"

namespace forecourt::sounds {
namespace {

constexpr int beatsInBar = 4;
/// Lets the note before ring on.
constexpr int rest = 0;

// One bar of written music: `root` feeds the bass, `chord` is struck as a whole, and `melody` has
// one slot for each half beat. Slots left out of an initialiser are zero and so count as rests.
struct Bar {
    int root;
    std::array<int, 4> chord;
    /// In half beats.
    std::array<int, 2 * beatsInBar> melody;
};

struct Tune {
    float beatSeconds;
    /// Where in a beat its second half falls: .5 is straight, .67 swung.
    float swing;
    // A view that owns nothing, so the bars must outlive the tune, as the constant tables below
    // do.
    std::span<const Bar> bars;

    // The menu tune, for example, has 12 bars of 4 beats at .66 s, which makes 31.68 s.
    constexpr float Seconds() const { return bars.size() * beatsInBar * beatSeconds; }
};

/// Plays into one bar of a tune, a little unevenly, as people do.
struct Band {
    // References throughout, so a band is valid only while its bar is being played. `AdJingle`
    // also relies on `bar` being the element of the tune itself and not a copy.
    Track& track;
    const Tune& tune;
    const Bar& bar;
    float barStart;

    float TimeOf(int halfBeat) const {
        // The integer division finds the beat and the remainder adds the swing. With beats of .7 s
        // and a swing of .66, half beat 3 falls (1 + .66) * .7 = 1.162 s into the bar.
        return barStart + (halfBeat / 2 + halfBeat % 2 * tune.swing) * tune.beatSeconds;
    }
    // Takes the voice by value, since it sets the pitch and softens the level for this note alone.
    void Note(int halfBeat, int key, Tone voice) const {
        voice.hertz = Hertz(key);
        voice.level *= track.random.Range(.8f, 1.f);
        // The stray is only ever late, by up to .014 s, so a note on the first beat can't fall
        // before the start of the track.
        track.Add(TimeOf(halfBeat) + track.random.Range(0.f, .014f), voice);
    }
    void Melody(const Tone& voice) const {
        for (int halfBeat = 0; halfBeat < std::ssize(bar.melody); ++halfBeat)
            if (bar.melody[halfBeat] != rest) Note(halfBeat, bar.melody[halfBeat], voice);
    }
    void Chord(int halfBeat, float level, float ringSeconds) const {
        // Each key goes through `Note` by itself and gets its own delay and level, so the chord
        // sounds slightly spread, as under real fingers.
        for (const int key : bar.chord)
            Note(halfBeat, key, {.level = level, .envelope{.008f, 0, ringSeconds}, .timbre = timbre::keys});
    }
    void Bass(int halfBeat, int aboveRoot, float ringSeconds) const {
        Note(halfBeat, bar.root + aboveRoot,
             {.level = .55f, .envelope{.01f, .05f, ringSeconds}, .timbre = timbre::bass});
    }
    void Drum(std::initializer_list<int> halfBeats, const Noise& drum) const {
        // Drums bypass `Note`, so they keep exact time and a fixed level beneath the looser
        // players. They still follow the swing.
        for (const int halfBeat : halfBeats) track.Add(TimeOf(halfBeat), drum);
    }
};

// `playBar` is a plain function pointer, so the lambdas passed here can't capture; what they need
// has to come through the `Band`.
void Perform(Track& track, const Tune& tune, void (*playBar)(const Band&)) {
    for (std::size_t i = 0; i < tune.bars.size(); ++i)
        playBar({track, tune, tune.bars[i], i * beatsInBar * tune.beatSeconds});
    // Added once, after all the bars, so that the whole band shares one room.
    track.Reverberate(1.4f, .35f);
}

// Semitones above the root, for `Band::Bass`: root 41 with the fifth plays key 48.
constexpr int third = 4, fifth = 7, sixth = 9;
constexpr Noise shaker{7000, .03f, {.012f, 0, .09f}, 1.5f}, brush{2200, .05f, {.01f, 0, .25f}, .6f};

// The closing C 9 leads back to the F chord of the first bar, which makes the turn of the loop
// sound natural.
constexpr Bar menuBars[] = {
    {41, {57, 60, 64, 67}, {72, 0, 0, 69, 72, 0, 76, 0}},   // F major 9
    {40, {55, 59, 62, 64}, {74, 0, 0, 71, 67, 0, 0, 0}},    // E minor 7
    {38, {53, 57, 60, 64}, {69, 0, 0, 65, 69, 0, 72, 74}},  // D minor 9
    {36, {55, 59, 62, 64}, {76, 0, 0, 0, 0, 0, 0, 0}},      // C major 9
    {41, {57, 60, 64, 67}, {72, 0, 0, 69, 72, 0, 76, 79}},  // F major 9
    {45, {55, 60, 64, 67}, {81, 0, 0, 79, 76, 0, 72, 0}},   // A minor 7
    {38, {53, 57, 60, 64}, {77, 0, 76, 0, 74, 0, 69, 0}},   // D minor 9
    {43, {53, 59, 62, 64}, {71, 0, 0, 74, 0, 0, 0, 0}},     // G 13
    {41, {57, 60, 64, 67}, {0, 0, 81, 0, 79, 0, 76, 0}},    // F major 9
    {43, {53, 59, 62, 64}, {79, 0, 0, 76, 74, 0, 71, 0}},   // G 13
    {36, {55, 59, 62, 64}, {72, 0, 0, 0, 0, 0, 0, 0}},      // C major 9
    {36, {55, 58, 62, 64}, {0, 0, 0, 0, 67, 0, 70, 0}},     // C 9
};
constexpr Tune menuTune{.66f, .54f, menuBars};

// Chords that recur are named once and shared by the bars. They leave out the root, which the bass
// plays.
constexpr std::array f9{57, 60, 63, 67}, bFlat9{56, 60, 62, 65}, c9{58, 62, 64, 67};
constexpr Bar barBars[] = {
    {41, f9, {0, 72, 75, 77, 0, 0, 75, 72}},     {34, bFlat9, {74, 0, 0, 70, 0, 0, 0, 0}},
    {41, f9, {0, 72, 75, 77, 80, 0, 77, 75}},    {41, f9, {77, 0, 0, 0, 0, 0, 0, 0}},
    {34, bFlat9, {0, 77, 80, 82, 0, 0, 80, 77}}, {34, bFlat9, {80, 0, 77, 74, 0, 0, 0, 0}},
    {41, f9, {0, 72, 75, 77, 0, 75, 72, 70}},    {41, f9, {69, 0, 0, 0, 0, 0, 0, 0}},
    {36, c9, {0, 0, 79, 0, 76, 0, 72, 0}},       {34, bFlat9, {77, 0, 0, 74, 70, 0, 68, 0}},
    {41, f9, {69, 72, 0, 65, 0, 0, 0, 0}},       {36, c9, {0, 0, 0, 67, 70, 71, 72, 0}},
};
constexpr Tune barTune{.7f, .66f, barBars};

constexpr std::array g7{53, 59, 62, 65}, cMaj7{52, 55, 59, 64}, aMin7{55, 60, 64, 67}, dMin7{53, 57, 60, 65};
constexpr Bar hallBars[] = {
    {36, cMaj7, {76, 0, 0, 74, 72, 0, 0, 0}},  {45, aMin7, {0, 0, 72, 0, 76, 0, 79, 0}},
    {38, dMin7, {77, 0, 0, 76, 74, 0, 0, 0}},  {43, g7, {0, 0, 71, 72, 74, 0, 0, 0}},
    {36, cMaj7, {72, 0, 0, 0, 76, 0, 0, 79}},  {45, aMin7, {81, 0, 0, 79, 76, 0, 0, 0}},
    {38, dMin7, {0, 0, 74, 0, 77, 0, 76, 74}}, {43, g7, {71, 0, 0, 0, 0, 0, 0, 0}},
};
constexpr Tune hallTune{.8f, .64f, hallBars};

// The last bar gives only the key 84, so the other seven half beats are rests and the note rings
// out.
constexpr Bar jingleBars[] = {
    {48, {60, 64, 67, 72}, {76, 79, 0, 76, 84, 0, 79, 0}},
    {43, {59, 62, 65, 67}, {77, 79, 0, 77, 74, 0, 83, 0}},
    {48, {60, 64, 67, 72}, {84}},
};
constexpr Tune jingleTune{.4f, .5f, jingleBars};

}  // namespace

AudioClipPtr MenuMusic() {
    return Loop(menuTune.Seconds(), .3f, [](Track& track) {
        Perform(track, menuTune, [](const Band& band) {
            band.Melody({.level = .5f, .envelope{.004f, 0, 1.5f}, .timbre = timbre::marimba});
            band.Chord(0, .18f, 3.2f);
            // Half beat 5 is the offbeat after the third beat, so this softer chord answers the
            // one on the first.
            band.Chord(5, .1f, 1.6f);
            band.Bass(0, 0, 2);
            band.Bass(4, fifth, 1.5f);
            // The shaker leaves out half beats 0 and 4, where the bass plays.
            band.Drum({1, 2, 3, 5, 6, 7}, shaker);
        });
    });
}

AudioClipPtr BarMusic() {
    return Loop(barTune.Seconds(), .3f, [](Track& track) {
        Perform(track, barTune, [](const Band& band) {
            band.Melody({.level = .36f, .envelope{.005f, 0, 1.3f}, .timbre = timbre::keys});
            band.Chord(0, .13f, 1.4f);
            band.Chord(3, .11f, 2);
            // `beat` counts along with the list, and doubling it gives half beats, so the four
            // notes fall on 0, 2, 4 and 6: one for each beat.
            for (int beat = 0; const int aboveRoot : {0, third, fifth, sixth}) band.Bass(2 * beat++, aboveRoot, 1.1f);
            band.Drum({0, 2, 3, 4, 6, 7}, shaker);
            band.Drum({2, 6}, brush);
        });
    });
}

AudioClipPtr HallMusic() {
    return Loop(hallTune.Seconds(), .3f, [](Track& track) {
        Perform(track, hallTune, [](const Band& band) {
            band.Melody({.level = .3f, .envelope{.006f, 0, 1.6f}, .timbre = timbre::keys});
            band.Chord(0, .12f, 2.4f);
            for (int beat = 0; const int aboveRoot : {0, fifth, third, fifth}) band.Bass(2 * beat++, aboveRoot, 1.2f);
            // Half beats 2 and 6 are the second and fourth beats, the usual backbeat.
            band.Drum({2, 6}, brush);
        });
    });
}

AudioClipPtr AdJingle() {
    return OneShot(jingleTune.Seconds(), .4f, [](Track& track) {
        Perform(track, jingleTune, [](const Band& band) {
            band.Melody({.level = .6f, .envelope{.decay = .9f}, .timbre = timbre::bell});
            band.Chord(0, .2f, 1.5f);
            band.Bass(0, 0, 1.2f);
            // Compares addresses, not contents, to find the last bar. That bar keeps only the
            // melody, one chord and one bass note, so the jingle ends on a held sound.
            if (&band.bar == &band.tune.bars.back()) return;
            band.Chord(3, .16f, .5f);
            band.Bass(4, fifth, .7f);
            band.Drum({2, 6}, brush);
        });
    });
}

}  // namespace forecourt::sounds
