/*
 * Renders engine sounds sample by sample from an EngineVoice. A combustion engine's clip begins as
 * a list of cylinder strokes; Sound turns those into pressure waves, rushing air, clatter and pops
 * and filters them, and Master then sets the loudness. Loops hold a whole number of engine cycles
 * and wrap at the ends, so they repeat without a seam, while start and stall are one-shots with
 * fades. Electric voices skip the strokes for a motor's whine. The random streams here are seeded
 * from the voice, so a clip comes out the same each time it is made.
 */
#include "content/sounds/EngineVoice.h"

#include <cmath>
#include <vector>

#include "content/sounds/Track.h"
#include "engine/math/Math.h"
#include "engine/scene/Random.h"

namespace forecourt::sounds {
namespace {

constexpr float rate = AudioClip::sampleRate;
// The loop's length is a target: the true one is rounded to whole turns or cycles of the engine.
constexpr float loopSeconds = 1.5f, startSeconds = 1, coughSeconds = .9f;
constexpr float highestPeak = .8f;
/// A four-stroke cylinder fires once in two revolutions.
constexpr double revolutionsInCycle = 2;

/// One stroke of a cylinder: where it falls and the gap to the next, in samples, and how hard it fires. A stroke
/// that does not fire only squeezes the air.
struct Stroke {
    double at, gap;
    float strength;
    bool fires = true;
};

/// Samples to add to. What runs over the end of a loop comes back in at its start; past a one-shot it is lost.
class Canvas {
public:
    Canvas(std::span<float> samples, bool isLoop) : samples(samples), isLoop(isLoop) {}

    // The second remainder brings negative places round too: in a loop of 100 samples, -1 becomes
    // 99. A loop must have at least one sample, as its size is the divisor.
    void Add(std::ptrdiff_t place, float value) {
        const auto size = static_cast<std::ptrdiff_t>(samples.size());
        if (isLoop)
            place = (place % size + size) % size;
        else if (place < 0 || place >= size)
            return;
        samples[static_cast<std::size_t>(place)] += value;
    }

    /// A pressure wave that swells for about `width` samples after `at`, then draws back as much as it pushed.
    void Wave(double at, double width, float level) {
        // Starts on the first whole sample at or after the stroke and measures t from the exact
        // place: for 10.4 that is sample 11, .6 of a sample in.
        const auto first = static_cast<std::ptrdiff_t>(std::ceil(at));
        const auto length = static_cast<std::ptrdiff_t>(std::ceil(width * 10));
        for (std::ptrdiff_t i = 0; i < length; ++i) {
            const double t = (static_cast<double>(first + i) - at) / width;
            // Zero at t = 0, positive up to t = 2 and negative after, with the two areas equal, so
            // a wave leaves no offset behind. The peak is about .63 of the level; at ten widths,
            // where it is cut off, less than .005 remains.
            Add(first + i, level * static_cast<float>(t * (1 - t / 2) * std::exp(1 - t)));
        }
    }

    /// Noise that starts at once and dies away over about `seconds`.
    void Burst(RandomStream& random, double at, float seconds, float level) {
        const auto first = static_cast<std::ptrdiff_t>(std::ceil(at));
        // The factor per sample that leaves 1/e after the given seconds. Six times that long is
        // rendered, down to about a four-hundredth, and a millisecond's rise avoids a click.
        const float fall = std::exp(-1 / (seconds * rate)), attack = .001f * rate;
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(seconds * rate * 6); ++i, level *= fall)
            Add(first + i, level * std::min(1.f, i / attack) * random.Range(-1.f, 1.f));
    }

    /// A note struck at `at` that dies away over about `seconds`.
    void Ring(double at, float hertz, float seconds, float level) {
        const auto first = static_cast<std::ptrdiff_t>(std::ceil(at));
        const float fall = std::exp(-1 / (seconds * rate)), step = 2 * pi * hertz / rate;
        for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(seconds * rate * 6); ++i, level *= fall)
            Add(first + i, level * std::min(1.f, i / 4.f) * std::sin(step * i));
    }

private:
    std::span<float> samples;
    bool isLoop;
};

