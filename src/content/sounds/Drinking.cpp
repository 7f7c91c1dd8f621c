#include "content/sounds/Drinking.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {

AudioClipPtr Gulping() {
    constexpr float seconds = 1.4f, swallow = seconds / 3;
    return Loop(seconds, .45f, [](Track& track) {
        for (float at = 0; at < seconds - .01f; at += swallow) {
            // The throat's gulp: a soft, low knock that drops in pitch.
            track.Add(at, Tone{track.random.Range(150.f, 175.f), .8f, {.01f, .02f, .12f}, timbre::wood, .7f});
            track.Add(at + .01f, Noise{420, .25f, {.01f, 0, .08f}, 2});
            // Air going up the neck of the bottle as the beer comes down it.
            track.Scatter(at + .12f, .25f, 6,
                          Noise{track.random.Range(500.f, 800.f), .35f, {.004f, .01f, .03f}, 6, 1.4f});
        }
        track.Reverberate(.15f, .1f);
    });
}

AudioClipPtr Burp() {
    return OneShot(.75f, .6f, [](Track& track) {
        track.Add(0, Tone{96, .9f, {.04f, .22f, .3f}, timbre::reed, .82f});
        track.Add(0, Tone{101, .5f, {.05f, .2f, .28f}, timbre::reed, .8f});
        track.Add(.01f, Noise{260, .45f, {.04f, .2f, .25f}, 1.5f, .85f});
        track.Reverberate(.25f, .15f);
    });
}

}  // namespace forecourt::sounds
