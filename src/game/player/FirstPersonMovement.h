#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class FirstPersonLook;
class GroundCheck;
class RigidBody;

/// Walks, runs and jumps with the rigid body on its node.
class FirstPersonMovement final : public Behaviour {
public:
    Ref<RigidBody> rigidbody;
    Ref<FirstPersonLook> look;
    Ref<GroundCheck> groundCheck;
    /// Metres a second.
    float speed = 5, runSpeed = 9;
    bool canRun = true;
    float jumpStrength = 2;

    Event<> Jumped;

    bool IsRunning() const { return isRunning; }
    /// Freezes the body and the view, whatever the input mode.
    void LockPlayer(bool locked);
    bool IsLockMovement() const { return isLock; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void Jump();

    bool isLock = false, inputRun = false, isRunning = false;
    Job takingOff;
};

}  // namespace forecourt
