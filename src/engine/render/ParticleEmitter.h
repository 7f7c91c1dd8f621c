#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Staged.h"
#include "engine/scene/Random.h"

namespace forecourt {

/// What an emitter throws out. Where a value is a pair, the first is at birth and the second at death.
struct ParticleStyle {
    /// Particles a second while it plays.
    float rate = 30;
    /// Particles thrown at once when it starts to play.
    int burst = 0;
    /// It stops by itself after so many seconds; 0 for never.
    float duration = 0;
    float lifetime = 1;
    /// They leave along the node's forward, within `spread` degrees of it, from anywhere in a box of size `area`.
    float speed = 1, spread = 25;
    Vec3 area;
    /// Downwards, in m/s²; smoke has a negative one.
    float gravity = 0;
    /// How quickly the air slows them, per second.
    float drag = 0;
    float startSize = .1f, endSize = .1f;
    Color startColor, endColor{1, 1, 1, 0};
    /// 0 for a crisp disc, 1 for a puff.
    float softness = .5f;
    /// Drawn out over so many seconds of its flight.
    float streak = 0;
    /// Shines by itself instead of taking the scene's light.
    bool glows = false;

    static ParticleStyle Sparks();
    static ParticleStyle Foam();
    static ParticleStyle Spray();
    static ParticleStyle Smoke();
    static ParticleStyle Snow();
};

/// Throws particles from its node. They are only born and moved when they are about to be drawn.
class ParticleEmitter final : public Staged<ParticleEmitter> {
public:
    struct Particle {
        Vec3 position, velocity;
        float age = 0, lifetime = 1;
    };

    explicit ParticleEmitter(const ParticleStyle& style = {}) : style(style) {}

    ParticleStyle style;
    bool playOnEnable = false;

    /// Does nothing while it plays without end; one with a duration starts over.
    void Play();
    /// What is in the air lives on.
    void Stop() { isOn = false; }
    bool IsPlaying() const;
    void Emit(int count);
    void Clear();

    /// Brings the particles up to the present, in world space.
    std::span<const Particle> Advance();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bear(float age);
    void Move(Particle& particle, float seconds) const;

    std::vector<Particle> particles;
    RandomStream random;
    bool isOn = false;
    double startedAt = 0, advancedAt = 0, burstAt = 0;
    int burstDue = 0;
    /// The part of a particle that the rate has left over.
    float owed = 0;
};

}  // namespace forecourt
