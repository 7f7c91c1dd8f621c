#include "game/office/OfficeEditCamera.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/player/FlyCam.h"

namespace forecourt {
namespace {

/// Facing -z, towards the office's back from its front.
constexpr float facingTheOffice = 180;

}  // namespace

const Bounds* OfficeEditCamera::CurrentPlot() const {
    if (plots.empty()) return nullptr;
    const OfficeUpgradeManager* manager = OfficeUpgradeManager::Instance();
    const int level = manager ? manager->UpgradeLevel() : 0;
    return &plots[std::clamp(level, 0, static_cast<int>(plots.size()) - 1)];
}

void OfficeEditCamera::KeepOverThePlot() {
    const Bounds* plot = CurrentPlot();
    if (!flyCam || !plot) return;
    flyCam->clampValueX = {plot->min.x - reach, plot->max.x + reach};
    flyCam->clampValueY = heights;
    flyCam->clampValueZ = {plot->min.z - reach, plot->max.z + reach};
}

void OfficeEditCamera::OnUpdate() {
    // A plot bought while flying opens its land to the camera at once.
    KeepOverThePlot();
}

void OfficeEditCamera::OnEnable() {
    KeepOverThePlot();
    const Bounds* plot = CurrentPlot();
    if (!flyCam || !plot) return;

    Node& eye = flyCam->GetNode();
    eye.SetLocalPosition(Vec3(plot->Centre().x, 0, plot->max.z) + start);
    eye.SetLocalEuler({0, facingTheOffice, 0});
    flyCam->SetPitch(startPitch);
}

}  // namespace forecourt
