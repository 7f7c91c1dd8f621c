/*
 * Corrects joints that already have a pose, working with rotations and positions in the scene.
 * `Reach` places the elbow by the law of cosines, then turns shoulder, elbow and wrist in that
 * order. `Watch` measures where the target lies from the body's parent, fades its interest by
 * distance and angle, then turns body, head and eyes. Both run from parent to child, because
 * turning a joint carries along what hangs on it.
 */
#include "engine/animation/Reach.h"

#include "engine/math/Ease.h"
#include "engine/scene/Node.h"

namespace forecourt {
namespace {

/// Turns a joint the shortest way until `limbEnd`, which hangs on it, lies towards `goal`.
void Aim(Node& joint, const Node& limbEnd, Vec3 goal) {
    const Vec3 from = Direction(limbEnd.Position() - joint.Position()), to = Direction(goal - joint.Position());
    joint.SetRotation(Quat(from, to) * joint.Rotation());
}

// The share is clamped because it is a product of weights, which may exceed 1 and would turn the
// joint past `facing`.
void Face(Node& joint, Quat facing, float share) {
    joint.SetRotation(glm::slerp(joint.Rotation(), facing, Clamp01(share)));
}

}  // namespace

void Reach(std::span<const Ref<Node>> joints, const Arm& arm, const HandTarget& hand) {
    if (!hand.target || !joints[arm.wrist]) return;
    Node &shoulder = *joints[arm.shoulder], &elbow = *joints[arm.elbow], &wrist = *joints[arm.wrist];

    // Undoes the palm's own turn, so that the palm and not the wrist ends up with the target's
    // rotation.
    const Quat held = hand.target->Rotation() * glm::conjugate(arm.palm.rotation);
    const Quat rotation = glm::slerp(wrist.Rotation(), held, Clamp01(hand.rotationWeight));
    // Uses the blended rotation, so the palm still meets the target's position when
    // `rotationWeight` is below 1.
    const Vec3 wristAtTarget = hand.target->Position() - rotation * (arm.palm.position * wrist.Scale());
    const Vec3 goal = Lerp(wrist.Position(), wristAtTarget, hand.positionWeight);

    constexpr float shortest = 0.001f;
    const float span = glm::distance(shoulder.Position(), goal);
    // A goal right at the shoulder gives no direction to divide out. The arm then keeps its pose,
    // and only the wrist turns.
    if (hand.positionWeight > 0 && span > shortest) {
        const float upper = Distance(shoulder, elbow), lower = Distance(elbow, wrist);
        // How far along the line to the goal the elbow lies. With both bones 0.3 and a span of 0.4
        // it is 0.2, and the elbow stands about 0.22 aside. With a span of 1 it would be 0.5, is
        // clamped to 0.3, and leaves nothing aside: a straight arm.
        const float along = std::clamp((span * span + upper * upper - lower * lower) / (2 * span), -upper, upper);
        const Vec3 line = (goal - shoulder.Position()) / span, out = shoulder.Parent()->Rotation() * arm.elbowOut;
        // Keeps only the part of `out` square to the line, so the bend does not alter the distance
        // along it.
        const Vec3 aside = Direction(out - line * glm::dot(out, line));
        Aim(shoulder, elbow,
            shoulder.Position() + line * along + aside * std::sqrt(std::max(0.f, upper * upper - along * along)));
        Aim(elbow, wrist, goal);
    }
    // Comes last, since aiming the shoulder and elbow has swung the wrist with them.
    wrist.SetRotation(rotation);
}

void Watch(std::span<const Ref<Node>> joints, const Gaze& gaze, const LookTarget& look) {
    if (!look.target || !joints[gaze.eyes]) return;
    Node &body = *joints[gaze.body], &head = *joints[gaze.head], &eyes = *joints[gaze.eyes];

    const Quat stance = body.Parent()->Rotation();
    const Vec3 sight = glm::conjugate(stance) * (look.target->Position() - eyes.Position());
    const float yaw = glm::degrees(std::atan2(sight.x, sight.z));
    const float pitch = glm::degrees(std::atan2(-sight.y, glm::length(Flat(sight))));

    // Letting go of what passes behind keeps the head from snapping across to the other shoulder.
    constexpr float lettingGoDegrees = 50, fadingShareOfRange = 0.3f, eyeDegrees = 4;
    // A clamp of 0.6 gives 72 degrees to either side. Interest then fades from there to nothing at
    // 122.
    const float limit = 180 * (1 - Clamp01(look.clamp));
    // Full up to 70% of the range and gone at its end: with a range of 10, a target at 8.5 gives
    // 0.5. An infinite range always gives 1.
    const float inRange = Clamp01((1 - glm::length(sight) / look.range) / fadingShareOfRange);
    const float inView = 1 - InverseLerp(limit, limit + lettingGoDegrees, std::abs(yaw));
    const float weight = look.weight * Eased(Ease::InOutSine, inRange * inView);
    if (weight <= 0) return;

    const Quat facing = stance * Euler({std::clamp(pitch, -limit, limit), std::clamp(yaw, -limit, limit), 0});
    Face(body, facing, weight * look.body);
    Face(head, facing, weight * look.head);
    // Measured after body and head have turned, so the eyes only make up what is left. With 20
    // degrees left their share is 4 / 20, before the weights; with 4 or less it is whole.
    const float degreesLeft = glm::degrees(std::acos(Clamp01(glm::dot(eyes.Forward(), facing * axis::forward))));
    Face(eyes, facing, weight * look.eyes * eyeDegrees / std::max(degreesLeft, eyeDegrees));
}

}  // namespace forecourt
