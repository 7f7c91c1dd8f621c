/*
 * Hangs the node on the car's orbit anchor, or on the car itself without one, then turns it and
 * slides its zoom child after each update.
 */
#include "game/cars/TPSCam_Rotatable.h"

#include "engine/input/Axes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/player/TPS_Cam.h"

namespace forecourt {

void TPSCam_Rotatable::Init(Car& filmed) {
    CarCam::Init(filmed);
    Ref<Node> anchor = filmed.carSettings ? filmed.carSettings->cameras.tpsCam : Ref<Node>();
    GetNode().SetParent(anchor ? *anchor : filmed.GetNode(), Node::Keep::LocalPose);
    GetNode().SetLocalPosition(offest);
    GetNode().SetLocalEuler(defRotation);
    // The default is a distance but the zoom is a local z, so 6 becomes -6.
    curZoom = -defZoom;
    if (zoomCam) zoomCam->SetLocalPosition({0, 0, curZoom});
    GetNode().SetActive(true);
}

void TPSCam_Rotatable::OnLateUpdate() {
    if (!car) return;
    const float seconds = Time::Delta();
    TPS_Cam::TurnByLook(GetNode(), xLimit, seconds);
    // Both limits are negative, so positive scrolling draws in: from -6 towards -3.
    curZoom = std::clamp(curZoom + Axes::Get("Mouse ScrollWheel") * zoomSpeed * seconds, zoomLimit.x, zoomLimit.y);
    if (zoomCam) zoomCam->SetLocalPosition({0, 0, curZoom});
}

}  // namespace forecourt
