/*
 * Input events set the run flag and start jumps, while the fixed step turns the move axes into the
 * body's velocity. Enabling also publishes this node as the player, and a lock holds the step, the
 * view and the physics body together.
 */
#include "game/player/FirstPersonMovement.h"

#include "engine/input/Axes.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/player/FirstPersonLook.h"
#include "game/player/GroundCheck.h"
#include "game/player/InputReader.h"

namespace forecourt {

void FirstPersonMovement::OnEnable() {
    EventManager::PlayerEvents().Player = GetNode();
    inputRun = false;
    auto& input = PerRun<InputReader>().playerInput;
    Listen(input.playerRun, [this](const ActionCallback& run) { inputRun = run.IsPerformed(); });
    Listen(input.playerJump, [this](const ActionCallback&) { Jump(); });
}

void FirstPersonMovement::OnFirstFrame() { EventManager::PlayerEvents().MyTransform(GetNode()); }

void FirstPersonMovement::OnFixedStep() {
    if (isLock) return;
    isRunning = canRun && inputRun;
    const Vec3 stride = (isRunning ? runSpeed : speed) * Vec3(Axes::Get("Horizontal"), 0, Axes::Get("Vertical"));
    // The stride follows the node's heading and replaces the sideways velocity outright; the
    // vertical part is carried over, or each step would cancel falls and jumps.
    rigidbody->SetVelocity(GetNode().Rotation() * stride + axis::up * rigidbody->Velocity().y);
}

void FirstPersonMovement::Jump() {
    // The probe still feels the ground for the first moments of a jump, when a second press would double it.
    constexpr float takeOffSeconds = .25f;
    if ((groundCheck && !groundCheck->isGrounded) || takingOff.IsRunning()) return;
    // The job does nothing when it ends: that it is still running is what turns a second press
    // away. Without a ground check it is the only limit on jumping.
    takingOff = After(takeOffSeconds, [] {});
    rigidbody->AddForce(axis::up * 100.f * jumpStrength);
    Jumped();
}

void FirstPersonMovement::LockPlayer(bool locked) {
    isLock = look->isLock = locked;
    rigidbody->SetKinematic(locked);
}

}  // namespace forecourt
