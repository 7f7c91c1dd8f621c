#pragma once

#include "engine/math/Math.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"

namespace forecourt {

class Animator;
class AudioSource;
class Node;

/// The hand item that smashes rust cars: two swings at random, each with a hit test part of the way through, and
/// sparks and a clang where it lands.
class Hammer final : public Behaviour {
public:
    static constexpr float reach = 2;

    bool isAttack = false;
    Ref<Animator> anim;
    /// Thrown once at each hit point.
    ParticleStyle sparkEffect = ParticleStyle::Sparks();
    /// Where the hit ray starts from; the main camera when none is set.
    Ref<Node> cam;
    float attackID = 0;
    /// From the start of each swing to its hit test.
    float checkHitTime = .4f, checkHit2Time = .7f;
    Ref<AudioSource> source;
    Vec2 hitRandomPicth{.85f, 1.15f};

    void LeftClick();
    void Attack();
    /// The animation's cue at the end of a swing.
    void OnIdle() { isAttack = false; }
    void CheckHit();
    /// The sparks leave the struck face along `outwards`, back towards whoever swung.
    void SpawnEffect(Vec3 point, Vec3 outwards = axis::up);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The clang's pitch is only heard, so it leaves the rules' numbers alone.
    RandomStream pitches{0x6a6d6572};
};

}  // namespace forecourt
