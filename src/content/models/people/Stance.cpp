/*
 * Turns a described pose into joint turns. ApplyTo writes the trunk and face first, then sends
 * each hand and foot through Fold, which solves a two-bone limb for the point it should reach.
 * Feet are given from the figure's origin, so they depend on the hips already written to the same
 * posture; hands depend on nothing but their shoulder.
 */
#include "content/models/people/Stance.h"

#include "content/models/people/Skeleton.h"
#include "engine/animation/Clip.h"

namespace forecourt {
namespace {

using skeleton::Side;

struct Limb {
    /// Turns a hanging upper bone to its place, with its front facing the way the middle joint points.
    Quat upper;
    // Degrees away from straight, so 0 is a stretched limb.
    float bend;
};

// Solves the triangle of upper bone, lower bone and distance to the goal by the law of cosines.
// The default hand is 0.495 from its shoulder, which bends the elbow by about 28 degrees.
Limb Fold(float upper, float lower, Vec3 goal, Vec3 jointOut) {
    constexpr float straightest = 0.999f;
    // Keeps the triangle possible, so that acos stays within its domain: a leg's span is held
    // between 0.03 and 0.799. A goal out of reach is pointed at, not reached.
    const float span = std::clamp(glm::length(goal), std::abs(upper - lower) + 0.01f, (upper + lower) * straightest);
    const auto angleFacing = [](float side, float a, float b) {
        return glm::degrees(std::acos((a * a + b * b - side * side) / (2 * a * b)));
    };
    const Vec3 line = Direction(goal);
    // Removes the part of jointOut that runs along the limb, so the two must not be parallel.
    const Quat straight = LookRotation(jointOut - line * glm::dot(jointOut, line), -line);
    return {straight * AngleAxis(-angleFacing(lower, upper, span), axis::right), 180 - angleFacing(span, upper, lower)};
}

void PlaceHand(Posture& posture, const Side& side, const Stance::Hand& hand) {
    const Limb arm = Fold(skeleton::upperArm, skeleton::forearm, side.Mirror(hand.at), side.Mirror(hand.elbowOut));
    // An elbow is at the back of its limb, where a knee is at the front.
    posture[side.shoulder].turn = arm.upper * Yaw(180);
    // The half turn above puts the elbow behind, so the forearm folds forwards, against the sense
    // of a knee.
    posture[side.elbow].turn = AngleAxis(-arm.bend, axis::right);
    posture[side.wrist].turn = Euler({0, hand.twist * side.sign, -hand.flex * side.sign});
}

void PlaceFoot(Posture& posture, const Side& side, const Stance::Foot& foot) {
    const Quat heading = Yaw(foot.toeOut * side.sign), sole = heading * AngleAxis(foot.pitch, axis::right);
    const Vec3 pivot = axis::forward * (foot.pitch > 0 ? skeleton::toeLength : -skeleton::heelLength);
    // The foot turns about the ball or the heel, which stays on the ground. At pitch 0 the pivot
    // cancels out; at pitch 30 the ankle rises from 0.08 to about 0.144 and moves 0.06 forwards.
    const Vec3 ankle = side.Mirror(foot.at) + heading * pivot + sole * (axis::up * skeleton::ankleHeight - pivot);

    const JointPose& hips = posture[skeleton::hips];
    const Quat intoHips = glm::conjugate(hips.turn);
    // Taken into the turned hips' own axes, then measured from the hip joint, because that is
    // where the leg starts.
    const Vec3 goal = intoHips * (ankle - hips.shift - axis::up * skeleton::hipHeight) -
                      side.Mirror(axis::right * skeleton::hipsApart);
    // The knee follows the toes. The upward share still gives it a direction when the foot is
    // straight ahead of the hip.
    const Limb leg = Fold(skeleton::thigh, skeleton::shin, goal, intoHips * heading * Vec3(0, 0.5f, 1));
    const Quat knee = AngleAxis(leg.bend, axis::right);
    posture[side.hip].turn = leg.upper;
    posture[side.knee].turn = knee;
    // Undoes every turn above the ankle, so the sole keeps its angle to the ground however the leg
    // bends.
    posture[side.ankle].turn = glm::conjugate(hips.turn * leg.upper * knee) * sole;
}

}  // namespace

void Stance::ApplyTo(Posture& posture) const {
    constexpr float browTravel = 0.008f, shutEyes = 0.12f, shutMouth = 0.001f;
    // Must come before PlaceFoot, which reads this shift and turn back.
    posture[skeleton::hips] = {hipsShift, Euler(hips)};
    posture[skeleton::chest].turn = Euler(chest);
    posture[skeleton::head].turn = Euler(head);
    posture[skeleton::lids].scale.y = std::max(eyes, shutEyes);
    posture[skeleton::brows].shift.y = brows * browTravel;
    // The mouth widens twice as fast as it opens: at 0.25 it is 0.8 wide and 0.25 high.
    posture[skeleton::mouth].scale = {Lerp(0.6f, 1.f, mouth * 2), std::max(mouth, shutMouth), 1};
    PlaceHand(posture, skeleton::left, leftHand);
    PlaceHand(posture, skeleton::right, rightHand);
    PlaceFoot(posture, skeleton::left, leftFoot);
    PlaceFoot(posture, skeleton::right, rightFoot);
}

}  // namespace forecourt
