/*
 * Synthesises footsteps for each ground, and jumps and landings on paving. `Press` is the shared
 * building block: it lays a knock, a scuff and scattered grains at one moment, and `Walk` uses two
 * of them for each step. `Takes` records a recipe under three seeds. The public functions keep
 * their takes in static locals, so these are made on the first call and later callers get the same
 * ones.
 */
#include "content/sounds/Footsteps.h"

#include <array>

#include "content/sounds/Track.h"

namespace forecourt::sounds {
namespace {

constexpr int stepsInTake = 4;
constexpr float stepSeconds = .42f;

/// What a shoe draws from a ground.
struct Tread {
    float peak;
    Tone knock;
    Noise scuff;
    int grainCount = 0;
    Noise grain;
    // Only `Walk` applies this; jumps and landings add no reverberation of their own.
    float echo = 0;
};

/// In the order of `Ground`.
constexpr std::array treads{
    Tread{.26f,
          {115, .7f, {.002f, 0, .07f}, timbre::wood, .7f},
          {1300, .5f, {.002f, 0, .09f}},
          6,
          {4200, .2f, {.0005f, 0, .012f}}},
    Tread{.18f,
          {75, .5f, {.008f, 0, .1f}, timbre::pure, .7f},
          {2300, .28f, {.025f, .01f, .2f}, .6f, .7f},
          14,
          {4800, .16f, {.002f, 0, .025f}}},
    Tread{.26f,
          {85, .45f, {.005f, 0, .08f}, timbre::pure, .7f},
          {1100, .25f, {.012f, .02f, .16f}},
          45,
          {2700, .5f, {.0005f, 0, .016f}, 2.5f}},
    Tread{.3f, {135, 1, {.002f, 0, .17f}, timbre::wood, .95f}, {850, .3f, {.001f, 0, .05f}, 1.5f}, 0, {}, .15f},
    Tread{.24f, {240, .55f, {.001f, 0, .05f}, timbre::wood}, {2500, .65f, {.0005f, 0, .035f}, 2}, 0, {}, .6f},
    Tread{.28f,
          {205, .7f, {.001f, 0, .3f}, timbre::metal},
          {1900, .4f, {.001f, 0, .05f}, 1.5f},
          3,
          {3100, .2f, {.001f, 0, .09f}, 12},
          .2f},
};

// The ground's value is the index, unchecked, so `treads` needs one entry for each `Ground`, in
// the same order.
const Tread& TreadOn(Ground ground) { return treads[static_cast<int>(ground)]; }

// Takes the tread by value because it scales its own copy and must leave the shared table as it
// is.
void Press(Track& track, float at, Tread tread, float weight) {
    constexpr float crunchSeconds = .17f;
    const float pitch = track.random.Range(.92f, 1.08f);
    tread.knock.hertz *= pitch, tread.scuff.hertz *= pitch;
    // Squaring makes the knock fade faster than the scuff as the weight drops: at .55 the scuff
    // keeps .55 of its level, the knock only about .30.
    tread.knock.level *= weight * weight, tread.scuff.level *= weight, tread.grain.level *= weight;
    track.Add(at, tread.knock);
    track.Add(at, tread.scuff);
    track.Scatter(at, crunchSeconds, tread.grainCount, tread.grain);
}

void Walk(Track& track, const Tread& tread) {
    for (int step = 0; step < stepsInTake; ++step) {
        const float heel = step * stepSeconds + track.random.Range(.005f, .02f);
        const float weight = (step % 2 ? .85f : 1) * track.random.Range(.9f, 1.f);
        Press(track, heel, tread, weight);
        // The lighter second contact of the same step. The latest can begin at 3 * .42 + .02 +
        // .085 = 1.365 s, so its .17 s of grains still fits the take of 1.68 s.
        Press(track, heel + track.random.Range(.06f, .085f), tread, weight * .55f);
    }
    track.Reverberate(.4f, tread.echo);
}

/// The same recipe several times, each with its own luck.
std::vector<AudioClipPtr> Takes(float seconds, float peak, const Track::Recipe& recipe) {
    std::vector<AudioClipPtr> takes;
    for (const int seed : {1, 2, 3})
        takes.push_back(Track::Record(Track::Kind::OneShot, seconds, peak, [=](Track& track) {
            // Seeding comes before the recipe, so a recipe must draw its random values inside its
            // own body for the takes to differ.
            track.random = RandomStream(seed);
            recipe(track);
        }));
    return takes;
}

}  // namespace

const std::vector<AudioClipPtr>& Footsteps(Ground ground) {
    static const auto walks = [] {
        std::vector<std::vector<AudioClipPtr>> all;
        // Keeps the order of `treads`, which lets the ground index `walks` too. The recipe can
        // hold a reference to its tread because the table lives as long as the program.
        for (const Tread& tread : treads)
            all.push_back(Takes(stepsInTake * stepSeconds, tread.peak, [&tread](Track& track) { Walk(track, tread); }));
        return all;
    }();
    return walks[static_cast<int>(ground)];
}

const std::vector<AudioClipPtr>& Jumps() {
    static const auto takes = Takes(.35f, .22f, [](Track& track) {
        const Noise clothes{track.random.Range(600.f, 800.f), .2f, {.07f, 0, .25f}, 1.2f, 2.2f};
        Press(track, 0, TreadOn(Ground::Paving), .7f);
        track.Add(.01f, clothes);
    });
    return takes;
}

const std::vector<AudioClipPtr>& Landings() {
    static const auto takes = Takes(.35f, .4f, [](Track& track) {
        const Tone thud{track.random.Range(80.f, 95.f), 1.2f, {.003f, 0, .2f}, timbre::bass, .6f};
        track.Add(0, thud);
        Press(track, 0, TreadOn(Ground::Paving), 1);
        // The second foot comes down .03 to .05 s after the first, and a little lighter.
        Press(track, track.random.Range(.03f, .05f), TreadOn(Ground::Paving), .8f);
    });
    return takes;
}

}  // namespace forecourt::sounds
