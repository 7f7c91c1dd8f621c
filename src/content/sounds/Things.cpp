/*
 * Builds the clips of doors, machines, tools and litter by layering tones and bands of noise on a
 * `Track`. Two helpers give the recurring parts, a bright metallic click and a dull wooden blow,
 * and the recipes time them against longer sounds. In a one-shot, whatever runs past the end is
 * cut off; in a loop it comes back in at the start, which the looping recipes use to hide the
 * seam. `Reverberate` stands last wherever it is used, because it only hears what was added before
 * it.
 */
#include "content/sounds/Things.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {
namespace {

void Latch(Track& track, float at, float hertz, float level) {
    // The noise below has the same start but half the decay, so the click opens with a tick and
    // leaves a short ring. At 950 Hz the tick is centred on 2375 Hz.
    track.Add(at, Tone{hertz, level, {.0005f, 0, .05f}, timbre::metal});
    track.Add(at, Noise{hertz * 2.5f, level * .7f, {.0005f, 0, .025f}});
}

void Thump(Track& track, float at, float hertz, float level) {
    // The pitch sinks to .85 of itself as the blow dies: 150 Hz ends at 127.5 Hz.
    track.Add(at, Tone{hertz, level, {.002f, 0, .25f}, timbre::wood, .85f});
    track.Add(at, Noise{hertz * 4, level * .5f, {.001f, 0, .1f}});
}

}  // namespace

AudioClipPtr DoorOpen() {
    return OneShot(.8f, .35f, [](Track& track) {
        const Tone hinge{430, .045f, {.12f, .12f, .25f}, timbre::reed, 1.35f};
        const Noise air{350, .09f, {.2f, .05f, .4f}};
        Latch(track, 0, 950, .5f);
        Latch(track, .085f, 720, .8f);
        Thump(track, .1f, 150, .3f);
        track.Add(.16f, hinge);
        track.Add(.12f, air);
        track.Reverberate(.4f, .25f);
    });
}

AudioClipPtr DoorClose() {
    return OneShot(.75f, .5f, [](Track& track) {
        const Noise air{300, .08f, {.18f, 0, .15f}};
        // The air swells until .18 s, so it is at its strongest just before the door lands at .2
        // s.
        track.Add(0, air);
        Thump(track, .2f, 88, 1);
        Latch(track, .235f, 820, .4f);
        track.Reverberate(.45f, .3f);
    });
}

AudioClipPtr SlidingDoor() {
    return OneShot(1.1f, .35f, [](Track& track) {
        const Noise rollers{240, .35f, {.15f, .4f, .35f}, 2, 1.5f}, rail{1700, .08f, {.2f, .3f, .35f}, 3, 1.2f};
        Latch(track, 0, 640, .3f);
        track.Add(.02f, rollers);
        track.Add(.02f, rail);
        Thump(track, .66f, 115, .6f);
        track.Reverberate(.4f, .2f);
    });
}

AudioClipPtr Bus() {
    return OneShot(4, .5f, [](Track& track) {
        const Noise hiss{4200, .3f, {.015f, .2f, .6f}, 1, .7f}, road{190, .2f, {1.1f, .5f, 2}, .8f, 1.8f};
        track.Add(0, hiss);
        Thump(track, .5f, 105, .7f);
        // Two nearly equal pitches beat against each other, as a diesel does.
        for (const float hertz : {44.f, 47.5f}) {
            track.Add(0, Tone{hertz, .12f, {.2f, .6f, .9f}, timbre::reed});
            // The engine pulls away over the idle, which is gone by 1.7 s. Sliding by 2.6 takes 44
            // Hz to about 114 and 47.5 to about 124, so the beating quickens from 3.5 to about 9 a
            // second. It ends at .6 + 3.4 = 4 s, with the clip.
            track.Add(.6f, Tone{hertz, .3f, {.5f, 1.1f, 1.8f}, timbre::reed, 2.6f});
        }
        track.Add(.4f, road);
    });
}

AudioClipPtr Alarm() {
    return Loop(1, .4f, [](Track& track) {
        // Each whoop rises from 620 to 1054 Hz and lasts .53 s. The second therefore ends .03 s
        // into the next round, under the swell of the first, just as the first ends under the
        // second.
        for (const float at : {0.f, .5f}) track.Add(at, Tone{620, 1, {.03f, .38f, .12f}, timbre::keys, 1.7f});
        track.Reverberate(.5f, .25f);
    });
}

AudioClipPtr Breaking() {
    return OneShot(1.2f, .6f, [](Track& track) {
        const Noise crack{2600, 1, {.0005f, .005f, .2f}, .5f};
        const Tone shard{3000, .3f, {.0005f, 0, .16f}, timbre::metal}, chunk{420, .4f, {.001f, 0, .07f}, timbre::wood};
        Thump(track, 0, 120, 1);
        track.Add(0, crack);
        // `Scatter` varies the pitch of each shard from .65 to 1.45 times 3000 Hz, so 1950 to 4350
        // Hz, and the later ones are fainter.
        track.Scatter(.01f, .9f, 36, shard);
        track.Scatter(.04f, .6f, 10, chunk);
        track.Reverberate(.5f, .2f);
    });
}

