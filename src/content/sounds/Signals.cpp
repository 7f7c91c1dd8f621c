/*
 * Builds short one-shot clips, mostly from runs of piano keys played on the timbres of `Track`. A
 * recipe places its sounds at times in seconds, and one that wants a room calls `Reverberate`
 * last, since a sound added after it would stay dry. The clip is made at the first call and shared
 * by later ones.
 */
#include "content/sounds/Signals.h"

#include <initializer_list>

#include "content/sounds/Track.h"

namespace forecourt::sounds {
namespace {

/// Plays the keys one after another, each like `voice`.
void Arpeggio(Track& track, float at, float gap, std::initializer_list<int> keys, Tone voice) {
    for (const int key : keys) {
        // `voice` is a copy, so its pitch can be rewritten for each key, and callers leave `hertz`
        // out.
        voice.hertz = Hertz(key);
        track.Add(at, voice);
        at += gap;
    }
}

}  // namespace

AudioClipPtr Click() {
    return OneShot(.08f, .3f, [](Track& track) {
        track.Add(0, Tone{900, 1, {.001f, 0, .06f}, timbre::marimba, .8f});
        track.Add(0, Noise{3200, .25f, {.0005f, 0, .012f}});
    });
}

AudioClipPtr Cash() {
    return OneShot(1.1f, .45f, [](Track& track) {
        const Tone drawer{210, .5f, {.001f, 0, .09f}, timbre::wood};
        const Tone coin{3900, .18f, {.001f, 0, .12f}, timbre::metal};
        track.Add(0, drawer);
        track.Add(0, Noise{2400, .3f, {.002f, .02f, .06f}});
        // Keys 88 and 93 are about 1319 and 1760 Hz. The second starts at .145 s and has died away
        // just before the clip ends at 1.1 s.
        Arpeggio(track, .07f, .075f, {88, 93}, {.level = .7f, .envelope{.decay = .95f}, .timbre = timbre::bell});
        track.Scatter(.1f, .4f, 9, coin);
    });
}

AudioClipPtr Notification() {
    return OneShot(.9f, .35f, [](Track& track) {
        Arpeggio(track, 0, .11f, {79, 84}, {.envelope{.003f, 0, .6f}, .timbre = timbre::marimba});
        track.Reverberate(.6f, .3f);
    });
}

AudioClipPtr Refusal() {
    return OneShot(.4f, .35f, [](Track& track) {
        Arpeggio(track, 0, .14f, {55, 51}, {.envelope{.006f, .06f, .16f}, .timbre = timbre::reed});
    });
}

AudioClipPtr SkillUnlock() {
    return OneShot(1.4f, .42f, [](Track& track) {
        const Tone latch{620, .6f, {.001f, 0, .06f}, timbre::metal};
        track.Add(0, latch);
        Arpeggio(track, .07f, .065f, {74, 78, 81, 86}, {.envelope{.decay = 1}, .timbre = timbre::bell});
        track.Reverberate(1, .4f);
    });
}

AudioClipPtr LevelUp() {
    return OneShot(2.2f, .5f, [](Track& track) {
        const Tone sparkle{4200, .1f, {.decay = .3f}};
        Arpeggio(track, 0, .1f, {67, 72, 76, 79}, {.envelope{.decay = .5f}, .timbre = timbre::marimba});
        // A gap of .012 s starts all five notes within .048 s, so they are heard as one chord. The
        // last is gone at .498 + .002 + 1.7 = 2.2 s, the clip's whole length.
        Arpeggio(track, .45f, .012f, {60, 72, 76, 79, 84},
                 {.level = .6f, .envelope{.decay = 1.7f}, .timbre = timbre::bell});
        track.Scatter(.5f, .9f, 12, sparkle);
        track.Reverberate(1.2f, .4f);
    });
}

AudioClipPtr MorningChime() {
    return OneShot(3.6f, .35f, [](Track& track) {
        // The chord takes .7 s to swell, so the bells that start at .05 s stand out over it.
        Arpeggio(track, 0, .02f, {53, 60, 69}, {.level = .25f, .envelope{.7f, .4f, 2.2f}, .timbre = timbre::keys});
        Arpeggio(track, .05f, .3f, {72, 77, 79, 81}, {.envelope{.004f, 0, 2.4f}, .timbre = timbre::bell});
        track.Reverberate(1.8f, .5f);
    });
}

}  // namespace forecourt::sounds
