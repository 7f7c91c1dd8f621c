/*
 * Makes one sound in two stages, a burst of blows under a whine and then, after a short gap, the
 * clunk.
 */
#include "content/sounds/ImpactWrench.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {

AudioClipPtr KitFitted() {
    return OneShot(.75f, .45f, [](Track& track) {
        // The wrench hammers some forty times a second under its whine.
        constexpr float blows = 42, burst = .34f;
        // Blows start at 0, 1/42 and so on up to 14/42 = .333 s, fifteen in all.
        for (float at = 0; at < burst; at += 1 / blows) {
            track.Add(at, Noise{2300, .35f, {.001f, 0, .012f}, 2});
            track.Add(at, Tone{190, .25f, {.001f, 0, .02f}, timbre::metal});
        }
        // Attack, hold and decay add up to .36 s, so the whine has died away before the clunk at
        // .39 s.
        track.Add(0, Tone{820, .12f, {.03f, burst - .06f, .05f}, timbre::reed, 1.08f});
        track.Add(burst + .05f, Tone{120, .55f, {.002f, 0, .18f}, timbre::wood, .85f});
        track.Add(burst + .05f, Noise{700, .3f, {.001f, 0, .06f}});
        track.Reverberate(.35f, .2f);
    });
}

}  // namespace forecourt::sounds
