#include "game/cars/TPSCam_Rotatable.h"

#include "engine/input/Axes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"

namespace forecourt {

void TPSCam_Rotatable::Init(Car& filmed) {
    CarCam::Init(filmed);
    Ref<Node> anchor = filmed.carSettings ? filmed.carSettings->cameras.tpsCam : Ref<Node>();
    GetNode().SetParent(anchor ? *anchor : filmed.GetNode(), Node::Keep::LocalPose);
    GetNode().SetLocalPosition(offest);
    GetNode().SetLocalEuler(defRotation);
    curZoom = -defZoom;
    if (zoomCam) zoomCam->SetLocalPosition({0, 0, curZoom});
    GetNode().SetActive(true);
}

void TPSCam_Rotatable::OnLateUpdate() {
    if (!car) return;
    const float seconds = Time::Delta();
    Node& self = GetNode();
    const Vec3 angles = self.EulerAngles();
    // Read as a signed angle, so that looking a little upwards does not jump to the lower limit.
    const float pitch =
        std::clamp(DeltaAngle(0, angles.x) - Axes::Get("Mouse Y") * degreesPerUnit * seconds, xLimit.x, xLimit.y);
    const float yaw = angles.y + Axes::Get("Mouse X") * degreesPerUnit * seconds;
    self.SetEulerAngles({pitch, yaw, 0});
    curZoom = std::clamp(curZoom + Axes::Get("Mouse ScrollWheel") * zoomSpeed * seconds, zoomLimit.x, zoomLimit.y);
    if (zoomCam) zoomCam->SetLocalPosition({0, 0, curZoom});
}

}  // namespace forecourt