/// A resonance that passes its own pitch unchanged.
class BandPass {
public:
    // A higher sharpness means a narrower band. The pitch has to lie below half the sample rate,
    // and the sharpness above zero.
    BandPass(float hertz, float sharpness) {
        const float w = 2 * pi * hertz / rate, alpha = std::sin(w) / (2 * sharpness), a0 = 1 + alpha;
        b0 = alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    }

    float operator()(float x) {
        const float y = b0 * (x - x2) - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }

private:
    // The last two inputs and outputs carry over between calls, so one filter serves one signal.
    float b0, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class LowPass {
public:
    explicit LowPass(float hertz) : share(1 - std::exp(-2 * pi * hertz / rate)) {}
    float operator()(float x) { return y += (x - y) * share; }

private:
    float share, y = 0;
};

/// Runs `filter` along the samples in place. Over a loop it first hears the whole loop, so that its end flows on into
/// its start.
void Filter(std::span<float> samples, bool isLoop, auto&& filter) {
    // The results of this first pass are dropped; what counts is the state it leaves in the
    // filter.
    if (isLoop)
        for (const float sample : samples) filter(sample);
    for (float& sample : samples) sample = filter(sample);
}

/// Brings the samples to the loudness `rms`, kept below full scale, and fades a one-shot in and out.
void Master(std::span<float> samples, float rms, bool isLoop) {
    // The offset goes first; otherwise the fades would turn it into a bump, and it would count as
    // loudness.
    double sum = 0;
    for (const float sample : samples) sum += sample;
    const auto mean = static_cast<float>(sum / samples.size());
    for (float& sample : samples) sample -= mean;
    // A loop is not faded, since that would leave a dip at each repeat.
    if (!isLoop) {
        const float fadeIn = .001f * rate, fadeOut = .06f * rate;
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] *= Clamp01(i / fadeIn) * Clamp01((samples.size() - 1 - i) / fadeOut);
    }
    double energy = 0;
    float peak = 1e-6f;
    for (const float sample : samples) energy += sample * sample, peak = std::max(peak, std::abs(sample));
    // The smaller of two factors wins. With an rms of .1, a peak of .5 and a goal of .2, loudness
    // asks for 2 but the peak allows 1.6. The tiny floors keep silence from dividing by zero.
    const float scale =
        std::min(rms / std::max(static_cast<float>(std::sqrt(energy / samples.size())), 1e-6f), highestPeak / peak);
    for (float& sample : samples) sample *= scale;
}