AudioClipPtr Shutter() {
    return OneShot(.2f, .35f, [](Track& track) {
        Latch(track, 0, 1500, 1);
        // Lasts from .01 to .09 s, which fills the gap between the two clicks.
        track.Add(.01f, Noise{2600, .12f, {.01f, .04f, .03f}, 3});
        Latch(track, .085f, 1100, .8f);
    });
}

AudioClipPtr Rustle() {
    return OneShot(.45f, .3f, [](Track& track) {
        constexpr float crackleHertz[] = {2600, 3500, 4400, 3100, 2800, 3900};
        float at = 0;
        // `at` moves on before it is used, so the crackles start at .05 to .3 s. Each lasts .074 s
        // and overlaps the next.
        for (const float hertz : crackleHertz) track.Add(at += .05f, Noise{hertz, .35f, {.004f, .01f, .06f}, .6f});
        track.Add(0, Noise{900, .2f, {.03f, .15f, .2f}, .5f});
    });
}

AudioClipPtr BinLid() {
    return OneShot(1.2f, .45f, [](Track& track) {
        Latch(track, 0, 1150, .35f);
        Thump(track, .5f, 130, .35f);
        Thump(track, .8f, 190, .8f);
        Latch(track, .82f, 880, .5f);
        track.Reverberate(.3f, .2f);
    });
}

AudioClipPtr HammerClang() {
    return OneShot(.9f, .55f, [](Track& track) {
        Thump(track, 0, 140, .7f);
        track.Add(0, Noise{3400, .6f, {.0004f, .003f, .03f}, .6f});
        track.Add(0, Tone{1180, .5f, {.0005f, 0, .32f}, timbre::metal});
        track.Add(.002f, Tone{455, .45f, {.001f, 0, .14f}, timbre::metal});
        track.Reverberate(.3f, .18f);
    });
}

AudioClipPtr PaintSpray() {
    return OneShot(2.6f, .4f, [](Track& track) {
        Latch(track, 0, 1500, .35f);
        // Each pass swells as the gun sweeps near and fades as it moves off down the car.
        for (const float at : {.05f, 1.2f}) {
            // A pass lasts 1.17 s, so the first is still fading at 1.22 s when the second has
            // begun at 1.2 s.
            track.Add(at, Noise{5200, .5f, {.12f, .75f, .3f}, .5f, .93f});
            track.Add(at, Noise{2300, .25f, {.15f, .7f, .3f}, 1.2f});
        }
        Latch(track, 2.3f, 1300, .3f);
        track.Reverberate(.35f, .2f);
    });
}

AudioClipPtr FuelPump() {
    // A `constexpr` can be read in the lambda without a capture. `Loop` accepts only lambdas that
    // capture nothing, as it keeps one clip for each lambda type.
    constexpr float seconds = 2;
    return Loop(seconds, .3f, [](Track& track) {
        // The motor is a steady pair of tones that beat slowly; the fuel is a hiss with gurgles in it.
        for (const float hertz : {118.f, 121.f})
            track.Add(0, Tone{hertz, .35f, {.3f, seconds - .6f, .3f}, timbre::reed});
        track.Add(0, Noise{900, .25f, {.3f, seconds - .6f, .3f}, .6f});
        // The same hiss half a loop later, wrapping round the end. While one fades at its ends the
        // other is at full strength, so the rush does not drop at the seam.
        track.Add(seconds / 2, Noise{900, .25f, {.3f, seconds - .6f, .3f}, .6f});
        for (float at = 0; at < seconds; at += track.random.Range(.12f, .3f))
            track.Add(at, Noise{track.random.Range(260.f, 420.f), .3f, {.02f, .03f, .08f}, 4, .8f});
    });
}

AudioClipPtr LockScrape() {
    constexpr float seconds = 1.2f;
    return Loop(seconds, .25f, [](Track& track) {
        track.Add(0, Noise{5200, .06f, {.1f, seconds - .2f, .1f}, 2, 1.1f});
        // The last tick starts before 1.15 s and lasts about .02 s, so none crosses the seam.
        for (float at = .02f; at < seconds - .05f; at += track.random.Range(.07f, .19f))
            track.Add(at, Tone{track.random.Range(2600.f, 3400.f), .22f, {.0004f, 0, .02f}, timbre::metal});
    });
}

AudioClipPtr LockOpens() {
    return OneShot(.6f, .45f, [](Track& track) {
        Latch(track, 0, 2300, .5f);
        Latch(track, .09f, 1400, .8f);
        Thump(track, .1f, 210, .35f);
        track.Reverberate(.25f, .15f);
    });
}

AudioClipPtr PickSnaps() {
    return OneShot(.9f, .5f, [](Track& track) {
        track.Add(0, Noise{6400, .9f, {.0003f, .002f, .02f}, .5f});
        track.Add(0, Tone{3900, .4f, {.0003f, 0, .06f}, timbre::metal});
        // The gaps shrink from .13 to .09 s, as between the bounces of something coming to rest.
        for (const float at : {.28f, .41f, .5f})
            track.Add(at, Tone{track.random.Range(4200.f, 5200.f), .18f, {.0004f, 0, .05f}, timbre::metal});
        track.Reverberate(.2f, .12f);
    });
}

}  // namespace forecourt::sounds
