#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Moves the joints below its node as its controller says: a person, a door, the hammer in the player's hand.
/// States and cues go on in game time whether or not anything is drawn. Switched on again, it begins anew.
class Animator final : public Behaviour {
public:
    /// Without a controller it only remembers its parameters.
    Animator();
    /// The controller must outlive it, and the joints must stand when it wakes.
    explicit Animator(const AnimatorController& controller) : controller(&controller) {}
    explicit Animator(AnimatorController&&) = delete;

    float speed = 1;
    /// How far through a looping clip it starts, 0 to 1, so that a crowd does not move in step.
    float loopOffset = 0;
    /// Where it begins, if not in the controller's first state.
    std::string startState;
    HandTarget leftHand, rightHand;
    LookTarget look;

    void SetBool(std::string_view flag, bool on) { SetFloat(flag, on); }
    void SetInteger(std::string_view number, int value) { SetFloat(number, static_cast<float>(value)); }
    void SetFloat(std::string_view number, float value);
    void SetTrigger(std::string_view trigger) { SetBool(trigger, true); }
    void ResetTrigger(std::string_view trigger) { SetBool(trigger, false); }
    bool GetBool(std::string_view flag) const { return GetFloat(flag) != 0; }
    int GetInteger(std::string_view number) const { return static_cast<int>(GetFloat(number)); }
    float GetFloat(std::string_view number) const;

    /// Starts a state from its beginning. While it is switched off, this sets `startState`.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    /// The state it is in or fading to; empty while it is switched off.
    std::string_view StateName() const;
    float LongestClipSeconds() const { return controller->LongestClipSeconds(); }

    /// Raised whenever the current state's clip passes a cue of that name.
    Event<>& OnCue(const std::string& cue) { return cues[cue]; }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationPlayer;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    /// A state that is playing, laid over the ones before it as it fades in.
    struct Layer {
        const State* state;
        float fadeSeconds = 0, secondsFaded = 0;
        /// In seconds of the clip. `time` wraps round or stops at the end; `played` goes on.
        float time = 0, played = 0;

        float Weight() const { return secondsFaded < fadeSeconds ? secondsFaded / fadeSeconds : 1; }
    };
    struct Rest {
        Pose pose;
        Vec3 scale;
    };

    void Advance(float seconds);
    float StridePace(const Clip& clip, float seconds);
    void RaiseCues(const Clip& clip, float from, float to);
    void TakeTransition();
    bool Allows(const Transition& transition) const;
    bool Holds(const Condition& condition) const;
    void Enter(std::string_view state, float fadeSeconds);
    void PoseJoints();
    bool HasTargets() const { return look.target || leftHand.target || rightHand.target; }

    const AnimatorController* controller;
    std::map<std::string, float, std::less<>> parameters;
    std::map<std::string, Event<>> cues;
    std::vector<Ref<Node>> joints;
    std::vector<Rest> rests;
    std::vector<Layer> layers;
    Vec3 lastPosition;
    unsigned statesEntered = 0;
    double posedAt = 0;
    /// Transitions are only looked at after something that they depend on has changed.
    bool mayLeaveState = false;
    bool hasAdvanced = false, isPoseStale = false;
};

/// For a state's `onEnter`: gives a parameter a whole number from `min` to `max`, to choose among variants.
struct RandomFloatForAnimator {
    std::string floatName;
    float min, max;

    void operator()(Animator& animator) const;
};

}  // namespace forecourt
