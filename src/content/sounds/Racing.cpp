#include "content/sounds/Racing.h"

#include "content/sounds/Track.h"

namespace forecourt::sounds {

AudioClipPtr StartSignal() {
    return OneShot(1.2f, .5f, [](Track& track) {
        // Two blasts a fifth apart, the second held, as a starter's horn carries over a field.
        const Envelope blast{.attack = .01f, .hold = .16f, .decay = .08f};
        track.Add(0, Tone{392, .8f, blast, timbre::reed});
        track.Add(0, Tone{588, .5f, blast, timbre::reed});
        const Envelope held{.attack = .01f, .hold = .45f, .decay = .25f};
        track.Add(.32f, Tone{392, .8f, held, timbre::reed});
        track.Add(.32f, Tone{588, .5f, held, timbre::reed});
        track.Reverberate(.5f, .25f);
    });
}

}  // namespace forecourt::sounds
