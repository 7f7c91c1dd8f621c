/*
 * Plays the states of an `AnimatorController` on the joints below a node. Setting a parameter,
 * entering a state or reaching a clip's end raises `mayLeaveState`, and the next `Advance` then
 * looks for a transition to take. `Enter` puts the new state on top of `layers`, where it fades in
 * over the older ones until they are hidden and dropped. `PoseJoints` blends the layers and writes
 * the result relative to the rest pose taken in `OnWake`.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"

namespace forecourt {
namespace {

// Gives a default animator one state to enter, as `OnEnable` needs at least one.
const AnimatorController& Motionless() {
    static const AnimatorController controller{.states = {{"still"}}};
    return controller;
}

// A stream of its own for each run, so that choosing variants does not shift the numbers drawn
// elsewhere.
struct Variants {
    RandomStream random{0};
};

}  // namespace

Animator::Animator() : Animator(Motionless()) {}

void Animator::SetFloat(std::string_view number, float value) {
    // A parameter that was never set reads as 0, so setting it to 0 stores nothing and wakes no
    // transition.
    if (GetFloat(number) == value) return;
    parameters[std::string(number)] = value;
    mayLeaveState = true;
}

float Animator::GetFloat(std::string_view number) const {
    const auto found = parameters.find(number);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (IsLive())
        Enter(state, seconds);
    else
        startState = state;
}

std::string_view Animator::StateName() const { return layers.empty() ? std::string_view() : layers.back().state->name; }

void Animator::OnWake() {
    for (const std::string& name : controller->joints) {
        Node* joint = name == AnimatorController::ownNode ? &GetNode() : GetNode().Find(name);
        if (!joint) Log::Error("{} has no joint '{}' to animate", GetNode().Path(), name);
        // A missing joint keeps an empty slot, because `joints`, `rests` and the postures share
        // the controller's indices.
        joints.push_back(joint);
        rests.push_back(joint ? Rest{{joint->LocalPosition(), joint->LocalRotation()}, joint->LocalScale()} : Rest{});
    }
}

void Animator::OnEnable() {
    PerRun<AnimationPlayer>().Join(*this);
    hasAdvanced = false;
    if (!startState.empty()) Enter(startState, 0);
    // Also catches a start state that does not exist: `Enter` then logs it and adds no layer.
    if (layers.empty()) Enter(controller->states.at(0).name, 0);
    PoseJoints();
}

void Animator::OnDisable() {
    PerRun<AnimationPlayer>().Leave(*this);
    layers.clear();
    if (controller->forgetsWhenOff) parameters.clear();
    // Triggers are reset even when the other parameters are kept, so one fired before switching
    // off does not act on return.
    for (const Transition& transition : controller->transitions)
        for (const Condition& condition : transition.conditions)
            if (condition.test == Condition::Test::Fired) ResetTrigger(condition.parameter);
}

void Animator::Advance(float seconds) {
    // Comes before the check on time, so transitions are taken even at a speed of 0.
    if (mayLeaveState) TakeTransition();
    hasAdvanced = true;
    seconds *= speed;
    if (seconds <= 0 || layers.empty()) return;

    // The clip belongs to the controller's state, so the reference holds when a handler changes
    // `layers`. The times are copied because the loop below moves them on.
    const Clip& clip = layers.back().state->clip;
    const float from = layers.back().time, played = layers.back().played;
    const bool hadEnded = played > clip.seconds;
    // A finished clip with nothing left to fade has no more to show.
    if (hadEnded && !clip.loops && layers.size() == 1) return;

    const float step = clip.stride > 0 ? seconds * StridePace(clip, seconds) : seconds;
    for (Layer& layer : layers) {
        const Clip& own = layer.state->clip;
        // Only the newest layer keeps pace with the ground; those fading out run on plain time.
        const float ownStep = &layer == &layers.back() ? step : seconds;
        layer.secondsFaded += seconds;
        layer.played += ownStep;
        layer.time += ownStep;
        // `time` wraps or stops at the end, while `played` keeps growing and so tells whether the
        // clip has run through once.
        if (layer.time >= own.seconds) layer.time = own.loops ? std::fmod(layer.time, own.seconds) : own.seconds;
    }
    // The topmost layer that has fully faded in hides all those below it.
    for (std::size_t i = layers.size(); i-- > 1;)
        if (layers[i].Weight() == 1) {
            layers.erase(layers.begin(), layers.begin() + i);
            break;
        }

    isPoseStale = true;
    // Wakes transitions that wait for the end. With a clip of 1 s, .98 played and a step of .03,
    // the next `Advance` finds 1.01 and may leave.
    if (!hadEnded && played + step > clip.seconds) mayLeaveState = true;
    if (!clip.cues.empty() && (clip.loops || !hadEnded)) RaiseCues(clip, from, from + step);
}

float Animator::StridePace(const Clip& clip, float seconds) {
    // The limits keep a blocked walker from freezing in mid-step, and a teleported one from flailing.
    constexpr float slowest = 0.4f, fastest = 2.5f;
    const Vec3 position = GetNode().Position();
    const float metres = glm::length(Flat(position - std::exchange(lastPosition, position)));
    // The distance the clip would cover in this time. A stride of 1.4 m in 1 s gives .028 m for
    // .02 s; having moved .014 m, the figure plays at half pace.
    const float metresAtEase = clip.stride * GetNode().Scale().z * seconds / clip.seconds;
    return metresAtEase > 0 ? std::clamp(metres / metresAtEase, slowest, fastest) : 1;
}

// `to` is not wrapped, so a step over the seam reaches into the next lap: from .95 to 1.05 in a
// loop of 1 s, a cue at .02 is found at 1.02. Including `from` but not `to` keeps a cue on the
// border of two steps from sounding twice.
void Animator::RaiseCues(const Clip& clip, float from, float to) {
    const unsigned entry = statesEntered;
    const int laps = clip.loops ? static_cast<int>(to / clip.seconds) : 0;
    for (int lap = 0; lap <= laps; ++lap)
        for (const Clip::Cue& cue : clip.cues) {
            const float at = lap * clip.seconds + (clip.loops ? std::fmod(cue.seconds, clip.seconds) : cue.seconds);
            // A handler may have switched this off or sent it to another state.
            if (at >= from && at < to && IsLive() && entry == statesEntered) cues[cue.name]();
        }
}

void Animator::TakeTransition() {
    // Cleared first, because `Enter` raises it again to have the new state's own transitions
    // checked at the next `Advance`.
    mayLeaveState = false;
    // The first transition that is allowed wins, so their order in the controller is their
    // priority.
    const auto taken = std::ranges::find_if(controller->transitions, [this](auto& way) { return Allows(way); });
    if (taken == controller->transitions.end()) return;
    // Only the triggers of the transition taken are used up, and before `Enter`, whose `onEnter`
    // may fire them anew.
    for (const Condition& condition : taken->conditions)
        if (condition.test == Condition::Test::Fired) ResetTrigger(condition.parameter);
    // What was decided before it was ever seen needs no fade: a door that is loaded open does not swing.
    Enter(taken->to, hasAdvanced ? taken->fadeSeconds : 0);
}

bool Animator::Allows(const Transition& transition) const {
    const Layer& layer = layers.back();
    const std::string& here = layer.state->name;
    // A transition from any state does not lead back into the present one, which would restart it.
    if (transition.from == AnimatorController::anyState ? transition.to == here : transition.from != here) return false;
    // Without conditions it must wait for the end, or it would be taken at once.
    const bool waits = transition.waitsForEnd || transition.conditions.empty();
    if (waits && layer.played <= layer.state->clip.seconds) return false;
    return std::ranges::all_of(transition.conditions, [this](const Condition& condition) { return Holds(condition); });
}

bool Animator::Holds(const Condition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case Condition::Test::Equal: return value == condition.value;
        case Condition::Test::Above: return value > condition.value;
        case Condition::Test::Below: return value < condition.value;
        case Condition::Test::Unequal:
        case Condition::Test::Fired: return value != condition.value;
    }
    return false;
}

void Animator::Enter(std::string_view name, float fadeSeconds) {
    const State* state = controller->Find(name);
    if (!state) return Log::Error("{} has no animation state '{}'", GetNode().Path(), name);
    const Clip& clip = state->clip;
    // Without a fade the new state stands alone, as there is nothing to blend from.
    if (fadeSeconds <= 0) layers.clear();
    // `loopOffset` is a share of the clip: .25 starts a loop of 2 s at .5 s.
    layers.push_back({.state = state, .fadeSeconds = fadeSeconds, .time = clip.loops ? loopOffset * clip.seconds : 0});
    // Otherwise the way covered since the last striding clip would count as one step.
    if (clip.stride > 0) lastPosition = GetNode().Position();
    ++statesEntered;
    mayLeaveState = isPoseStale = true;
    // Comes last, since the handler may set parameters or enter another state.
    if (state->onEnter) state->onEnter(*this);
}

void Animator::PoseJoints() {
    Posture posture(controller->joints);
    for (const Layer& layer : layers) {
        const Clip& clip = layer.state->clip;
        Posture own(controller->joints);
        // A clip without length is posed as at its end.
        if (clip.pose) clip.pose(own, clip.seconds > 0 ? layer.time / clip.seconds : 1);
        if (&layer == &layers.front())
            posture = std::move(own);
        else
            posture.BlendTowards(own, Eased(Ease::InOutSine, layer.Weight()));
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (!joints[i]) continue;
        const auto& [rest, restScale] = rests[i];
        // Built from the rest pose, not the present one, so shifts and turns do not add up over
        // frames.
        joints[i]->SetLocalPose({rest.position + posture[i].shift, rest.rotation * posture[i].turn});
        joints[i]->SetLocalScale(restScale * posture[i].scale);
    }
    if (controller->gaze) Watch(joints, *controller->gaze, look);
    if (controller->leftArm) Reach(joints, *controller->leftArm, leftHand);
    if (controller->rightArm) Reach(joints, *controller->rightArm, rightHand);
    // A target that is taken away would leave its limb bent.
    isPoseStale = HasTargets();
    posedAt = Time::RealNow();
}

void RandomFloatForAnimator::operator()(Animator& animator) const {
    // Cut to a whole number, so that a test for equality can match: 2.7 becomes 2.
    animator.SetFloat(floatName, std::trunc(PerRun<Variants>().random.Range(min, max)));
}

}  // namespace forecourt
