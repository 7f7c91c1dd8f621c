/*
 * Puts together the one controller that all figures share: states with a clip each, the ways
 * between them, and the joints for arms and gaze. States and ways are tied by name alone, so a
 * state that is renamed must change in both lists and wherever a figure is started in it. The
 * order of the ways matters where several can hold at once. No way joins the standing, mechanic,
 * sitting, driving, flag and dancing groups, so the start state settles what a figure can do.
 */
#include "content/models/people/PersonController.h"

#include "content/models/people/Moves.h"
#include "content/models/people/Skeleton.h"
#include "engine/animation/Animator.h"

namespace forecourt {
namespace {

using namespace when;
using Transitions = std::vector<AnimatorController::Transition>;
using Names = std::initializer_list<const char*>;

// The clip keeps the function and asks it for a new stance at every phase, so a move must depend
// on its phase alone.
Clip Once(Stance (*move)(float), float seconds) {
    return {.seconds = seconds, .pose = [move](Posture& posture, float phase) { move(phase).ApplyTo(posture); }};
}

// `stride` is the ground covered by one loop, and 0 for a move on the spot. Walking covers 1.36 m
// in 0.95 s, about 1.43 m/s.
Clip Loop(Stance (*move)(float), float seconds, float stride = 0) {
    Clip clip = Once(move, seconds);
    clip.loops = true;
    clip.stride = stride;
    return clip;
}

// "mechanic" has the same clip as "hands on hips" but is a state of its own, so that the ways of
// the standing group do not apply to it and "Work" can lead overhead instead of to scrubbing.
std::vector<AnimatorController::State> States() {
    using namespace moves;
    constexpr float restSeconds = 7, strideSeconds = 0.95f, barSeconds = 2;
    return {{"idle", Loop(Idle, restSeconds), RandomFloatForAnimator{"Fidget", 0, 2}},
            {"hands on hips", Loop(HandsOnHips, restSeconds)},
            {"look around", Loop(LookAround, restSeconds)},
            {"walk", Loop(Walk, strideSeconds, stride)},
            {"carry", Loop(Carry, restSeconds)},
            {"carry walk", Loop(CarryWalking, strideSeconds, stride)},
            {"talk", Loop(Talk, 6)},
            {"greet", Once(Greet, 1.8f)},
            {"agree", Once(Agree, 1.5f)},
            {"refuse", Once(Refuse, 1.5f)},
            {"bid", Once(Bid, 1.5f)},
            {"scrub", Loop(Scrub, 2.2f)},
            {"spray", Loop(Spray, 3.5f)},
            {"mechanic", Loop(HandsOnHips, restSeconds)},
            {"work overhead", Loop(WorkOverhead, 2.6f)},
            {"sit", Loop(Sit, restSeconds)},
            {"sit talk", Loop(SitAndTalk, 6)},
            {"sit bid", Once(SitAndBid, 1.5f)},
            {"sit ground", Loop(SitOnGround, 9)},
            {"drive", Loop(Drive, restSeconds)},
            {"flag ready", Loop(HoldFlag, restSeconds)},
            {"flag wave", Loop(WaveFlag, 1)},
            {"dance 0", Loop(Sway, barSeconds)},
            {"dance 1", Loop(Twist, barSeconds)},
            {"dance 2", Loop(Disco, barSeconds)},
            {"dance 3", Loop(Cheer, barSeconds)}};
}

// Adds a way from each of `from`, except from `to` itself, so a whole group can be passed even
// when it contains the goal.
void Lead(Transitions& ways, Names from, const char* to, const std::vector<Condition>& conditions, float fade = 0.3f) {
    for (const std::string_view state : from)
        if (state != to) ways.push_back({std::string(state), to, conditions, fade});
}

void AddStanding(Transitions& ways) {
    const Names atEase{"idle", "hands on hips", "look around"};
    const Names attentive{"idle", "hands on hips", "look around", "talk"};
    const Names gestures{"greet", "agree", "refuse", "bid"};
    // Conditions in one list must all hold, so "Move" or "Walk" takes a way for each flag.
    // Stopping needs both off, in a single list: with "Move" off and "Walk" still on, the figure
    // walks on.
    for (const char* moving : {"Move", "Walk"}) {
        for (const Names& from : {attentive, gestures}) Lead(ways, from, "walk", {On(moving)}, 0.2f);
        Lead(ways, {"carry"}, "carry walk", {On(moving)}, 0.2f);
        Lead(ways, {"scrub", "spray"}, "walk", {On(moving)}, 0.2f);
    }
    Lead(ways, {"walk"}, "idle", {Off("Move"), Off("Walk")});
    Lead(ways, {"carry walk"}, "carry", {Off("Move"), Off("Walk")});
    // Somebody idle who gets "Move" and "Carry" together goes to "walk" first, by the earlier way,
    // and from there to "carry walk".
    Lead(ways, {"walk"}, "carry walk", {On("Carry")});
    Lead(ways, {"carry walk"}, "walk", {Off("Carry")});
    Lead(ways, attentive, "carry", {On("Carry")});
    Lead(ways, {"carry"}, "idle", {Off("Carry")});

    // The narrower way has to come before the plain one, which holds for every "WorkID": 1 sprays
    // and 0 scrubs. Nothing leads from one to the other, so a new "WorkID" counts only when work
    // is next begun from a standing state.
    Lead(ways, attentive, "spray", {On("Work"), Above("WorkID", 0)});
    Lead(ways, attentive, "scrub", {On("Work")});
    Lead(ways, {"scrub", "spray"}, "idle", {Off("Work")});

    Lead(ways, attentive, "greet", {Fired("Greet")});
    Lead(ways, attentive, "agree", {Fired("Agree")});
    Lead(ways, attentive, "refuse", {Fired("Refuse")});
    Lead(ways, attentive, "bid", {Fired("Bid")});
    // A gesture made while talking also ends in "idle"; if "Talk" is still on, the way below leads
    // back to talking.
    Lead(ways, gestures, "idle", {});
    Lead(ways, atEase, "talk", {On("Talk")});
    Lead(ways, {"talk"}, "idle", {Off("Talk")});

    constexpr float fidgetFade = 0.8f;
    // Without the wait, a "Fidget" of 0 would end "idle" at once instead of after its clip. Any
    // other draw falls through to "look around".
    ways.push_back({"idle", "hands on hips", {Is("Fidget", 0)}, fidgetFade, /*waitsForEnd=*/true});
    Lead(ways, {"idle"}, "look around", {}, fidgetFade);
    Lead(ways, {"hands on hips", "look around"}, "idle", {}, fidgetFade);
}

Transitions AllTransitions() {
    Transitions ways{{"mechanic", "work overhead", {On("Work")}, 0.5f},
                     {"work overhead", "mechanic", {Off("Work")}, 0.5f},
                     {"sit", "sit bid", {Fired("Bid")}},
                     {"sit talk", "sit bid", {Fired("Bid")}},
                     {"sit bid", "sit"},
                     {"sit", "sit talk", {On("Talk")}},
                     {"sit talk", "sit", {Off("Talk")}},
                     {"flag ready", "flag wave", {On("raceStart")}},
                     {"flag wave", "flag ready", {Off("raceStart")}}};
    // Each dance can change straight to any other. The last test is open upwards, so a combo of 5
    // still gives "dance 3".
    const Names dances{"dance 0", "dance 1", "dance 2", "dance 3"};
    Lead(ways, dances, "dance 0", {Is("combo", 0)});
    Lead(ways, dances, "dance 1", {Is("combo", 1)});
    Lead(ways, dances, "dance 2", {Is("combo", 2)});
    Lead(ways, dances, "dance 3", {Above("combo", 2)});
    AddStanding(ways);
    return ways;
}

// In the order of `Bones()`, because the arms and the gaze name their joints by index.
std::vector<std::string> JointNames() {
    std::vector<std::string> names;
    for (const skeleton::Bone& bone : skeleton::Bones()) names.push_back(bone.name);
    return names;
}

Arm ArmOn(const skeleton::Side& side) {
    return {side.shoulder, side.elbow, side.wrist, side.Mirror({0.5f, -0.8f, -0.5f}), skeleton::Palm(side)};
}

}  // namespace

// Built at the first call and kept until the program ends, so animators may hold on to the
// reference.
const AnimatorController& PersonController() {
    static const AnimatorController controller{.joints = JointNames(),
                                               .states = States(),
                                               .transitions = AllTransitions(),
                                               .posing = AnimatorController::Posing::WhenSeen,
                                               .leftArm = ArmOn(skeleton::left),
                                               .rightArm = ArmOn(skeleton::right),
                                               .gaze = Gaze{skeleton::chest, skeleton::head, skeleton::eyes}};
    return controller;
}

}  // namespace forecourt
