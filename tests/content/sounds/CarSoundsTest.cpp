/*
 * Measures the samples of car clips and checks loudness, length, the way the ends meet, pitch and
 * brightness. Fundamental finds a pitch as the peak of Spectrum, a windowed Fourier transform,
 * while Brightness and the tests build on Rms. The engines are run through the same limits by id,
 * and their loops are then compared with one another instead of with stored values. The last test
 * covers the fallback for ids that are not known.
 */
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

#include <gtest/gtest.h>

#include "content/sounds/CarSounds.h"
#include "engine/system/Log.h"
#include "support/Rig.h"

namespace forecourt::sounds {
namespace {

const std::string_view engines[] = {"small4", "inline6", "v8", "diesel", "super", "electric"};

double Rms(std::span<const float> samples) {
    // Starting from 0. makes the sum run in double, where float would lose small squares over a
    // long clip. The span must not be empty, as its size is the divisor.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.) / samples.size());
}

/// The largest step from one sample to the next.
float Steepest(std::span<const float> samples) {
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

/// How much of the sound is in its high harmonics: the loudness of its steps against its own.
double Brightness(std::span<const float> samples) {
    std::vector<float> steps(samples.size());
    std::adjacent_difference(samples.begin(), samples.end(), steps.begin());
    // adjacent_difference copies the first sample unchanged into steps[0], which is no step, so it
    // is left out. Dividing by the clip's own loudness cancels its volume: doubling the samples
    // doubles both terms.
    return Rms(std::span(steps).subspan(1)) / Rms(samples);
}

/// The strength of each frequency in the first 2^15 samples, a bin every 48000 / 2^15 hertz.
std::vector<double> Spectrum(std::span<const float> samples) {
    // The clip must hold at least these 32,768 samples, about 0.68 s, because the next loop reads
    // that many whatever the size.
    constexpr std::size_t n = 1 << 15;
    std::vector<std::complex<double>> bins(n);
    // The raised cosine brings the block down to zero at its ends, so a tone that does not fit a
    // whole number of cycles spills less into other bins.
    for (std::size_t i = 0; i < n; ++i) bins[i] = samples[i] * (.5 - .5 * std::cos(2 * std::numbers::pi * i / n));
    // Puts the bins in bit-reversed order, which the in-place passes below need. j counts with its
    // top bit as the lowest: 0, 16384, 8192, 24576. The test i < j keeps a pair from being swapped
    // back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(bins[i], bins[j]);
    }
    // Each pass joins neighbouring transforms of half this length into one, so 15 passes lead from
    // 2 to n.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const auto turn = std::polar(1., -2 * std::numbers::pi / length);
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
                const auto even = bins[i + k], odd = bins[i + k + length / 2] * w;
                bins[i + k] = even + odd, bins[i + k + length / 2] = even - odd;
            }
        }
    }
    // The input is real, so the upper half of the bins mirrors the lower and can be dropped.
    std::vector<double> strengths(n / 2);
    for (std::size_t i = 0; i < n / 2; ++i) strengths[i] = std::abs(bins[i]);
    return strengths;
}

