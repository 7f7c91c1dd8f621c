#include "game/player/TPS_Cam.h"

#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/player/PointerAxes.h"

namespace forecourt {

void TPS_Cam::OnEnable() {
    GetNode().SetLocalEuler(defRotation);
    curZoom = -defZoom;
    if (zoomCam) zoomCam->SetLocalPosition({0, 0, curZoom});
}

void TPS_Cam::TurnByLook(Node& pivot, Vec2 pitchLimits, float seconds) {
    const Vec3 angles = pivot.EulerAngles();
    // Read as a signed angle, so that looking a little upwards does not jump to the lower limit.
    const float pitch = std::clamp(DeltaAngle(0, angles.x) - Axes::Get("Mouse Y") * degreesPerUnit * seconds,
                                   pitchLimits.x, pitchLimits.y);
    const float yaw = angles.y + Axes::Get("Mouse X") * degreesPerUnit * seconds;
    pivot.SetEulerAngles({pitch, yaw, 0});
}

void TPS_Cam::OnLateUpdate() {
    const float seconds = Time::Delta();
    usable = !useInput || Input::IsPrimaryHeld();
    if (usable) TurnByLook(GetNode(), xLimit, seconds);
    curZoom = std::clamp(curZoom + ZoomRate() * zoomSpeed * seconds, zoomLimit.x, zoomLimit.y);
    if (zoomCam) zoomCam->SetLocalPosition({0, 0, curZoom});
}

float TPS_Cam::ZoomRate() {
    // The wheel, or what a pinch or a pad feeds the zoom axis: whichever is turned further, so that a wheel bound to
    // the axis as well does not count twice.
    const float wheel = PointerAxes::ScrollRate(), fed = Axes::Get("Mouse ScrollWheel");
    return std::abs(fed) > std::abs(wheel) ? fed : wheel;
}

}  // namespace forecourt
