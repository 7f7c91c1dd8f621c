/*
 * Synthesises the auction hall's sounds, mostly from two helpers, one for a spoken syllable and
 * one for a knock on wood. Speech is suggested by pitch, timing and random glides, with no words
 * in it. The murmur is a loop and the rest are one-shots.
 */
#include "content/sounds/Auction.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {
namespace {

constexpr float murmurSeconds = 12;

/// A syllable: a voiced tone with its breath, gliding as speech does.
void Syllable(Track& track, float at, float pitch, float level) {
    // The length is drawn once and shared, so tone and breath die away together.
    const float seconds = track.random.Range(.08f, .22f);
    const float bend = track.random.Range(.9f, 1.12f);
    track.Add(at, Tone{pitch, level, {.02f, seconds * .5f, seconds}, timbre::reed, bend});
    track.Add(at, Noise{pitch * track.random.Range(3.f, 5.f), level * .4f, {.015f, seconds * .4f, seconds}, 2.5f});
}

/// A little wooden thud.
void Knock(Track& track, float at, float hertz, float level) {
    track.Add(at, Tone{hertz, level, {.001f, 0, .12f}, timbre::wood, .9f});
    track.Add(at, Noise{2400, level * .5f, {.001f, 0, .03f}, 1.2f});
}

}  // namespace

AudioClipPtr CrowdMurmur() {
    return Loop(murmurSeconds, .16f, [](Track& track) {
        // A dozen voices, each talking in phrases with pauses between.
        for (int voice = 0; voice < 12; ++voice) {
            const float pitch = track.random.Range(95.f, 240.f), level = track.random.Range(.3f, 1.f);
            // The end is checked between phrases and not between words, so a voice's last phrase
            // may run past the loop's length.
            for (float at = track.random.Range(0.f, 2.f); at < murmurSeconds;) {
                const int words = track.random.Range(3, 9);
                for (int word = 0; word < words; ++word, at += track.random.Range(.12f, .26f))
                    Syllable(track, at, pitch * track.random.Range(.9f, 1.15f), level);
                at += track.random.Range(.6f, 2.4f);
            }
        }
        track.Reverberate(1.1f, .5f);
    });
}

AudioClipPtr PaddleBid() {
    return OneShot(.6f, .35f, [](Track& track) {
        track.Add(0, Noise{900, .6f, {.004f, 0, .06f}, .7f});
        // Two syllables, the second lower: 150, then 130.
        for (const float at : {.08f, .2f}) Syllable(track, at, at < .1f ? 150 : 130, 1);
        track.Reverberate(.5f, .35f);
    });
}

AudioClipPtr FloorBid() {
    return OneShot(.7f, .3f, [](Track& track) {
        // The pitch falls with time: 180, 171, 162.
        for (const float at : {0.f, .15f, .3f}) Syllable(track, at, 180 - at * 60, 1);
        track.Reverberate(.6f, .4f);
    });
}

AudioClipPtr LotBell() {
    return OneShot(1.8f, .3f, [](Track& track) {
        track.Add(0, Tone{Hertz(84), 1, {.002f, 0, 1.2f}, timbre::bell});
        // The second stroke is a lower note, softer and longer, struck while the first still
        // rings.
        track.Add(.18f, Tone{Hertz(79), .8f, {.002f, 0, 1.4f}, timbre::bell});
    });
}

AudioClipPtr GavelKnock() {
    return OneShot(1.2f, .45f, [](Track& track) {
        // A lighter knock leads and the full one follows .32 seconds later.
        Knock(track, 0, 190, .7f);
        Knock(track, .32f, 180, 1);
        track.Reverberate(.7f, .45f);
    });
}

}  // namespace forecourt::sounds
