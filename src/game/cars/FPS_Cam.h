#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "game/cars/CarCam.h"

namespace forecourt {

class Node;

/// The hood camera: from the driver's seat, looking round within limits, with the car's mirrors shown.
class FPS_Cam final : public CarCam {
public:
    /// The speed in km/h at which it shakes the most.
    float topSpeed = 200;
    float brake = 0;
    float sensitivity = 2;
    /// Each frame the look goes 1/`smoothing` of the way to what the pointer asks.
    float smoothing = 1.5f;
    /// The look so far, yaw and pitch in degrees, and its last step.
    Vec2 velocity, frameVelocity;
    /// The yaw's and the pitch's limits, least and most.
    Vec2 xMinMax{-120, 120}, yMinMax{-30, 30};
    /// The car's mirrors, shown while it films.
    std::vector<Ref<Node>> mirrors;
    float defFOV = 60, brakeFOV = 57, currentFOV = 60;

    void Init(Car& car) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void ShowMirrors(bool on) const;
};

}  // namespace forecourt
