/*
 * Makes two one-shot sounds, a flicked card and a rolling cover, by layering short noises on a
 * Track.
 */
#include "content/sounds/Cards.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {

AudioClipPtr CardFlick() {
    return OneShot(.25f, .3f, [](Track& track) {
        track.Add(0, Noise{5200, .5f, {.001f, 0, .025f}, 1.4f, .7f});
        track.Add(.05f, Noise{1800, .8f, {.002f, .01f, .06f}, .6f});
    });
}

AudioClipPtr CoverRoll() {
    return OneShot(1.3f, .25f, [](Track& track) {
        track.Add(0, Noise{260, .7f, {.15f, .8f, .3f}, 1.2f});
        // Ten clicks, from .05 to 1.04 seconds, the last just before the closing thud.
        for (float at = .05f; at < 1.1f; at += .11f) track.Add(at, Noise{900, .25f, {.002f, 0, .04f}, 2});
        track.Add(1.1f, Tone{70, .6f, {.002f, 0, .2f}, timbre::wood});
    });
}

}  // namespace forecourt::sounds
