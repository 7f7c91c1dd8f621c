#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

namespace forecourt {

class Animator;
class AudioSource;
class Camera;
class Car;
class PlayerInventory;

/// The lock-pick hand item: the pointer turns the pick round the keyhole, a press pushes it in, and held inside a
/// hidden window long enough it opens the lock. Every second in the lock outside the window wears the pick, and a
/// worn pick snaps; the next one slides in while the inventory still counts any.
class LockpickController final : public Behaviour {
public:
    /// The window in degrees of the pick's turn, from its width and a whole number drawn from 0 to 359.
    struct Window {
        float minValue, maxValue;
        bool operator==(const Window&) const = default;
    };
    static Window WindowFor(int r, int angleValue);
    /// Strictly between the edges.
    static bool IsInside(float angle, float minValue, float maxValue) { return minValue < angle && angle < maxValue; }

    Ref<Animator> lockAnim;
    Ref<Camera> cam;
    /// The pointer from the pivot, and the pivot, on the screen; y down.
    Vec2 mousePos, parentPos;
    float angleValue = 0;
    bool isController = false, isWaitLockPick = false;
    /// Seconds a pick lasts in the lock outside the window, and what is left of them.
    float LockpickHealth = 4, tmpHealth = 0;
    int AngleValue = 20;
    float minValue = 0, maxValue = 0;
    bool isPressing = false, trying = false, isFoundRight = false, isInLock = false;
    /// Turns about its own forward, which looks into the keyhole.
    Ref<Node> lockPickRotater;
    Ref<Node> lockPick, lockPickBody, waitLockPickPos, defaultLockPickPos, pressLockPickPos;
    std::vector<Ref<Node>> lockPickRagdoll;
    Tween tween;
    float tmpRotateValue = 0;
    /// Seconds inside the window that open the lock.
    float foundRightTime = .6f, foundRightTmpTime = 0;
    Ref<Car> car;
    Ref<PlayerInventory> inventory;
    /// Scrapes while the pick is in the lock; the clicks are played over it.
    Ref<AudioSource> source;
    AudioClipPtr openClip, breakClip;
    /// How long the broken pieces are seen before the next pick comes.
    float brokenSeconds = .6f;

    void Controller();
    void Trying();
    void ResetLockPick();
    void NewLockPick();
    void StartLockPick();
    void Success();
    void Fail();
    void SetCar(Car& c);
    /// The pivot's turn, 0 to 360 degrees counterclockwise from the screen's right.
    float RotateValue() const { return rotateValue; }
    void SetRotateValue(float degrees);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void MovePick(const Ref<Node>& spot, float seconds);

    float rotateValue = 0;
};

}  // namespace forecourt
