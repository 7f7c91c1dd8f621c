#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// A camera of several modes: orbiting its target with the right mouse button and the wheel, standing at one of four
/// fixed points, or looking at the target from where it is.
class CameraController final : public Behaviour {
public:
    enum Mode { Free, FrontFixed, RearFixed, FrontWheel, RearWheel, Fixed };

    int CamType = Free;
    std::vector<std::string> CameraTypes{"Free cam",        "Front fixed cam", "Rear fixed cam",
                                         "Front wheel cam", "Rear wheel cam",  "Fixed cam"};
    Ref<Node> target;
    Ref<Node> FixCamPointFront, FixCamPointRear, FixCamPointWheelFront, FixCamPointWheelRear;
    /// The orbit's yaw and pitch, in degrees.
    float rotX = 45, rotY = 30;
    /// The distance wanted, and the one shown, which follows it smoothly.
    float DistanceCam = 4, DistanceCam1 = 0;
    /// Degrees for each unit of the mouse.
    float MouseSpeed = 4;
    /// Metres for each unit of the wheel.
    float MouseScrollSpeed = 2;
    float MinDistance = 3, MaxDistance = 4;

    static constexpr float maxPitch = 70;

private:
    void OnUpdate() override;
    void Orbit();
    void StandAt(const Ref<Node>& point);
};

/// Steps a camera controller through the modes that its place offers, and starts it at the first whenever it shows.
class CameraModeSwitch final : public Behaviour {
public:
    Ref<CameraController> controller;
    std::vector<int> modes;

    void Next();

private:
    void OnEnable() override;
    void Set(std::size_t index);

    std::size_t current = 0;
};

}  // namespace forecourt
