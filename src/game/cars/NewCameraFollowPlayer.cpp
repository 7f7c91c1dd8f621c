/*
 * Follows the car from behind, in two stages. OnFixedStep picks the yaw to aim for from the car's
 * motion and widens the view with speed; OnLateUpdate then eases the camera towards that yaw, a
 * height and a distance that scenery may shorten. They share rotationVector.y as the wanted yaw
 * and isClick as the sign that the player is steering the view, in which case the fixed step
 * leaves the yaw alone.
 */
#include "game/cars/NewCameraFollowPlayer.h"

#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/core/Layers.h"
#include "kits/touch/LookArea.h"

namespace forecourt {
namespace {

// A car must roll back faster than .1 before the camera swings round, so slight jitter at a
// standstill does not flip the view. wallMargin keeps the camera short of the surface that was
// hit.
constexpr float reversingSpeed = -.1f, wallMargin = .5f;

}  // namespace

NewCameraFollowPlayer::NewCameraFollowPlayer() : layer(MaskOf(layer::scenery)) {}

float NewCameraFollowPlayer::OffsetY() const {
    // A car without settings gets the default height declared in CarSettings::Cameras.
    return car->carSettings ? car->carSettings->cameras.camOffestY : CarSettings::Cameras{}.camOffestY;
}

void NewCameraFollowPlayer::Init(Car& filmed) {
    CarCam::Init(filmed);
    rigidbody = filmed.GetNode().GetInChildren<RigidBody>();
    offest.y = OffsetY();
    GetNode().SetActive(true);
}

void NewCameraFollowPlayer::Close() { GetNode().SetActive(false); }

void NewCameraFollowPlayer::OnFixedStep() {
    if (!car) return;
    const Node& carNode = car->GetNode();
    const Vec3 velocity = rigidbody ? rigidbody->Velocity() : Vec3();
    if (!isClick) {
        // Undoing the car's rotation puts the velocity in its own axes, where z is forward. At yaw
        // 30 and a forward speed of -2, the wanted yaw becomes 210, so the camera looks the way
        // the car reverses.
        const float forwardSpeed = (glm::inverse(carNode.Rotation()) * velocity).z;
        const float yaw = carNode.EulerAngles().y;
        rotationVector.y = forwardSpeed < reversingSpeed ? yaw + 180 : yaw;
    }
    SpeedShake(topSpeed);
    // The widening stops growing once the speed reaches maxFOV, which caps it at maxFOV *
    // zoomRatio.
    if (cam) cam->fieldOfView = defaultFOV + std::clamp(glm::length(velocity), -maxFOV, maxFOV) * zoomRatio;
}

void NewCameraFollowPlayer::OnLateUpdate() {
    if (!car) return;
    const float seconds = Time::Delta();
    const Vec3 carPosition = car->GetNode().Position();
    offest.y = OffsetY();
    // The mouse's button, or a finger in the look area: a thumb on a pedal leaves the camera behind the car.
    isClick = Input::IsHeld(Input::leftButton) || LookArea::IsLooking();
    // Dragging adds to the wanted yaw; on release the next fixed step replaces it, and the damping
    // below brings the camera back smoothly.
    if (isClick) rotationVector.y += Axes::Get("Mouse X") * rotateSpeed * seconds;

    const float wantedHeight = carPosition.y + offest.y + height;
    Node& self = GetNode();
    const float yaw = LerpAngle(self.EulerAngles().y, rotationVector.y, rotationDamping * seconds);
    const float cameraHeight = Lerp(self.Position().y, wantedHeight, heightDamping * seconds);
    const Vec3 direction = Yaw(yaw) * axis::forward;

    // The carrier truck always uses the full distance, without testing for scenery.
    const float wanted = car->IsCarrierTruck() ? distance : ClearDistance(carPosition, direction, cameraHeight);
    currentDistance = Lerp(currentDistance, wanted, hitCamSpeed * seconds);

    // The camera stands against the facing direction, hence the minus signs; the height was eased
    // separately and is used as it is.
    finalPos = {carPosition.x + offest.x - direction.x * currentDistance, cameraHeight,
                carPosition.z + offest.z - direction.z * currentDistance};
    self.SetPosition(finalPos);
    self.LookAt(carPosition + offest);
}

float NewCameraFollowPlayer::ClearDistance(Vec3 carPosition, Vec3 direction, float cameraHeight) const {
    // The line starts one unit above the car's position, so that it does not begin at ground
    // level.
    const Vec3 from = carPosition + axis::up;
    const Vec3 to{carPosition.x + offest.x - direction.x * distance, cameraHeight,
                  carPosition.z + offest.z - direction.z * distance};
    // Tests up to the full distance rather than the current one, so the camera can move out again
    // once the way is clear. The filmed car itself is excepted.
    const auto hit = Physics::Linecast(from, to, {.layers = layer, .except = &car->GetNode()});
    // With a wall 4 units along the line the result is 3.5.
    return hit ? hit->distance - wallMargin : distance;
}

}  // namespace forecourt
