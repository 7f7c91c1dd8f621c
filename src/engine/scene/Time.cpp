#include "engine/scene/Time.h"

#include <algorithm>

namespace forecourt {

Time::PauseHold Time::Pause() {
    PauseHold hold = Get().pauseHold.lock();
    if (!hold) Get().pauseHold = hold = std::make_shared<char>();
    return hold;
}

void Time::BeginFrame(float realSeconds) {
    // After a hitch the game slows down rather than leaping, and the fixed steps cannot fall ever further behind.
    constexpr float longestFrame = .2f;
    realDelta = realSeconds;
    delta = IsPaused() ? 0 : std::min(realSeconds, longestFrame) * scale;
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
