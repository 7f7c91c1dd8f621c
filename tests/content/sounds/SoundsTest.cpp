/*
 * Holds a table of clips to common limits on peak, loudness and ends. Each row is a Case whose
 * isLoop flag decides how the ends are judged: a single take must start and stop near zero, while
 * a loop must join up with itself, with Steepest as the yardstick. A new sound is covered by
 * adding it to a row that suits the way it is played.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "content/sounds/Ambience.h"
#include "content/sounds/Footsteps.h"
#include "content/sounds/Music.h"
#include "content/sounds/Signals.h"
#include "content/sounds/Things.h"

namespace forecourt::sounds {
namespace {

struct Case {
    std::string name;
    std::vector<AudioClipPtr> takes;
    bool isLoop = false;
};

/// The largest step from one sample to the next.
float Steepest(std::span<const float> samples) {
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

TEST(Sounds, NoneClipsClicksAtItsEndsOrIsSilent) {
    const Case cases[] = {
        {"signals", {Click(), Cash(), Notification(), Refusal(), SkillUnlock(), LevelUp(), MorningChime(), AdJingle()}},
        {"things", {DoorOpen(), DoorClose(), SlidingDoor(), Bus(), Breaking(), Shutter(), PaintSpray()}},
        {"paving", Footsteps(Ground::Paving)},
        {"grass", Footsteps(Ground::Grass)},
        {"gravel", Footsteps(Ground::Gravel)},
        {"wood", Footsteps(Ground::Wood)},
        {"tile", Footsteps(Ground::Tile)},
        {"metal", Footsteps(Ground::Metal)},
        {"jumps", Jumps()},
        {"landings", Landings()},
        {"loops", {Alarm(), Birds(), Crickets(), MenuMusic(), BarMusic()}, true}};
    for (const auto& [name, takes, isLoop] : cases)
        for (std::size_t i = 0; i < takes.size(); ++i) {
            SCOPED_TRACE(name + " " + std::to_string(i));
            const std::span<const float> samples = takes[i]->Samples();
            // The absolute value is tested, so a trough of -0.95 fails just as a peak of 0.95
            // does.
            EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < .9f; }));
            const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.);
            EXPECT_GT(std::sqrt(energy / samples.size()), .005);
            if (isLoop) {
                const float stepsNearby = std::max(Steepest(samples.first(100)), Steepest(samples.last(100)));
                // The step across the seam may be a fifth larger than the steepest one within 100
                // samples of either end: with 0.01 there, 0.011 passes and 0.013 fails.
                EXPECT_LE(std::abs(samples.front() - samples.back()), stepsNearby * 1.2f);
            } else {
                EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), .001f);
            }
        }
}

}  // namespace
}  // namespace forecourt::sounds
