#include "content/sounds/Washing.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {
namespace {

constexpr float brushSeconds = 2.4f, scrubSeconds = 1.2f, jetSeconds = 1.6f;

}  // namespace

AudioClipPtr WashBrushes() {
    return Loop(brushSeconds, .4f, [](Track& track) {
        // Two close pitches beat against each other, as a geared motor does.
        for (const float hertz : {96.f, 99.f})
            track.Add(0, Tone{hertz, .35f, {.01f, brushSeconds, .01f}, timbre::reed});
        track.Add(0, Noise{1800, .3f, {.05f, brushSeconds, .05f}, .5f});
        // Each bristle strip slaps the body as the brush comes round.
        for (float at = 0; at < brushSeconds; at += .15f)
            track.Add(at, Noise{track.random.Range(500.f, 800.f), .45f, {.004f, .02f, .08f}, 1.2f});
        track.Scatter(0, brushSeconds, 40, Noise{5200, .15f, {.002f, 0, .03f}, 2});
        track.Reverberate(.5f, .3f);
    });
}

AudioClipPtr Scrubbing() {
    return Loop(scrubSeconds, .25f, [](Track& track) {
        // Two strokes a loop, the one away a little higher than the one back.
        for (const auto [at, hertz] : {std::pair{0.f, 2400.f}, std::pair{scrubSeconds / 2, 2000.f}}) {
            track.Add(at, Noise{hertz, .5f, {.08f, .25f, .18f}, 1.5f, .8f});
            track.Scatter(at, .45f, 12, Noise{6000, .2f, {.002f, 0, .02f}, 3});
        }
    });
}

AudioClipPtr PressureJet() {
    return Loop(jetSeconds, .35f, [](Track& track) {
        track.Add(0, Noise{5200, .6f, {.02f, jetSeconds, .02f}, .6f});
        track.Add(0, Noise{900, .3f, {.02f, jetSeconds, .02f}, .4f});
        track.Add(0, Tone{62, .2f, {.02f, jetSeconds, .02f}, timbre::bass});
        track.Scatter(0, jetSeconds, 60, Noise{3000, .2f, {.002f, 0, .04f}, 1});
    });
}

}  // namespace forecourt::sounds
