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

void TPS_Cam::OnLateUpdate() {
    const float seconds = Time::Delta();
    usable = !useInput || Input::IsPrimaryHeld();
    if (usable) {
        Node& self = GetNode();
        const Vec3 angles = self.EulerAngles();
        // Read as a signed angle, so that looking a little upwards does not jump to the lower limit.
        const float pitch =
            std::clamp(DeltaAngle(0, angles.x) - Axes::Get("Mouse Y") * degreesPerUnit * seconds, xLimit.x, xLimit.y);
        const float yaw = angles.y + Axes::Get("Mouse X") * degreesPerUnit * seconds;
        self.SetEulerAngles({pitch, yaw, 0});
    }
    curZoom = std::clamp(curZoom + PointerAxes::ScrollRate() * zoomSpeed * seconds, zoomLimit.x, zoomLimit.y);
    if (zoomCam) zoomCam->SetLocalPosition({0, 0, curZoom});
}

}  // namespace forecourt