/// What an engine of this voice makes of its strokes, with the throttle at `load`.
void Sound(const EngineVoice& voice, std::span<const Stroke> strokes, float load, float rpm, bool isLoop,
           RandomStream& random, std::span<float> samples) {
    constexpr double crackSamples = .00012 * rate;
    // Noise that a narrow band keeps little of is turned up to be heard.
    constexpr float bandLoss = 4;
    // Exhaust and air have buffers of their own because they get different filters; mechanical
    // noise goes straight into the output, on top of what is there.
    std::vector<float> gas(samples.size()), rush(samples.size());
    Canvas pipe(gas, isLoop), air(rush, isLoop), block(samples, isLoop);
    constexpr float popsASecond = 20;
    // From full load to none the pulses widen by a factor of 1.7, and the overrun rises from 0 to
    // 1, slowly at first: .125 at half load.
    const float softness = 1 + (1 - load) * .7f, overrun = std::pow(1 - load, 3.f);
    // The air rushes ever louder as the engine gulps more of it.
    const float roar = voice.roar * bandLoss * (.1f + .9f * load) * (.25f + .75f * std::min(rpm / voice.highRpm, 1.f));
    for (const Stroke& stroke : strokes) {
        // A stroke that does not fire makes one weak wave, with no crack, air or clatter.
        if (!stroke.fires) {
            pipe.Wave(stroke.at, stroke.gap * .3, stroke.strength * .3f);
            continue;
        }
        pipe.Wave(stroke.at, stroke.gap * voice.pulse * softness, stroke.strength);
        pipe.Wave(stroke.at, crackSamples, stroke.strength * voice.bite * (.15f + .85f * load));
        air.Burst(random, stroke.at, static_cast<float>(stroke.gap / rate * .45), stroke.strength * roar);
        if (voice.clatter > 0)
            block.Ring(stroke.at + .0015 * rate, voice.clatterHertz * random.Range(.9f, 1.1f), .0025f,
                       stroke.strength * voice.clatter * (.5f + .5f * load));
        // The chance grows with the stroke's length, so the pops per second do not depend on
        // engine speed. With a crackle of .2 and no load there are about four a second: a stroke
        // of .01 seconds pops with a chance of .04.
        if (random.Chance(voice.crackle * overrun * popsASecond * static_cast<float>(stroke.gap / rate)))
            block.Burst(random, stroke.at + random.Range(.2f, .8f) * stroke.gap, .003f,
                        voice.crackle * random.Range(.5f, 1.5f));
    }
    std::array<BandPass, 3> pipes{BandPass(voice.pipes[0].hertz, voice.pipes[0].sharpness),
                                  BandPass(voice.pipes[1].hertz, voice.pipes[1].sharpness),
                                  BandPass(voice.pipes[2].hertz, voice.pipes[2].sharpness)};
    Filter(gas, isLoop, [&](float x) {
        float y = x * .4f;
        for (std::size_t i = 0; i < pipes.size(); ++i) y += voice.pipes[i].level * pipes[i](x);
        return y;
    });
    BandPass throat(voice.roarHertz, .8f), hiss(voice.roarHertz * 2.3f, 1.2f);
    Filter(rush, isLoop, [&](float x) { return throat(x) + .5f * hiss(x); });
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += gas[i] + rush[i];
    // Closing the throttle dulls the whole mix: the limit falls from 11,500 hertz at full load to
    // 2,500 at none.
    Filter(samples, isLoop, LowPass(2'500 + 9'000 * load));
}

/// How loud the engine is at `rpm` and `load`: the busier, the louder.
float Loudness(const EngineVoice& voice, float rpm, float load) {
    // With a loudness of .2, an eighth of highRpm and a load of .25, this gives .2 * .475 * .6625,
    // about .063.
    return voice.loudness * (.4f + .6f * std::min(rpm / voice.highRpm, 1.f)) * (.55f + .45f * load);
}

