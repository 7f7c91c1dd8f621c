/*
 * Each frame the mode number picks one behaviour: orbit the target, copy a fixed point's pose, or
 * turn toward the target on the spot; a number outside the modes leaves the camera as it is. The
 * mode switch steers the controller by writing that number from its own list.
 */
#include "game/player/CameraController.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/player/PointerAxes.h"

namespace forecourt {

void CameraController::OnUpdate() {
    switch (CamType) {
        case Free: return Orbit();
        case FrontFixed: return StandAt(FixCamPointFront);
        case RearFixed: return StandAt(FixCamPointRear);
        case FrontWheel: return StandAt(FixCamPointWheelFront);
        case RearWheel: return StandAt(FixCamPointWheelRear);
        case Fixed:
            if (target) GetNode().LookAt(target->Position());
            return;
        default: return;
    }
}

void CameraController::Orbit() {
    if (!target) return;
    constexpr float distanceCatchUp = 7, turnCatchUp = 6;
    const float seconds = Time::Delta();
    if (!Input::IsGameplaySilenced() && Input::IsHeld(Input::rightButton)) {
        const Vec2 travel = PointerAxes::Travel();
        rotX += travel.x * MouseSpeed;
        rotY -= travel.y * MouseSpeed;
    }
    rotY = std::clamp(rotY, 0.f, maxPitch);
    DistanceCam = std::clamp(DistanceCam - PointerAxes::Scroll() * MouseScrollSpeed, MinDistance, MaxDistance);
    // The shown distance starts at 0, so the camera begins at the target and draws back: a frame
    // of 0.02 s covers 14% of the gap, 0.56 of 4 metres.
    DistanceCam1 = Lerp(DistanceCam1, DistanceCam, seconds * distanceCatchUp);

    Node& self = GetNode();
    const Quat rotation = glm::slerp(self.Rotation(), Euler({rotY, rotX, 0}), Clamp01(seconds * turnCatchUp));
    // The position comes from the smoothed rotation, so the target stays centred while the turn
    // catches up.
    self.SetPose({target->Position() + rotation * Vec3(0, 0, -DistanceCam1), rotation});
}

void CameraController::StandAt(const Ref<Node>& point) {
    if (point) GetNode().SetPose(point->GetPose());
}

void CameraModeSwitch::OnEnable() { Set(0); }

void CameraModeSwitch::Next() { Set(current + 1); }

void CameraModeSwitch::Set(std::size_t index) {
    if (modes.empty() || !controller) return;
    // Wraps past the end: with three modes, stepping on from 2 asks for 3 and lands on 0.
    current = index % modes.size();
    controller->CamType = modes[current];
}

}  // namespace forecourt
