#pragma once

#include <span>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Random.h"

namespace forecourt::sounds {

/// In seconds: a sound swells, holds, then dies away.
struct Envelope {
    float attack = .002f, hold = 0, decay = .2f;
};

/// One of the sine waves that an instrument is made of, relative to the note played.
struct Partial {
    float ratio = 1, level = 1, decay = 1;
};
using Timbre = std::span<const Partial>;

namespace timbre {
inline constexpr Partial pure[] = {{}};
inline constexpr Partial bell[] = {{}, {2, .35f, .7f}, {3.01f, .14f, .45f}, {4.2f, .08f, .25f}};
inline constexpr Partial marimba[] = {{}, {4, .22f, .25f}, {9.9f, .04f, .08f}};
inline constexpr Partial keys[] = {{}, {2, .3f, .6f}, {3, .1f, .35f}, {7, .02f, .1f}};
inline constexpr Partial bass[] = {{}, {2, .45f, .7f}, {3, .15f, .4f}};
inline constexpr Partial reed[] = {{}, {2, .4f}, {3, .45f}, {4, .15f}, {5, .18f}, {7, .06f}};
inline constexpr Partial wood[] = {{}, {1.72f, .6f, .7f}, {2.9f, .4f, .5f}, {4.6f, .2f, .3f}};
inline constexpr Partial metal[] = {{}, {1.59f, .7f, .9f}, {2.76f, .5f, .7f}, {4.07f, .3f, .5f}, {5.4f, .2f, .4f}};
}  // namespace timbre

struct Tone {
    float hertz = 440, level = 1;
    Envelope envelope;
    Timbre timbre = timbre::pure;
    /// The factor by which its pitch has slid at its end.
    float bend = 1;
};

/// A band of noise.
struct Noise {
    float hertz = 1000, level = 1;
    Envelope envelope;
    /// Below 1 it is a broad hiss; at 10 it nearly whistles.
    float focus = .8f;
    float bend = 1;
};

/// The pitch of a piano key: 60 is middle C, and each step a semitone.
float Hertz(int key);

/// The samples of a clip while it is being made. Times are seconds from its start.
class Track {
public:
    /// What runs over the end of a loop comes back in at its start.
    enum class Kind { OneShot, Loop };
    using Recipe = std::function<void(Track&)>;

    /// A clip of what `recipe` adds, brought to the level `peak` and free of clicks at its ends.
    static AudioClipPtr Record(Kind kind, float seconds, float peak, Recipe recipe);

    void Add(float at, const Tone& tone);
    void Add(float at, const Noise& noise);
    /// Strews `count` sounds like `grain` over some time, ever fewer and fainter: grit, splinters, coins.
    template <class Grain>
    void Scatter(float at, float seconds, int count, const Grain& grain) {
        for (int i = 0; i < count; ++i) {
            const float lateness = random.Value() * random.Value();
            Grain varied = grain;
            varied.hertz *= random.Range(.65f, 1.45f);
            varied.level *= random.Range(.4f, 1.f) * (1 - lateness);
            Add(at + seconds * lateness, varied);
        }
    }
    /// Lets everything so far ring in a room for about `seconds`.
    void Reverberate(float seconds, float level);

    RandomStream random;

private:
    Track(Kind kind, std::span<float> samples) : kind(kind), samples(samples) {}

    void Lay(float at, const Envelope& envelope, float hertz, float bend, auto nextSample);
    void Master(float peak);

    Kind kind;
    std::span<float> samples;
};

// Every lambda has a type of its own, so these make one clip for each recipe, however often they are asked.

template <class Recipe>
    requires std::is_empty_v<Recipe>
AudioClipPtr OneShot(float seconds, float peak, Recipe recipe) {
    static const AudioClipPtr clip = Track::Record(Track::Kind::OneShot, seconds, peak, recipe);
    return clip;
}

template <class Recipe>
    requires std::is_empty_v<Recipe>
AudioClipPtr Loop(float seconds, float peak, Recipe recipe) {
    static const AudioClipPtr clip = Track::Record(Track::Kind::Loop, seconds, peak, recipe);
    return clip;
}

}  // namespace forecourt::sounds
