/*
 * Synthesises two looping outdoor backgrounds, birds and crickets. Each fills a Track with short
 * tones at partly random times, gives them reverberation and then lays wind underneath, in that
 * order. The wind helper is shared, with the loop's length and a level passed in.
 */
#include "content/sounds/Ambience.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {
namespace {

constexpr float birdsSeconds = 23, cricketsSeconds = 9;

/// Overlapping swells of wind, all the way round the loop.
void Breeze(Track& track, float seconds, float level) {
    constexpr float gustSeconds = 3;
    // Pitch and level are drawn afresh for each gust, and a gust's times exceed the three-second
    // step, so neighbours blend.
    for (float at = 0; at < seconds; at += gustSeconds)
        track.Add(at, Noise{track.random.Range(250.f, 450.f),
                            level * track.random.Range(.6f, 1.f),
                            {gustSeconds, gustSeconds / 3, gustSeconds * 3}});
}

struct Song {
    Tone chirp;
    int chirpCount;
    float gap;
    /// The factor on the pitch from one chirp to the next, and how far it strays from that.
    float drift, whim;
};

// Takes the song by value, since its level and pitch are changed on the way and the caller's table
// must stay as it was.
void Sing(Track& track, float at, Song song) {
    song.chirp.level = track.random.Range(.3f, 1.f);
    for (int i = track.random.Range(0, 2); i < song.chirpCount; ++i) {
        // Whim strays a copy, so it does not add up, while drift does: eleven chirps at .975 slide
        // from 3900 to about 3030 hertz.
        Tone chirp = song.chirp;
        chirp.hertz *= 1 + track.random.Range(-song.whim, song.whim);
        track.Add(at, chirp);
        at += song.gap * (1 + track.random.Range(-song.whim, song.whim));
        song.chirp.hertz *= song.drift;
    }
}

}  // namespace

AudioClipPtr Birds() {
    return Loop(birdsSeconds, .14f, [](Track& track) {
        const Song songs[] = {{{4300, 1, {.01f, .02f, .06f}, timbre::pure, .6f}, 4, .17f, 1, .06f},
                              {{3900, 1, {.006f, .01f, .04f}, timbre::pure, 1.35f}, 11, .065f, .975f, .02f},
                              {{2100, 1, {.03f, .07f, .1f}, timbre::pure, 1.3f}, 5, .21f, 1.03f, .2f},
                              {{3300, 1, {.04f, .16f, .12f}, timbre::pure, .94f}, 3, .38f, .86f, .01f}};
        for (float at = .4f; at < birdsSeconds; at += track.random.Range(.9f, 2.6f))
            Sing(track, at, track.random.Pick(songs));
        track.Reverberate(.9f, .4f);
        Breeze(track, birdsSeconds, .05f);
    });
}

AudioClipPtr Crickets() {
    return Loop(cricketsSeconds, .08f, [](Track& track) {
        constexpr int pulsesInChirp = 4;
        constexpr float pulseSeconds = .031f;
        const struct {
            float hertz, level;
            int chirps;
        } crickets[] = {{4300, 1, 14}, {3850, .5f, 19}, {4750, .25f, 23}};
        for (const auto [hertz, level, chirps] : crickets)
            for (int chirp = 0; chirp < chirps; ++chirp) {
                // A whole number of chirps divides the loop evenly, so the rhythm carries over the
                // seam: 14 in 9 seconds is one every .64, plus a little jitter.
                const float at = chirp * cricketsSeconds / chirps + track.random.Range(.02f, .08f);
                const Tone pulse{hertz, level * track.random.Range(.6f, 1.f), {.006f, .006f, .025f}};
                for (int i = 0; i < pulsesInChirp; ++i) track.Add(at + i * pulseSeconds, pulse);
            }
        track.Reverberate(.7f, .4f);
        Breeze(track, cricketsSeconds, .07f);
    });
}

}  // namespace forecourt::sounds