/// The pitch of the strongest line below 2 kHz: the engine's firing.
double Fundamental(const AudioClip& clip) {
    const std::vector<double> spectrum = Spectrum(clip.Samples());
    // 48000 / 32768 is about 1.46 Hz, so the search covers bins 13 to 1364. Starting at 20 Hz
    // keeps out a constant offset, which gathers at bin 0.
    const double binHertz = double{AudioClip::sampleRate} / (2 * spectrum.size());
    const auto first = spectrum.begin() + static_cast<long>(20 / binHertz);
    const auto last = spectrum.begin() + static_cast<long>(2'000 / binHertz);
    return static_cast<double>(std::max_element(first, last) - spectrum.begin()) * binHertz;
}

TEST(CarSounds, NoneClipsClicksOrIsSilent) {
    struct Case {
        std::string name;
        std::vector<AudioClipPtr> clips;
        bool isLoop;
    };
    std::vector<Case> cases = {
        {"horns", {Horn("small"), Horn("twin"), Horn("truck")}, false},
        {"car",
         {IndicatorTick(), CarCrash(false), CarCrash(true), CarDoor(true), CarDoor(false), EngineStall()},
         false},
        {"tyres", {TyreSqueal()}, true}};
    for (const std::string_view id : engines) {
        const auto& e = *EngineSounds(id);
        cases.push_back({std::string(id) + " start", {e.EngineStart}, false});
        cases.push_back({std::string(id),
                         {e.EngineIdle, e.EngineLowOn, e.EngineMidOn, e.EngineHighOn, e.EngineLowOff, e.EngineMidOff,
                          e.EngineHighOff},
                         true});
    }
    for (const auto& [name, clips, isLoop] : cases)
        for (std::size_t i = 0; i < clips.size(); ++i) {
            // The number is the place in the list: "v8 4" is the EngineLowOff loop.
            SCOPED_TRACE(name + " " + std::to_string(i));
            ASSERT_TRUE(clips[i]);
            const std::span<const float> samples = clips[i]->Samples();
            EXPECT_LT(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }), .9f);
            EXPECT_GT(Rms(samples), .005);
            if (isLoop) {
                EXPECT_GE(clips[i]->Length(), .8f);
                EXPECT_LE(clips[i]->Length(), 2.5f);
                // A loop jumps from its last sample to its first on every round. That jump may be
                // no larger than the steps the wave makes anyway within 200 samples of its ends,
                // or it would be heard as a click.
                const float stepsNearby = std::max(Steepest(samples.first(200)), Steepest(samples.last(200)));
                EXPECT_LE(std::abs(samples.front() - samples.back()), stepsNearby);
            } else {
                EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), .001f);
            }
        }
    for (const std::string_view id : engines) EXPECT_NEAR(EngineSounds(id)->EngineStart->Length(), 1, .15f) << id;
}

TEST(CarSounds, AnEngineRisesThroughItsLoopsAndBarksOnLoad) {
    for (const std::string_view id : engines) {
        SCOPED_TRACE(id);
        const auto& e = *EngineSounds(id);
        const double lowOn = Fundamental(*e.EngineLowOn), midOn = Fundamental(*e.EngineMidOn),
                     highOn = Fundamental(*e.EngineHighOn);
        EXPECT_LT(lowOn, midOn);
        EXPECT_LT(midOn, highOn);
        const double lowOff = Fundamental(*e.EngineLowOff), midOff = Fundamental(*e.EngineMidOff),
                     highOff = Fundamental(*e.EngineHighOff);
        EXPECT_LT(lowOff, midOff);
        EXPECT_LT(midOff, highOff);
        // On and off the throttle it is the same engine at the same speed.
        EXPECT_NEAR(midOn / midOff, 1, .03);
        // Brightness is a ratio, so a loop that is merely louder under load does not pass; its
        // harmonics must be stronger by a fifth.
        EXPECT_GT(Brightness(e.EngineMidOn->Samples()), Brightness(e.EngineMidOff->Samples()) * 1.2);
        EXPECT_GT(Rms(e.EngineHighOn->Samples()), Rms(e.EngineIdle->Samples()));
    }
}

TEST(CarSounds, AnUnknownIdIsToldOnceAndSoundsAsTheSmallest) {
    int told = 0;
    Rig rig;
    // The comparison adds 1 for a line that names steam and 0 for others. The sink has to be in
    // place before the first lookup, the one expected to write the line.
    Log::AddSink([&](Log::Level, std::string_view line) { told += line.find("steam") != std::string_view::npos; });
    EXPECT_EQ(EngineSounds("steam"), EngineSounds("small4"));
    EXPECT_EQ(EngineSounds("steam"), EngineSounds("small4"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Horn("kazoo"), Horn("small"));
    EXPECT_NE(Horn("truck"), Horn("small"));
    EXPECT_NE(EngineSounds("v8"), EngineSounds("small4"));
}

}  // namespace
}  // namespace forecourt::sounds
