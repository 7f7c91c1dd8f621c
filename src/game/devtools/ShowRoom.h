#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

class Car;

/// Presents the first car of its scene: its ride height, polish and lights follow the fields, and keys 1 to 5 choose
/// the camera.
class ShowRoom final : public Behaviour {
public:
    float frontSuspensions = .5f, rearSuspensions = .5f, smoothess = .9f, metallic = .2f;
    Ref<Car> car;
    Ref<VehicleController> carControllerV3;
    VehicleController::IndicatorsOn indicatorsType = VehicleController::IndicatorsOn::Off;
    bool headLightOn = false, farHeadLightOn = false;
    std::vector<Ref<Node>> cameras;

    void RandomColor();
    void SetColor(Color color);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
};

}  // namespace forecourt
