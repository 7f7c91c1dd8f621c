#include "content/sounds/Chores.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {

AudioClipPtr Scrubbing() {
    return Loop(1.6f, .3f, [](Track& track) {
        // Two strokes to and fro, each a wet swish with a squeak where it turns.
        for (const float at : {0.f, .4f, .8f, 1.2f}) {
            track.Add(at, Noise{1800, .5f, {.06f, .18f, .12f}, .7f, 1.3f});
            track.Add(at + .3f, Tone{Hertz(91), .08f, {.01f, .02f, .05f}, timbre::reed, 1.1f});
        }
        track.Scatter(0, 1.6f, 30, Noise{5200, .12f, {.002f, .004f, .02f}, 1.5f});
    });
}

}  // namespace forecourt::sounds
