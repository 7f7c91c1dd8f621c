#include "content/scenes/Driving.h"

#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/cars/CarManager.h"
#include "game/cars/FPS_Cam.h"
#include "game/cars/NewCameraFollowPlayer.h"
#include "game/cars/TPSCam_Rotatable.h"

namespace forecourt {
namespace {

/// The chase camera, which entering a car shows first.
constexpr int chaseCamera = 1;

template <class Cam>
Cam& AddCam(Node& manager, std::string name, bool isOutside) {
    Node& node = manager.AddChild(std::move(name));
    node.SetActive(false);
    auto& cam = node.Add<Cam>();
    cam.isOutCam = isOutside;
    return cam;
}

}  // namespace

void AddCarManager(Node& root) {
    root.AddChild("Car Manager", [](Node& node) {
        auto& manager = node.Add<CarManager>();
        auto& hood = AddCam<FPS_Cam>(node, "hood camera", false);
        hood.GetNode().Add<VirtualCamera>();
        auto& chase = AddCam<NewCameraFollowPlayer>(node, "chase camera", true);
        chase.GetNode().Add<VirtualCamera>();
        chase.offest = {0, 0, 0};
        auto& orbit = AddCam<TPSCam_Rotatable>(node, "orbit camera", true);
        orbit.zoomCam = orbit.GetNode().AddChild("zoom");
        orbit.zoomCam->Add<VirtualCamera>();
        manager.cams = {hood, chase, orbit};
        // So that the first press of the camera key shows another camera than the one a car is entered with.
        manager.currentCamIndex = chaseCamera;
    });
}

}  // namespace forecourt