AudioClipPtr MotorLoop(const EngineVoice& voice, float rpm, float load) {
    const double revolutionHertz = rpm / 60.;
    // At least one whole revolution, so that whines at whole multiples of it end where they began.
    const long revolutions = std::max(1L, std::lround(loopSeconds * revolutionHertz));
    return MakeClip(static_cast<float>(revolutions / revolutionHertz), [=](std::span<float> samples) {
        const struct {
            int order;
            float on, off;
        } whines[] = {{2, .25f, .25f}, {6, 1, .7f}, {12, .45f, .15f}, {18, .25f, .05f}, {24, .12f, 0}};
        // Measured against the samples really given and not in seconds, so the loop closes exactly
        // even when its length was rounded.
        const double turnsPerSample = static_cast<double>(revolutions) / samples.size();
        const double wobblePerSample = 2. / samples.size();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double turns = i * turnsPerSample;
            const auto wobble = static_cast<float>(1 + .08 * std::sin(2 * std::numbers::pi * i * wobblePerSample));
            float sum = 0;
            for (const auto& [order, on, off] : whines)
                sum += std::lerp(off, on, load) * static_cast<float>(std::sin(2 * std::numbers::pi * order * turns));
            samples[i] = sum * wobble;
        }
        RandomStream random(voice.seed);
        std::vector<float> rush(samples.size());
        for (float& sample : rush) sample = random.Range(-1.f, 1.f);
        Filter(rush, true, BandPass(2'500, .7f));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += rush[i] * (.3f + .7f * load);
        Master(samples, Loudness(voice, rpm, load) * .8f, true);
    });
}

AudioClipPtr MotorStart() {
    // Takes no voice, so electric engines share one start: a click, then two tones rising to 1.8
    // times their pitch.
    return OneShot(startSeconds, .4f, [](Track& track) {
        track.Add(0, Tone{900, .5f, {.0005f, 0, .03f}, timbre::metal});
        track.Add(0, Noise{2'000, .4f, {.0005f, 0, .02f}});
        track.Add(.15f, Tone{180, .5f, {.3f, .25f, .3f}, timbre::reed, 1.8f});
        track.Add(.15f, Tone{1'080, .15f, {.35f, .2f, .3f}, timbre::pure, 1.8f});
    });
}

}  // namespace

AudioClipPtr EngineLoop(const EngineVoice& voice, float rpm, float load) {
    if (voice.electric) return MotorLoop(voice, rpm, load);
    const double cycleHertz = rpm / 60. / revolutionsInCycle;
    // At 650 rpm there are 5.42 cycles a second; 1.5 seconds would hold 8.1, so 8 are made and the
    // loop lasts 1.48 seconds.
    const long cycles = std::max(1L, std::lround(loopSeconds * cycleHertz));
    return MakeClip(static_cast<float>(cycles / cycleHertz), [=](std::span<float> samples) {
        // This stream depends on the seed alone, so a cylinder that fires hard does so in every
        // loop of this engine.
        RandomStream cylinders(voice.seed);
        std::vector<float> strengths(voice.cylinders);
        for (float& strength : strengths) strength = 1 + cylinders.Range(-voice.unevenness, voice.unevenness);
        // Speed and load are mixed in here, so that the loops of one engine do not share their
        // jitter.
        RandomStream random(voice.seed * 7'919 + static_cast<std::uint64_t>(rpm) * 31 + (load > .5f));
        // Off load the mixture burns unevenly: the burble.
        const float roughness = voice.roughness * (1 + 3 * (1 - load)), drive = .35f + .65f * load;
        const double cycle = static_cast<double>(samples.size()) / cycles, gap = cycle / voice.cylinders;
        std::vector<Stroke> strokes;
        for (long c = 0; c < cycles; ++c)
            for (int k = 0; k < voice.cylinders; ++k) {
                // Stagger shifts a stroke by a fraction of the gap: 0, .12 and -.07 put three
                // strokes at 0, 1.12 and 1.93 gaps. Jitter may move the first to just before zero,
                // which the canvas wraps to the end.
                const double at = (c * voice.cylinders + k + voice.stagger[k] + random.Range(-.01f, .01f)) * gap;
                strokes.push_back({at, gap, drive * strengths[k] * (1 + random.Range(-roughness, roughness))});
            }
        Sound(voice, strokes, load, rpm, true, random, samples);
        // Rounded to a whole count per cycle, so the whine too meets itself at the seam.
        const double whineCycles = std::round(voice.whineOrder * revolutionsInCycle) * cycles;
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] += voice.whine * (.5f + .5f * load) *
                          static_cast<float>(std::sin(2 * std::numbers::pi * whineCycles * i / samples.size()));
        Master(samples, Loudness(voice, rpm, load), true);
    });
}

AudioClipPtr EngineStart(const EngineVoice& voice) {
    if (voice.electric) return MotorStart();
    return MakeClip(startSeconds, [=](std::span<float> samples) {
        constexpr float crankRpm = 240, catchAt = .5f, flareAt = .66f, starterOutAt = .56f;
        const float flareRpm = voice.idleRpm * 1.6f, strokesInRevolution = voice.cylinders / revolutionsInCycle;
        RandomStream random(voice.seed);
        std::vector<Stroke> strokes;
        std::vector<float> starter(samples.size());
        // Running phases, because the speed changes from sample to sample, and time multiplied by
        // speed would jump.
        double strokesSoFar = 0, starterTurns = 0;
        int firings = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float t = i / rate;
            // Each squeeze of a cylinder slows the starter, and it strains.
            const auto squeeze =
                static_cast<float>(.5 - .5 * std::cos(2 * pi * (strokesSoFar - std::floor(strokesSoFar))));
            float rpm = crankRpm * (1 - .3f * squeeze);
            // Both branches give flareRpm at flareAt, so the speed has no step where they meet;
            // from there the flare settles towards idle.
            if (t >= flareAt)
                rpm = voice.idleRpm + (flareRpm - voice.idleRpm) * std::exp(-(t - flareAt) / .12f);
            else if (t >= catchAt)
                rpm = std::lerp(rpm, flareRpm, glm::smoothstep(catchAt, flareAt, t));
            const double strokeRate = rpm / 60. * strokesInRevolution / rate;
            if (std::floor(strokesSoFar + strokeRate) > std::floor(strokesSoFar)) {
                const bool fires = t >= catchAt;
                // The first firings are ragged.
                const float strength = fires ? random.Range(.6f, 1.f) * std::min(1.f, .5f + .15f * firings++) : .8f;
                strokes.push_back({static_cast<double>(i), 1 / strokeRate, strength, fires});
            }
            strokesSoFar += strokeRate;
            const float starterHertz = voice.starterHertz * rpm / crankRpm;
            // Once the engine catches, the starter no longer follows its speed and runs free at
            // 1.3 times its own pitch.
            starterTurns += (t < catchAt ? starterHertz : voice.starterHertz * 1.3f) / rate;
            const float engaged = 1 - glm::smoothstep(catchAt, starterOutAt + .08f, t);
            float buzz = 0;
            for (int harmonic = 1; harmonic <= 7; ++harmonic)
                buzz += static_cast<float>(std::sin(2 * std::numbers::pi * harmonic * starterTurns)) / harmonic;
            starter[i] = engaged * (.6f + .4f * squeeze) * (buzz + random.Range(-.3f, .3f));
        }
        Sound(voice, strokes, .6f, voice.idleRpm, false, random, samples);
        Filter(starter, false, LowPass(1'800));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += starter[i] * .12f;
        Master(samples, Loudness(voice, voice.idleRpm, .5f) * 1.2f, false);
    });
}

AudioClipPtr EngineCough(const EngineVoice& voice) {
    return MakeClip(coughSeconds, [=](std::span<float> samples) {
        constexpr float dyingSeconds = .65f;
        const float strokesInRevolution = voice.cylinders / revolutionsInCycle;
        RandomStream random(voice.seed + 1);
        std::vector<Stroke> strokes;
        double strokesSoFar = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float t = i / rate, left = 1 - t / dyingSeconds;
            // Also keeps the square root below from a negative number.
            if (left <= 0) break;
            const double strokeRate = voice.idleRpm * std::sqrt(left) / 60 * strokesInRevolution / rate;
            if (std::floor(strokesSoFar + strokeRate) > std::floor(strokesSoFar)) {
                // Ever fewer cylinders get fuel, some of them with a bang.
                const bool fires = random.Chance(.2f + .7f * left);
                strokes.push_back({static_cast<double>(i), 1 / strokeRate, random.Range(.4f, 1.3f), fires});
            }
            strokesSoFar += strokeRate;
        }
        // The engine rocks once on its mounts as it stops.
        strokes.push_back({dyingSeconds * rate, .25 * rate, 2.5f, false});
        // The closing wave sits at .65 of .9 seconds, which leaves it time to die away before the
        // fade.
        Sound(voice, strokes, .4f, voice.idleRpm, false, random, samples);
        Master(samples, Loudness(voice, voice.idleRpm, .5f), false);
    });
}

}  // namespace forecourt::sounds
