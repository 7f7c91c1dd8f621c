/*
 * Computes body poses as pure functions of a phase that runs from 0 to 1 over a loop, with no
 * state kept between calls. A few base stances, such as Idle, Walk, Sit, Working and Dancing,
 * supply the whole body; Talking, Bidding and Carrying take a finished stance and lay a gesture
 * over it, and other moves overwrite single limbs. Waves run a whole number of times per loop, so
 * that the end meets the beginning without a jump. Sideways hand and foot positions count outward
 * on either side, which is why one value can serve both.
 */
#include "content/models/people/Moves.h"

#include "content/models/people/Skeleton.h"
#include "engine/math/Ease.h"

namespace forecourt::moves {
namespace {

using Hand = Stance::Hand;
using Foot = Stance::Foot;

constexpr Vec3 elbowWide{1, -0.4f, -0.3f}, elbowDown{0.4f, -1, 0};
constexpr Hand onHip{.at = {0.02f, -0.33f, 0.02f}, .twist = -10, .flex = -25, .elbowOut = elbowWide};
constexpr Hand onThigh{.at = {-0.06f, -0.35f, 0.21f}, .twist = -85, .flex = -15};
/// From a seat up to the hip joints of whoever sits on it.
constexpr float seatToHips = 0.085f;

/// Swings between -1 and 1, so many times in a loop.
float Wave(float phase, float times = 1, float lag = 0) { return std::sin(2 * pi * (phase * times - lag)); }

/// Rises to 1 after `from`, stays, and is back at 0 by `to`.
float During(float phase, float from, float to, float ramp = 0.1f) {
    // The nearer edge of the window decides. With from 0.35, to 0.85 and ramp 0.1, phase 0.4 gives
    // 0.05 / 0.1, which eases to 0.5, and phase 0.6 is clamped to 1. A window shorter than two
    // ramps never reaches 1.
    return Eased(Ease::InOutSine, Clamp01(std::min(phase - from, to - phase) / ramp));
}

Hand Mix(const Hand& from, const Hand& to, float share) {
    return {Lerp(from.at, to.at, share), Lerp(from.twist, to.twist, share), Lerp(from.flex, to.flex, share),
            Lerp(from.elbowOut, to.elbowOut, share)};
}

/// For loops of several seconds.
float Blinking(float phase) { return 1 - During(phase, 0.2f, 0.23f, 0.012f) - During(phase, 0.71f, 0.74f, 0.012f); }

Stance Talking(Stance stance, float phase) {
    // Two stretches of speech with a pause from 0.44 to 0.52. They do not overlap, so the sum
    // stays within 0 and 1.
    const float speech = During(phase, 0, 0.44f, 0.03f) + During(phase, 0.52f, 0.94f, 0.03f);
    // The two waves add up to 0.5 at most, so the mouth stays between 0, shut, and 1.
    stance.mouth = speech * (0.5f + 0.32f * Wave(phase, 21) + 0.18f * Wave(phase, 8));
    stance.brows = During(phase, 0.1f, 0.3f, 0.04f) + During(phase, 0.6f, 0.8f, 0.04f);
    stance.head += Vec3(3 * Wave(phase, 6), 4 * Wave(phase, 2), 3 * Wave(phase, 1));
    const Hand explaining{{0.05f + 0.05f * Wave(phase, 3), -0.24f + 0.04f * Wave(phase, 6), 0.26f}, 55, -15};
    stance.rightHand = Mix(stance.rightHand, explaining, During(phase, 0, 0.92f));
    stance.leftHand = Mix(stance.leftHand, explaining, During(phase, 0.48f, 0.9f));
    return stance;
}

Stance Bidding(Stance stance, float phase) {
    const float raised = During(phase, 0, 1, 0.25f);
    const Hand halfWay{{0.08f, -0.05f, 0.3f}, -50, 0, elbowDown}, high{{0.09f, 0.45f, 0.14f}, -85, 0, {1, -0.3f, 0.5f}};
    // The arm goes up in two stages, through halfWay in the first half of the rise and on to high
    // in the second. The shares run from 0 to 2 and from -1 to 1, so the staging depends on Lerp
    // holding them within 0 and 1.
    stance.rightHand = Mix(Mix(stance.rightHand, halfWay, raised * 2), high, raised * 2 - 1);
    stance.chest += Vec3(-4, 0, 5) * raised;
    stance.brows = raised;
    stance.mouth = 0.7f * During(phase, 0.25f, 0.6f);
    return stance;
}

Stance Carrying(Stance stance) {
    stance.leftHand = stance.rightHand = {.at = {0, -0.29f, 0.3f}, .twist = 20};
    // The chest takes the opposite of the hips' turn and roll, so a load in the hands does not
    // swing with the steps. At 6 degrees of hip turn in Walk the chest gets -6.
    stance.chest = {-5, -stance.hips.y, -stance.hips.z};
    stance.head = {6, 0, 0};
    return stance;
}

/// One foot through a stride that begins as its heel comes down. On the ground it moves back at the walker's speed.
Foot Step(float phase) {
    // `back` is where the foot has got to when it leaves the ground, which makes the swing start
    // exactly where the ground part ends. With more than half the loop on the ground, both feet
    // are briefly down at each change.
    constexpr float groundShare = 0.56f, front = 0.31f, back = front - stride * groundShare;
    constexpr float apart = 0.08f, lift = 0.06f, heelStrike = -18, toeOff = 42;
    // Wraps the phase, because Walk passes the right foot half a loop ahead: 0.8 becomes 1.3 and
    // then 0.3.
    phase -= std::floor(phase);
    if (phase < groundShare) {
        // The heel lands at -18, the foot is flat by 0.1, and from 0.28 the heel peels off, slowly
        // at first: at 0.42 a quarter of toeOff, 10.5 degrees.
        const float pitch = heelStrike * (1 - InverseLerp(0, 0.1f, phase)) +
                            toeOff * Eased(Ease::InQuad, InverseLerp(0.28f, groundShare, phase));
        return {{apart, 0, front - stride * phase}, pitch, 3};
    }
    // The swing ends at the front with the heelStrike pitch, which is what phase 0 starts with.
    // The sine lifts the foot and is 0 at both ends.
    const float swing = InverseLerp(groundShare, 1, phase), eased = Eased(Ease::InOutSine, swing);
    return {{apart, lift * std::sin(pi * swing), Lerp(back, front, eased)}, Lerp(toeOff, heelStrike, eased), 3};
}

Stance Working(float phase) {
    return {.hipsShift = {0.015f * Wave(phase), -0.04f, -0.03f},
            .leftFoot = {.at = {0.14f, 0, 0.12f}},
            .rightFoot = {.at = {0.15f, 0, -0.12f}, .toeOut = 20},
            .brows = -0.5f};
}

/// Four beats to a loop, the weight going from foot to foot.
Stance Dancing(float phase) {
    // Positive while the hips are to the right. The left heel then comes up, as the foot without
    // weight, and the right one on the other side. The bounce is lowest at the far points: at
    // phase 0.125 side is 1 and the hips are at -0.08.
    const float side = Wave(phase, 2);
    return {.hipsShift = {0.06f * side, -0.055f + 0.025f * Wave(phase, 4, 0.75f), 0},
            .hips = {0, 0, 6 * side},
            .chest = {0, 0, -10 * side},
            .head = {4 * Wave(phase, 4), 0, 7 * side},
            .leftFoot = {{0.16f, 0, 0}, 22 * Clamp01(side), 14},
            .rightFoot = {{0.16f, 0, 0}, 22 * Clamp01(-side), 14},
            .mouth = 0.55f,
            .brows = 0.6f};
}

}  // namespace

Stance Idle(float phase) {
    // Two breaths to one shift of weight. The head pitches against the chest, so breathing does
    // not make it nod.
    const float lean = Wave(phase), breath = Wave(phase, 2);
    Stance stance{.hipsShift = {0.018f * lean, -0.003f, 0},
                  .hips = {0, 2 * Wave(phase, 1, 0.2f), 1.5f * lean},
                  .chest = {breath, 0, -2.2f * lean},
                  .head = {-breath, 5 * Wave(phase, 1, 0.35f), lean},
                  .leftFoot = {.at = {0.105f, 0, 0.02f}},
                  .rightFoot = {.at = {0.105f, 0, -0.02f}, .toeOut = 12},
                  .eyes = Blinking(phase)};
    stance.leftHand.at.z += 0.012f * breath;
    stance.rightHand.at.z += 0.012f * Wave(phase, 2, 0.2f);
    return stance;
}

Stance HandsOnHips(float phase) {
    Stance stance = Idle(phase);
    stance.leftHand = stance.rightHand = onHip;
    stance.chest.x -= 3;
    // A tapping toe: the clamp keeps just the upward half of each wave, and the window limits the
    // tapping to the middle of the loop.
    stance.rightFoot.pitch = -9 * Clamp01(Wave(phase, 10)) * During(phase, 0.3f, 0.8f);
    return stance;
}

Stance LookAround(float phase) {
    Stance stance = Idle(phase);
    // 1 while he looks to one side, -1 to the other, and 0 in between. The chest takes 10 degrees
    // and the head 35 on top of it.
    const float turn = During(phase, 0.08f, 0.45f) - During(phase, 0.52f, 0.9f);
    stance.leftHand = stance.rightHand = {.at = {-0.08f, -0.43f, -0.16f}, .twist = -30, .elbowOut = elbowWide};
    stance.chest.y += 10 * turn;
    stance.head.y += 35 * turn;
    return stance;
}

Stance Walk(float phase) {
    // leftAhead is 1 at phase 0, as the left heel lands; onLeft peaks a quarter later, with the
    // weight over that foot. Both must keep step with Step.
    const float leftAhead = Wave(phase, 1, 0.75f), onLeft = Wave(phase);
    const auto swinging = [](float ahead) {
        // The hand rises only on its way forward, since the clamp removes the backward half: y is
        // -0.43 at ahead 1 but stays -0.475 at -1. Each arm swings against the leg of its own
        // side.
        return Hand{.at = {0.05f, -0.475f + 0.045f * ahead * Clamp01(ahead), 0.04f + 0.17f * ahead}};
    };
    return {.hipsShift = {-0.016f * onLeft, -0.03f - 0.018f * Wave(phase, 2, 0.8f), 0},
            .hips = {1, 6 * leftAhead, -2 * onLeft},
            .chest = {2, -11 * leftAhead, 2.5f * onLeft},
            .head = {-2, 5 * leftAhead, 0},
            .leftHand = swinging(-leftAhead),
            .rightHand = swinging(leftAhead),
            .leftFoot = Step(phase),
            .rightFoot = Step(phase + 0.5f)};
}

Stance Carry(float phase) { return Carrying(Idle(phase)); }

Stance CarryWalking(float phase) { return Carrying(Walk(phase)); }

Stance Talk(float phase) { return Talking(Idle(phase), phase); }

Stance Greet(float phase) {
    // A still base instead of a moving one: the gesture fades to nothing at both ends, so the move
    // begins and ends in the same stance.
    Stance stance = Idle(0);
    const float raised = During(phase, 0, 1, 0.22f), wave = Wave(phase, 4);
    stance.rightHand = Mix(stance.rightHand, {{0.2f + 0.06f * wave, 0.14f, 0.19f}, -70, 0, elbowDown}, raised);
    // Carries the hand forward in an arc, furthest at half height, while adding nothing at rest or
    // fully raised.
    stance.rightHand.at.z += 0.2f * std::sin(pi * raised);
    stance.head.z = -5 * raised;
    stance.mouth = 0.7f * raised;
    stance.brows = raised;
    return stance;
}

Stance Agree(float phase) {
    Stance stance = Idle(0);
    // Hand and head share the nod, so the handshake and the nodding keep time.
    const float keen = During(phase, 0, 1, 0.25f), nod = Wave(phase, 3);
    stance.rightHand = Mix(stance.rightHand, {.at = {-0.1f, -0.24f + 0.03f * nod, 0.38f}}, keen);
    stance.chest += Vec3(6, -8, 0) * keen;
    stance.head += Vec3(9 * nod, 8, 0) * keen;
    stance.mouth = stance.brows = keen;
    return stance;
}

Stance Refuse(float phase) {
    Stance stance = Idle(0);
    const float firm = During(phase, 0, 1, 0.25f), shake = Wave(phase, 3);
    // Both hands get the same mirrored position, so the shake moves them apart and together, not
    // side by side.
    stance.leftHand = stance.rightHand =
        Mix(stance.rightHand, {{0.03f + 0.04f * shake, -0.1f, 0.27f}, -80, -45, elbowDown}, firm);
    stance.chest.x -= 6 * firm;
    stance.head += Vec3(6, 20 * shake, 0) * firm;
    stance.brows = -firm;
    stance.eyes = 1 - 0.35f * firm;
    return stance;
}

Stance Bid(float phase) { return Bidding(Idle(0), phase); }

Stance Sit(float phase) {
    // A shift from standing hip height down to the seat, so a change of chairHeight moves the body
    // with it. The pitches of hips, chest and head cancel, -6 + 9 - 3, and the face stays level.
    return {.hipsShift = {0, chairHeight + seatToHips - skeleton::hipHeight, 0},
            .hips = {-6, 0, 0},
            .chest = {9 + Wave(phase, 2), 0, 0},
            .head = {-3, 12 * Wave(phase), 0},
            .leftHand = onThigh,
            .rightHand = onThigh,
            .leftFoot = {.at = {0.11f, 0, 0.44f}},
            .rightFoot = {.at = {0.11f, 0, 0.37f}},
            .eyes = Blinking(phase)};
}

Stance SitAndTalk(float phase) { return Talking(Sit(phase), phase); }

Stance SitAndBid(float phase) { return Bidding(Sit(0), phase); }

Stance SitOnGround(float phase) {
    // For the middle of the loop he lifts his head, from 4 to -18, raises his brows and holds out
    // the right hand; the left stays on the knee.
    const float asking = During(phase, 0.35f, 0.85f);
    const Hand onKnee{.at = {-0.02f, -0.09f, 0.42f}, .twist = -80, .flex = 30, .elbowOut = elbowDown};
    return {.hipsShift = {0, seatToHips + 0.02f - skeleton::hipHeight, 0},
            .hips = {-16, 0, 0},
            .chest = {22 + Wave(phase, 2), 0, 0},
            .head = {4 - 22 * asking, 0, 6 * asking},
            .leftHand = onKnee,
            .rightHand = Mix({{0, -0.22f, 0.33f}, -80}, {{0.02f, -0.1f, 0.42f}, 85, -10, elbowDown}, asking),
            .leftFoot = {.at = {0.15f, 0, 0.46f}, .toeOut = 12},
            .rightFoot = {{0.2f, 0, 0.78f}, -50, 16},
            .eyes = Blinking(phase),
            .brows = asking};
}

Stance Drive(float phase) {
    const Hand onWheel{.at = {-0.03f, -0.12f, 0.42f}, .elbowOut = elbowDown};
    const Foot onPedal{{0.12f, 0, 0.72f}, -35};
    // Leaning back by 18 is made up by chest and head, 6 + 12, so the driver looks straight ahead.
    return {.hipsShift = {0, carSeatHeight + seatToHips - skeleton::hipHeight, 0},
            .hips = {-18, 0, 0},
            .chest = {6 + Wave(phase, 2), 0, 0},
            .head = {12, 0, 0},
            .leftHand = onWheel,
            .rightHand = onWheel,
            .leftFoot = onPedal,
            .rightFoot = onPedal,
            .eyes = Blinking(phase)};
}

Stance Scrub(float phase) {
    Stance stance = Working(phase);
    stance.hips.x = 10;
    stance.chest = {14, -8 + 5 * Wave(phase, 3), 0};
    stance.leftHand = {{0.03f, -0.18f, 0.38f}, -80, -30, elbowWide};
    // The height runs a quarter turn behind the sideways motion, which makes the hand draw ovals,
    // three to a loop. The chest turns with the same wave.
    stance.rightHand = {{0.11f * Wave(phase, 3), -0.04f + 0.09f * Wave(phase, 3, 0.25f), 0.42f}, -80, -45, elbowDown};
    return stance;
}

Stance Spray(float phase) {
    Stance stance = Working(phase);
    stance.hips.y = 12 + 6 * Wave(phase);
    stance.chest = {5 + 3 * Wave(phase, 2), 14 * Wave(phase), 0};
    stance.head = {8, -12, 0};
    // A negative x reaches across the body, here to steady the lance held in the right hand.
    stance.leftHand = {.at = {-0.17f, -0.25f, 0.38f}, .twist = 50};
    stance.rightHand = {.at = {-0.06f, -0.29f, 0.23f}};
    return stance;
}

Stance WorkOverhead(float phase) {
    Stance stance = Working(phase);
    const float pull = Wave(phase, 4);
    stance.chest = {-8, 3 * pull, 0};
    stance.head = {-26, 0, 4};
    stance.leftHand = {{-0.03f, 0.33f, 0.3f}, -60, -20, elbowDown};
    // Arm and wrist turn on one wave, like working a spanner: the twist goes from -45 to 5 as the
    // hand moves outward.
    stance.rightHand = {{0.02f + 0.06f * pull, 0.25f, 0.3f - 0.04f * pull}, -20 + 25 * pull, 0, elbowDown};
    return stance;
}

Stance HoldFlag(float phase) {
    Stance stance = Idle(phase);
    stance.leftHand = onHip;
    stance.rightHand = {{0.17f + 0.015f * Wave(phase, 3), 0.4f, 0.12f}, -20, 0, {1, -0.4f, 0.3f}};
    return stance;
}

Stance WaveFlag(float phase) {
    const float sweep = Wave(phase);
    return {.hipsShift = {-0.04f * sweep, -0.03f, 0},
            .chest = {0, 8 * sweep, -9 * sweep},
            .head = {-4, 0, 5 * sweep},
            .leftHand = onHip,
            .rightHand = {{0.19f + 0.2f * sweep, 0.32f - 0.12f * sweep, 0.17f + 0.07f * Wave(phase, 2)},
                          -20,
                          -30 * Wave(phase, 1, 0.12f),
                          {0.6f, -0.8f, 0.3f}},
            .leftFoot = {.at = {0.16f, 0, 0}},
            .rightFoot = {.at = {0.16f, 0, 0}},
            .mouth = 0.9f,
            .brows = 1};
}

Stance Sway(float phase) {
    Stance stance = Dancing(phase);
    const auto pumping = [](float beat) { return Hand{.at = {0.06f + 0.05f * beat, -0.2f + 0.08f * beat, 0.24f}}; };
    stance.leftHand = pumping(-Wave(phase, 2));
    stance.rightHand = pumping(Wave(phase, 2));
    return stance;
}

Stance Twist(float phase) {
    Stance stance = Dancing(phase);
    const float twist = Wave(phase, 4);
    // From here on all but the mouth and brows of Dancing is replaced.
    stance.hipsShift = {0, -0.11f + 0.06f * Wave(phase), -0.03f};
    // Hips, chest and head turn by 24, -40 and 16 times twist, which adds up to 0: the body winds
    // while the face stays forward.
    stance.hips = {8, 24 * twist, 0};
    stance.chest = {2, -40 * twist, 0};
    stance.head = {-8, 16 * twist, 0};
    stance.leftHand = stance.rightHand = {{0.13f, -0.17f, 0.25f}, -60, 0, elbowWide};
    // toeOut is mirrored, so opposite signs swivel both feet the same way.
    stance.leftFoot = {{0.13f, 0, 0.04f}, 10, 8 - 20 * twist};
    stance.rightFoot = {{0.13f, 0, -0.04f}, 10, 8 + 20 * twist};
    return stance;
}

Stance Disco(float phase) {
    Stance stance = Dancing(phase);
    // Turns the wave into a share from 0 to 1 that moves the hand from the far hip to high
    // outside, with the head following it.
    const float high = 0.5f + 0.5f * Wave(phase, 2);
    stance.leftHand = onHip;
    stance.rightHand =
        Mix({{-0.2f, -0.3f, 0.26f}, -40, 0, elbowWide}, {{0.27f, 0.41f, 0.12f}, -60, 0, elbowWide}, high);
    stance.head += Vec3(10 - 24 * high, 24 * high - 8, 0);
    return stance;
}

Stance Cheer(float phase) {
    Stance stance = Dancing(phase);
    const auto raised = [](float out) { return Hand{{0.13f + 0.13f * out, 0.41f, 0.1f}, -80, 0, {1, -0.3f, 0.4f}}; };
    // Opposite signs on mirrored positions lean both arms the same way, slightly behind the hips.
    stance.leftHand = raised(-Wave(phase, 2, 0.08f));
    stance.rightHand = raised(Wave(phase, 2, 0.08f));
    stance.mouth = 1;
    return stance;
}

}  // namespace forecourt::moves
