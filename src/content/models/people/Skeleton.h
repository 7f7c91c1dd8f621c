#pragma once

#include <array>

#include "engine/math/Math.h"

/// The one skeleton that everybody shares. At rest it stands on its origin, faces forward and lets its arms hang.
namespace forecourt::skeleton {

enum Joint : std::size_t {
    hips,
    chest,
    head,
    lids,
    eyes,
    brows,
    mouth,
    leftShoulder,
    leftElbow,
    leftWrist,
    leftHip,
    leftKnee,
    leftAnkle,
    rightShoulder,
    rightElbow,
    rightWrist,
    rightHip,
    rightKnee,
    rightAnkle,
    jointCount
};

/// The joints of one half of the body.
struct Side {
    /// The sign of x on this side.
    float sign;
    Joint shoulder, elbow, wrist, hip, knee, ankle;

    /// A point whose x counts outwards.
    constexpr Vec3 Mirror(Vec3 point) const { return {point.x * sign, point.y, point.z}; }
};
inline constexpr Side left{-1, leftShoulder, leftElbow, leftWrist, leftHip, leftKnee, leftAnkle};
inline constexpr Side right{1, rightShoulder, rightElbow, rightWrist, rightHip, rightKnee, rightAnkle};
inline constexpr std::array sides{left, right};

inline constexpr float upperArm = 0.27f, forearm = 0.24f, thigh = 0.41f, shin = 0.39f;
/// From the middle of the body.
inline constexpr float hipsApart = 0.085f, shouldersApart = 0.182f;
inline constexpr float ankleHeight = 0.08f, kneeHeight = ankleHeight + shin, hipHeight = kneeHeight + thigh;
inline constexpr float waistHeight = 1.02f, shoulderHeight = 1.34f, neckHeight = 1.47f;
inline constexpr float elbowHeight = shoulderHeight - upperArm, wristHeight = elbowHeight - forearm;
inline constexpr float mouthHeight = 1.538f, eyeHeight = 1.618f, browHeight = 1.655f;
/// How far the sole reaches behind the ankle, and before it as far as the ball of the foot.
inline constexpr float heelLength = 0.06f, toeLength = 0.15f;

struct Bone {
    const char* name;
    /// The hips are their own parent.
    Joint parent;
    /// From the figure's origin.
    Vec3 position;
};

/// Parents come before their children.
std::array<Bone, jointCount> Bones();

/// The palm as seen from its wrist.
Pose Palm(const Side& side);

}  // namespace forecourt::skeleton
