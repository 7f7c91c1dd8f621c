/*
 * Mounts the camera on the car's hood anchor and turns it with the pointer within fixed limits.
 * Init attaches it and shows the mirrors, OnUpdate adds each frame's smoothed step to the look,
 * and OnDisable hides the mirrors again.
 */
#include "game/cars/FPS_Cam.h"

#include "engine/input/Axes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/core/SettingsManager.h"

namespace forecourt {

void FPS_Cam::Init(Car& filmed) {
    CarCam::Init(filmed);
    // A look left over from an earlier drive is dropped, so filming starts straight ahead.
    velocity = frameVelocity = {};
    Ref<Node> anchor;
    if (const CarSettings* settings = filmed.carSettings) {
        anchor = settings->cameras.hoodCam;
        mirrors = settings->mirrors;
    }
    // A car whose settings name no anchor is searched for a node by name; the mirrors fall back in
    // the same way.
    if (!anchor) anchor = filmed.GetNode().Find("hood camera");
    if (mirrors.empty())
        if (Node* found = filmed.GetNode().Find("mirrors")) mirrors = {found};
    if (anchor) {
        GetNode().SetParent(*anchor, Node::Keep::LocalPose);
        anchor->SetActive(true);
    }
    // Zeroed after the parenting, so the camera sits exactly on the anchor, or on its present
    // parent if none was found.
    GetNode().SetLocalPose({});
    ShowMirrors(true);
    GetNode().SetActive(true);
}

void FPS_Cam::ShowMirrors(bool on) const {
    for (const Ref<Node>& mirror : mirrors)
        if (mirror) mirror->SetActive(on);
}

void FPS_Cam::OnUpdate() {
    SpeedShake(topSpeed);
    // The axes give a rate, so that the same move of the pointer turns the same angle at any frame rate.
    const float degreesPerUnit = SettingsManager::Instance().settings.mouseSensitivity * Time::Delta();
    const Vec2 asked = Vec2(Axes::Get("Mouse X"), Axes::Get("Mouse Y")) * degreesPerUnit;
    // With smoothing at 1.5 the step covers two thirds of the gap each frame: from 0 towards 3 it
    // goes to 2, then to about 2.67. When the pointer stops, the step dies away over a few frames.
    frameVelocity = Lerp(frameVelocity, asked, 1 / smoothing);
    velocity.x = std::clamp(velocity.x + frameVelocity.x, xMinMax.x, xMinMax.y);
    velocity.y = std::clamp(velocity.y + frameVelocity.y, yMinMax.x, yMinMax.y);
    // Pitch is negated because velocity.y grows as the pointer's Y axis does, while the node's X
    // angle runs the other way.
    GetNode().SetLocalEuler({-velocity.y, velocity.x, 0});
}

void FPS_Cam::OnDisable() {
    CarCam::OnDisable();
    ShowMirrors(false);
}

}  // namespace forecourt
