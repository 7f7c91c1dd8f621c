/*
 * Looks up a controller's states by name, the first match winning, and finds its longest clip,
 * which is 0 when there are no states.
 */
#include "engine/animation/AnimatorController.h"

namespace forecourt {

const AnimatorController::State* AnimatorController::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? nullptr : &*found;
}

float AnimatorController::LongestClipSeconds() const {
    float longest = 0;
    for (const State& state : states) longest = std::max(longest, state.clip.seconds);
    return longest;
}

}  // namespace forecourt
