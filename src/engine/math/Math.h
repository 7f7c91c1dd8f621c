#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is in metres: x right, y up, z forward (left-handed). Angles are degrees; positive yaw turns right and
// positive pitch looks down. Vectors start as zero, rotations and matrices as the identity.

namespace forecourt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;

namespace axis {
inline constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
inline constexpr Vec3 left{-1, 0, 0}, down{0, -1, 0}, back{0, 0, -1};
}  // namespace axis

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// The value `share` of the way from `from` to `to`, never beyond either.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}

/// How far `value` is on the way from `from` to `to`, 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The shorter way round from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
inline float LerpAngle(float from, float to, float share) { return from + DeltaAngle(from, to) * Clamp01(share); }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec3 Direction(Vec3 v);
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// The rotation of (pitch, yaw, roll), applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Yaw(float degrees) { return Euler({0, degrees, 0}); }
/// The (pitch, yaw, roll) of a rotation, each in [0, 360).
Vec3 ToEuler(Quat rotation);
inline Quat AngleAxis(float degrees, Vec3 about) { return glm::angleAxis(glm::radians(degrees), about); }
/// The rotation whose forward is `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);

/// Where something stands and which way it faces.
struct Pose {
    Vec3 position;
    Quat rotation;
};

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

}  // namespace forecourt
