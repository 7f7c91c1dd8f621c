/*
 * Builds two sounds, each from a recipe that adds timed tones and noise to a track: a one-shot in
 * one of three sets of keys, and a loop whose length follows from its tune.
 */
#include "content/sounds/Festive.h"

#include <array>

#include "content/sounds/Track.h"

namespace forecourt::sounds {

namespace {

/// Paper torn open, then the chime of those keys.
void Unwrapping(Track& track, std::array<int, 4> keys) {
    track.Add(0, Noise{2600, .5f, {.002f, .05f, .12f}, .4f, .6f});
    float at = .06f;
    for (const int key : keys) {
        track.Add(at, Tone{Hertz(key), .8f, {.002f, 0, .8f}, timbre::bell});
        at += .07f;
    }
    track.Scatter(.1f, .5f, 10, Tone{5200, .08f, {.decay = .2f}});
    track.Reverberate(.9f, .35f);
}

}  // namespace

AudioClipPtr GiftOpened(int variant) {
    // A remainder other than 0 or 1 takes the last set, so a negative variant such as -1 still
    // yields a sound.
    switch (variant % 3) {
        case 0: return OneShot(1.6f, .42f, [](Track& track) { Unwrapping(track, {76, 79, 84, 88}); });
        case 1: return OneShot(1.6f, .42f, [](Track& track) { Unwrapping(track, {74, 79, 83, 86}); });
        default: return OneShot(1.6f, .42f, [](Track& track) { Unwrapping(track, {72, 76, 79, 84}); });
    }
}

AudioClipPtr MusicBox() {
    // A slow waltz of plucked bells.
    static constexpr int tune[] = {79, 76, 77, 79, 84, 83, 81, 79, 77, 74, 76, 77, 79, 76, 72, 0};
    constexpr float beat = .42f;
    return Loop(beat * std::size(tune), .22f, [](Track& track) {
        float at = 0;
        for (const int key : tune) {
            // A 0 plays nothing but still takes its beat, so the closing one leaves a gap before
            // the tune comes round.
            if (key) track.Add(at, Tone{Hertz(key), .7f, {.002f, 0, .9f}, timbre::bell});
            at += beat;
        }
        // `bar` counts beats in threes, and its parity alternates the key: 0 gives 48, 3 gives 53,
        // 6 gives 48.
        for (int bar = 0; bar < 16; bar += 3)
            track.Add(bar * beat, Tone{Hertz(48 + (bar % 2) * 5), .35f, {.01f, 0, 1}, timbre::keys});
    });
}

}  // namespace forecourt::sounds
