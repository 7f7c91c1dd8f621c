#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/Reach.h"

namespace forecourt {

class Animator;

/// A test of one of an animator's parameters. Write it with the functions of `when`.
struct Condition {
    enum class Test { Equal, Unequal, Above, Below, Fired };

    std::string parameter;
    Test test;
    float value = 0;
};

namespace when {
inline Condition On(std::string flag) { return {std::move(flag), Condition::Test::Unequal}; }
inline Condition Off(std::string flag) { return {std::move(flag), Condition::Test::Equal}; }
inline Condition Is(std::string number, float value) { return {std::move(number), Condition::Test::Equal, value}; }
inline Condition Above(std::string number, float value) { return {std::move(number), Condition::Test::Above, value}; }
inline Condition Below(std::string number, float value) { return {std::move(number), Condition::Test::Below, value}; }
/// A trigger stays set until a transition uses it up.
inline Condition Fired(std::string trigger) { return {std::move(trigger), Condition::Test::Fired}; }
}  // namespace when

/// What a kind of thing can do and when it does it. It never changes, so all of a kind share one:
///
///     static const AnimatorController door{
///         .joints = {"leaf"},
///         .states = {{"shut"}, {"open", Clip::Once({{"leaf", {{.turn = {0, 95, 0}}}}})}},
///         .transitions = {{"shut", "open", {when::On("open")}, 0.6f}, {"open", "shut", {when::Off("open")}, 0.6f}}};
struct AnimatorController {
    struct State {
        std::string name;
        Clip clip;
        std::function<void(Animator&)> onEnter;
    };
    struct Transition {
        /// With `anyState` it leads from every state but its own goal.
        std::string from, to;
        /// All must hold.
        std::vector<Condition> conditions;
        float fadeSeconds = 0.25f;
        /// Waits until the clip has played through once. A transition without conditions always does.
        bool waitsForEnd = false;
    };
    /// `Always` is for what the rules may feel: doors, ramps, camera rigs. `WhenSeen` is for figures: their joints
    /// move only in drawn frames, and less often far away, so nothing that decides the game may read them.
    enum class Posing { Always, WhenSeen };

    static constexpr const char* anyState = "*";
    /// The name by which clips move the animator's own node.
    static constexpr const char* ownNode = ".";

    /// The names of nodes below the animator.
    std::vector<std::string> joints;
    /// An animator begins in the first.
    std::vector<State> states;
    /// The first that holds is taken.
    std::vector<Transition> transitions;
    Posing posing = Posing::Always;
    /// Whether flags and numbers go back to zero when the animator is switched off. Triggers always do.
    bool forgetsWhenOff = false;

    std::optional<Arm> leftArm, rightArm;
    std::optional<Gaze> gaze;

    const State* Find(std::string_view state) const;
    float LongestClipSeconds() const;
};

}  // namespace forecourt
