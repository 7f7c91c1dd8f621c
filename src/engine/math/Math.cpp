/*
 * Steps points, compares angles and converts rotations to and from degrees and axes. Angles pass
 * through `Wrap360`, so callers may hand in any number of turns.
 */
#include "engine/math/Math.h"

namespace forecourt {
namespace {

float Wrap360(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // Rounding leaves an upright object a hair below zero, which must not read as a full turn.
    return wrapped > 359.9995f ? 0 : wrapped;
}

}  // namespace

// The gap test also keeps a zero gap out of the division, provided `maxStep` is not negative.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = glm::distance(from, to);
    return gap <= maxStep ? to : from + (to - from) * (maxStep / gap);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, and so -20.
    const float delta = Wrap360(to - from);
    return delta > 180 ? delta - 360 : delta;
}

Vec3 Direction(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3();
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) * AngleAxis(degrees.z, axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 m = glm::mat3_cast(rotation);
    // The length of the forward axis on the ground. Near zero, that axis no longer tells the yaw.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        // Both terms carry the cosine of the pitch, which cancels out.
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {  // Straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Direction(forward);
    if (z == Vec3()) return {};
    Vec3 x = Direction(glm::cross(up, z));
    // `up` runs along `forward` or is zero, so another axis that cannot be parallel to `z` stands
    // in.
    if (x == Vec3()) x = Direction(glm::cross(std::abs(z.z) < .9f ? axis::forward : axis::up, z));
    return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 m = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale before the turn, along the object's own axes.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace forecourt
