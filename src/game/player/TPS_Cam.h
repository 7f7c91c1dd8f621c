#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// An orbit round its node's place, turned by the look axes and drawn in or out by the mouse wheel.
class TPS_Cam final : public Behaviour {
public:
    static constexpr float degreesPerUnit = 10;

    Vec3 defRotation;
    float rotateSpeed = 5;
    /// The pitch's limits, least and most, in degrees.
    Vec2 xLimit{0, 60};
    /// Metres a second for each unit of scrolling.
    float zoomSpeed = 5;
    float defZoom = 6;
    /// The zoom as the zoom node's local z: negative is behind.
    float curZoom = 0;
    Vec2 zoomLimit{-12, -3};
    /// A child that carries the camera along its local z; without one it does not zoom.
    Ref<Node> zoomCam;
    /// Orbits only while the mouse button or a finger is down.
    bool useInput = false;
    /// Whether it may turn in this frame.
    bool usable = true;

    void OnEnable() override;

    /// Turns an orbit's pivot by the look axes for that many seconds, its pitch kept within `pitchLimits`.
    static void TurnByLook(Node& pivot, Vec2 pitchLimits, float seconds);

private:
    void OnLateUpdate() override;
    static float ZoomRate();
};

}  // namespace forecourt
