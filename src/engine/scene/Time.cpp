#include "engine/scene/Time.h"

#include <algorithm>

namespace forecourt {

void Time::BeginFrame(float realSeconds) {
    // After a hitch the game slows down rather than leaping, and the fixed steps cannot fall ever further behind.
    constexpr float longestFrame = .2f;
    realDelta = realSeconds;
    delta = std::min(realSeconds, longestFrame) * scale;
    realNow += realDelta;
    now += delta;
    unstepped += delta;
    ++frame;
}

bool Time::NextFixedStep() {
    inFixedStep = unstepped >= fixedStep;
    if (inFixedStep) unstepped -= fixedStep;
    return inFixedStep;
}

}  // namespace forecourt
