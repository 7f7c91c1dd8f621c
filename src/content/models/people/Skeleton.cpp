/*
 * Lays out the rest pose as a table of named bones, each with its parent, and places the palm
 * relative to its wrist.
 */
#include "content/models/people/Skeleton.h"

namespace forecourt::skeleton {

// The rows keep the order of Joint, since parents and poses name a bone by that number. The eyes
// sit at the very point of the lids, so squashing the lids squashes the eyes about their own
// middle.
std::array<Bone, jointCount> Bones() {
    return {{{"hips", hips, {0, hipHeight, 0}},
             {"chest", hips, {0, waistHeight, 0}},
             {"head", chest, {0, neckHeight, 0}},
             {"lids", head, {0, eyeHeight, 0}},
             {"eyes", lids, {0, eyeHeight, 0}},
             {"brows", head, {0, browHeight, 0}},
             {"mouth", head, {0, mouthHeight, 0}},
             {"left shoulder", chest, {-shouldersApart, shoulderHeight, 0}},
             {"left elbow", leftShoulder, {-shouldersApart, elbowHeight, 0}},
             {"left wrist", leftElbow, {-shouldersApart, wristHeight, 0}},
             {"left hip", hips, {-hipsApart, hipHeight, 0}},
             {"left knee", leftHip, {-hipsApart, kneeHeight, 0}},
             {"left ankle", leftKnee, {-hipsApart, ankleHeight, 0}},
             {"right shoulder", chest, {shouldersApart, shoulderHeight, 0}},
             {"right elbow", rightShoulder, {shouldersApart, elbowHeight, 0}},
             {"right wrist", rightElbow, {shouldersApart, wristHeight, 0}},
             {"right hip", hips, {hipsApart, hipHeight, 0}},
             {"right knee", rightHip, {hipsApart, kneeHeight, 0}},
             {"right ankle", rightKnee, {hipsApart, ankleHeight, 0}}}};
}

// On the right side this is 2.5 cm towards the body (-x) and 7 cm below the wrist, looking down
// with its up axis outwards. Mirror flips both x values for the left.
Pose Palm(const Side& side) {
    return {side.Mirror({-0.025f, -0.07f, 0}), LookRotation(axis::down, side.Mirror(axis::right))};
}

}  // namespace forecourt::skeleton
