/*
 * Turns a behaviour's flags into calls of its hooks. Setters record what is wanted, and `Settle`
 * compares that with `live` and acts only on a difference, so repeated calls do no harm. Going
 * live or not also moves it on or off the world's lists and decides how long its subscriptions
 * last.
 */
#include "engine/scene/Behaviour.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {

void Behaviour::SetEnabled(bool on) {
    enabled = on;
    Settle();
}

void Behaviour::SetResting(bool on) {
    // The flag is stored even if it is not live or started yet; only the change to the world's
    // lists is skipped.
    if (std::exchange(resting, on) == on || !live || !started) return;
    World& world = PerRun<World>();
    if (on)
        world.Discharge(*this);
    else
        world.JoinTicks(*this);
}

void Behaviour::Destroy() {
    if (doomed) return;
    doomed = true;
    PerRun<World>().Doom(*this);
    // With `doomed` set, this runs the disable hook now if it was live.
    Settle();
}

Job Behaviour::Start(Routine routine) {
    if (doomed) return {};
    if (node->IsActive()) return PerRun<Scheduler>().Start(*this, std::move(routine));
    Log::Error("A routine cannot start on {}, which is switched off", node->Path());
    return {};
}

Job Behaviour::After(float seconds, std::function<void()> call) {
    return PerRun<Scheduler>().Delay(*this, detail::JobState::Wait::GameTime, seconds, std::move(call));
}

Job Behaviour::AfterReal(float seconds, std::function<void()> call) {
    return PerRun<Scheduler>().Delay(*this, detail::JobState::Wait::RealTime, seconds, std::move(call));
}

void Behaviour::Leave(const Channel& channel) {
    for (auto* subscriptions : {&whileEnabled, &whileAlive})
        std::erase_if(*subscriptions, [&](const Subscription& one) { return channel.Holds(one); });
}

void Behaviour::Keep(Subscription subscription) {
    if (!inEnableHook)
        whileAlive.push_back(std::move(subscription));
    else if (live)  // The hook may have switched its own node off again.
        whileEnabled.push_back(std::move(subscription));
}

void Behaviour::Wake() {
    if (awake || doomed || !node->IsActive()) return;
    // Set before the hook, so that a nested call returns at once.
    awake = true;
    OnWake();
}

void Behaviour::Settle() {
    const bool shouldLive = awake && enabled && !doomed && node->IsActive();
    if (live == shouldLive) return;
    // Set before the hooks, because a hook may switch the behaviour again: off within `OnEnable`
    // runs `OnDisable` before `OnEnable` has returned.
    live = shouldLive;
    if (live) {
        PerRun<World>().Enlist(*this);
        // Restores the former value rather than false, as an enable hook that switches off and on
        // again runs a second one inside the first.
        const bool outer = std::exchange(inEnableHook, true);
        OnEnable();
        inEnableHook = outer;
    } else {
        PerRun<World>().Discharge(*this);
        // Ends these before the hook, so none of them is left when `OnDisable` runs.
        whileEnabled.clear();
        OnDisable();
    }
}

}  // namespace forecourt
