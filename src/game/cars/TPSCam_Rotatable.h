#pragma once

#include "engine/math/Math.h"
#include "game/cars/CarCam.h"

namespace forecourt {

class Node;

/// The orbit camera: turned round the car by the look axes, and drawn in or out by the scroll wheel.
class TPSCam_Rotatable final : public CarCam {
public:
    /// Its turn when it begins.
    Vec3 defRotation{15, 0, 0};
    float rotateSpeed = 5;
    /// The pitch's limits, least and most, in degrees.
    Vec2 xLimit{0, 60};
    /// Metres a second for each unit of scrolling.
    float zoomSpeed = 5;
    /// The distance it begins at.
    float defZoom = 6;
    /// The zoom as the zoom node's local z: negative is behind.
    float curZoom = 0;
    Vec2 zoomLimit{-12, -3};
    /// A child that carries the camera along its local z; without one it does not zoom.
    Ref<Node> zoomCam;
    /// Where it stands on the car's orbit anchor.
    Vec3 offest;

    void Init(Car& car) override;

private:
    void OnLateUpdate() override;
};

}  // namespace forecourt
