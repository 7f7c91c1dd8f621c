#include "content/sounds/Workshop.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {
namespace {

constexpr float liftSeconds = 5.3f, workSeconds = 4;

void Clunk(Track& track, float at, float level) {
    track.Add(at, Tone{95, level, {.002f, 0, .22f}, timbre::metal, .8f});
    track.Add(at, Noise{700, level * .5f, {.001f, 0, .06f}});
}

}  // namespace

AudioClipPtr LiftMotor() {
    return OneShot(liftSeconds, .4f, [](Track& track) {
        Clunk(track, 0, .7f);
        // The pump's hum and the oil's hiss swell in and fade before the stop.
        const Envelope running{.35f, liftSeconds - 1.1f, .5f};
        for (const float hertz : {98.f, 101.5f}) track.Add(.05f, Tone{hertz, .22f, running, timbre::reed, 1.04f});
        track.Add(.05f, Tone{196, .08f, running, timbre::reed, 1.04f});
        track.Add(.1f, Noise{1800, .1f, running, 1.4f});
        Clunk(track, liftSeconds - .35f, .5f);
        track.Reverberate(.5f, .25f);
    });
}

AudioClipPtr MechanicAtWork() {
    return Loop(workSeconds, .35f, [](Track& track) {
        // Two bursts of the air wrench, each a buzz of hammer blows.
        for (const float from : {.2f, 2.3f}) {
            track.Add(from, Noise{2300, .25f, {.03f, .55f, .12f}, 2.5f});
            for (float at = from; at < from + .65f; at += .028f)
                track.Add(at, Tone{780, .16f, {.0005f, 0, .015f}, timbre::metal});
        }
        // The ratchet between them.
        for (float at = 1.2f; at < 1.9f; at += .11f) {
            track.Add(at, Tone{2400, .2f, {.0004f, 0, .02f}, timbre::metal});
            track.Add(at, Noise{4200, .12f, {.0004f, 0, .012f}, 1});
        }
        track.Add(3.4f, Tone{1350, .3f, {.0005f, 0, .3f}, timbre::metal});
        track.Reverberate(.45f, .3f);
    });
}

}  // namespace forecourt::sounds
