#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Node.h"
#include "game/cars/CarCam.h"

namespace forecourt {

class RigidBody;

/// The chase camera: behind the car, swinging round to its front while it reverses, widening with speed, and drawn
/// in before a wall rather than through it. Dragging with the mouse button held, or a finger in a look area, orbits
/// it.
class NewCameraFollowPlayer final : public CarCam {
public:
    /// From the car to the point looked at and orbited; its height comes from the car.
    Vec3 offest;
    Ref<RigidBody> rigidbody;
    /// Metres behind the car that it keeps, and the smoothed one in use.
    float distance = 6.4f, currentDistance = 0;
    /// Metres above the point looked at.
    float height = 1.4f;
    float rotationDamping = 3, heightDamping = 2;
    /// Degrees of field of view added for each metre a second.
    float zoomRatio = .5f;
    float defaultFOV = 60;
    /// The speed in metres a second beyond which it widens no further.
    float maxFOV = 60;
    /// y: the yaw it turns towards.
    Vec3 rotationVector;
    bool isVerySpeed = false;
    /// How fast it follows a change of distance.
    float hitCamSpeed = 5;
    /// What draws it in.
    LayerMask layer;
    /// Degrees a second for each unit of the look axis, while dragging.
    float rotateSpeed = 5;
    /// The pointer is held this frame.
    bool isClick = false;
    Vec3 finalPos, hitPoint, hitFinalPos;
    /// The speed in km/h at which it shakes the most.
    float topSpeed = 300;

    NewCameraFollowPlayer();

    void Init(Car& car) override;
    void Close();

private:
    void OnFixedStep() override;
    void OnLateUpdate() override;
    float OffsetY() const;
    /// How far behind it can stand before what is in the way.
    float ClearDistance(Vec3 carPosition, Vec3 direction, float cameraHeight) const;
};

}  // namespace forecourt
