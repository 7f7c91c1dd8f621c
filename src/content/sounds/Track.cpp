/*
 * Turns recipes into samples. `Record` hands the recipe a `Track` over the clip's buffer; each
 * `Add` sets up a generator of tone or noise, and `Lay` shapes it and mixes it in. `Reverberate`
 * works on the mix so far, and `Master` runs once at the end, so levels within a recipe matter
 * only relative to each other.
 */
#include "content/sounds/Track.h"

#include <vector>

#include "engine/math/Math.h"

namespace forecourt::sounds {
namespace {

constexpr float rate = AudioClip::sampleRate;
constexpr float highestHertz = 16'000;
/// What is left of a sound that has died away.
constexpr float faint = .001f;

std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(std::max(seconds, 0.f) * rate); }

/// A delay whose output the caller feeds back in.
class Echo {
public:
    // The line must hold at least one sample, since `Out` and `In` index it unchecked.
    explicit Echo(float seconds) : line(SamplesIn(seconds)) {}

    float Out() const { return line[at]; }
    void In(float sample) {
        line[at] = sample;
        if (++at == line.size()) at = 0;
    }

private:
    std::vector<float> line;
    std::size_t at = 0;
};

/// Dull echoes between several pairs of walls, then smeared.
class Room {
public:
    explicit Room(float seconds) {
        // Feedback is chosen so that every wall falls to `faint` in the same time, whatever its
        // delay. With .5 s, a delay of .0253 s gives .001^.0506, about .7 a round.
        for (const float delay : {.0253f, .0297f, .0331f, .0371f, .0411f, .0437f})
            walls.push_back({Echo(delay), std::pow(faint, delay / seconds)});
    }

    float Answer(float sample) {
        constexpr float brightness = .4f, smear = .6f;
        float sum = 0;
        for (Wall& wall : walls) {
            // `Out` must be read before `In`, which overwrites that slot and moves on. The
            // smoothing takes more from high pitches at each round, so they die sooner.
            wall.dulled += (wall.echo.Out() - wall.dulled) * brightness;
            wall.echo.In(sample + wall.dulled * wall.feedback);
            sum += wall.dulled / walls.size();
        }
        for (Echo& diffuser : diffusers) {
            // An all-pass filter: it spreads echoes in time but leaves the balance of pitches
            // alone.
            const float delayed = diffuser.Out(), fed = sum + delayed * smear;
            diffuser.In(fed);
            sum = delayed - fed * smear;
        }
        return sum;
    }

private:
    struct Wall {
        Echo echo;
        float feedback, dulled = 0;
    };
    std::vector<Wall> walls;
    Echo diffusers[2] = {Echo(.005f), Echo(.0017f)};
};

}  // namespace

float Hertz(int key) {
    constexpr int concertA = 69;
    return 440 * std::exp2((key - concertA) / 12.f);
}

AudioClipPtr Track::Record(Kind kind, float seconds, float peak, Recipe recipe) {
    return MakeClip(seconds, [=](std::span<float> samples) {
        Track track(kind, samples);
        recipe(track);
        track.Master(peak);
    });
}

/// Adds `nextSample(radians a sample)`, shaped by the envelope.
void Track::Lay(float at, const Envelope& envelope, float hertz, float bend, auto nextSample) {
    const std::size_t attackEnd = SamplesIn(envelope.attack), holdEnd = attackEnd + SamplesIn(envelope.hold);
    const std::size_t length = holdEnd + SamplesIn(envelope.decay);
    // Multiplied in once a sample, this brings the level to `faint` just as the decay ends.
    const float fall = std::pow(faint, 1 / (envelope.decay * rate));
    const double slide = std::pow(double{bend}, 1. / length);
    double step = 2 * pi * hertz / rate;
    float level = 1;
    for (std::size_t i = 0, place = SamplesIn(at); i < length; ++i, ++place, step *= slide) {
        // A loop folds the overrun back to its start, as often as a long sound needs.
        if (place >= samples.size()) {
            if (kind == Kind::OneShot) return;
            place %= samples.size();
        }
        if (i >= holdEnd) level *= fall;
        const float swell = i < attackEnd ? glm::smoothstep(0.f, 1.f, static_cast<float>(i) / attackEnd) : 1;
        samples[place] += nextSample(static_cast<float>(step)) * swell * level;
    }
}

void Track::Add(float at, const Tone& tone) {
    for (const Partial& partial : tone.timbre) {
        const float hertz = tone.hertz * partial.ratio, level = tone.level * partial.level;
        // Pitches above half the sample rate would fold back as false low ones. For metal at 3900
        // Hz, the partial at 5.4 (21,060 Hz) is dropped and the one at 4.07 (15,873 Hz) stays.
        if (hertz * std::max(tone.bend, 1.f) > highestHertz) continue;
        Envelope envelope = tone.envelope;
        envelope.decay *= partial.decay;
        Lay(at, envelope, hertz, tone.bend, [level, phase = 0.f](float step) mutable {
            // Keeping the phase near zero preserves the precision of the float.
            phase += phase > pi ? step - 2 * pi : step;
            return level * std::sin(phase);
        });
    }
}

void Track::Add(float at, const Noise& noise) {
    const float hertz = std::min(noise.hertz, highestHertz / std::max(noise.bend, 1.f));
    // A narrow or low band holds less of the noise, and is turned up to sound as strong as a tone of its level.
    const float level = noise.level * std::sqrt(rate / (4 * hertz * noise.focus));
    // A state-variable filter, which stays stable while its pitch slides.
    Lay(at, noise.envelope, hertz, noise.bend, [&, bandState = 0.f, lowState = 0.f](float step) mutable {
        const float g = std::tan(step / 2);
        const float band = (bandState + g * (random.Range(-1.f, 1.f) - lowState)) / (1 + g * (g + 1 / noise.focus));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        return level * band;
    });
}

void Track::Reverberate(float seconds, float level) {
    Room room(seconds);
    // A loop's end is played into the room first and the answers dropped, so its start already
    // rings with what came before. This must precede the mixing below, which changes those
    // samples.
    if (kind == Kind::Loop)
        for (const float sample : samples.last(std::min(SamplesIn(seconds), samples.size()))) room.Answer(sample);
    for (float& sample : samples) sample += level * room.Answer(sample);
}

void Track::Master(float peak) {
    if (kind == Kind::OneShot) {
        // The fade out takes at most a quarter of the clip: .02 s of one that lasts .08 s. Loops
        // get no fades, as they would be heard at every round.
        const float fadeIn = .0005f * rate, fadeOut = std::min(.05f * rate, samples.size() / 4.f);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] *= Clamp01(i / fadeIn) * Clamp01((samples.size() - 1 - i) / fadeOut);
    }
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Measured after the fades, on the larger swing of the two: from -2 to 1.5 with a peak of .5
    // gives .25. `faint` prevents a division by zero on silence.
    const float scale = peak / std::max({-lowest, highest, faint});
    for (float& sample : samples) sample *= scale;
}

}  // namespace forecourt::sounds
