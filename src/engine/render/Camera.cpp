/*
 * Picks the camera for the screen by order of enabling, and converts between pixels and world
 * points through one shared half extent, with y negated both ways because pixel rows count
 * downwards.
 */
#include "engine/render/Camera.h"

#include "engine/system/Screen.h"

namespace forecourt {
namespace {

Vec2 ScreenSize() { return glm::max(PerRun<Screen>().size, 1); }

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : AllLive())
        if (camera->onScreen && (!main || camera->enabledAs > main->enabledAs)) main = camera;
    return main;
}

void Camera::OnEnable() {
    for (const Camera* other : AllLive()) enabledAs = std::max(enabledAs, other->enabledAs + 1);
    Staged::OnEnable();
}

Mat4 Camera::View() const { return glm::inverse(Compose(GetNode().Position(), GetNode().Rotation())); }

// The width follows from the height: 1600 by 900 pixels at 60 degrees give about 1.03 by .58.
Vec2 Camera::HalfExtent() const { return ScreenSize() / ScreenSize().y * std::tan(glm::radians(fieldOfView) / 2); }

Camera::Sightline Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 across = (point / ScreenSize() * 2.f - 1.f) * HalfExtent();
    return {GetNode().Position(), GetNode().Rotation() * glm::normalize(Vec3(across.x, -across.y, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    // A point level with the camera would divide by zero; the z returned stays exact.
    constexpr float leastDepth = 1e-5f;
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    const Vec2 across = Vec2(seen.x, -seen.y) / (std::abs(seen.z) < leastDepth ? leastDepth : seen.z) / HalfExtent();
    return {(across + 1.f) / 2.f * ScreenSize(), seen.z};
}

}  // namespace forecourt
