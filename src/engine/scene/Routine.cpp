/*
 * Runs nested routines as one job, whose `innermost` is the coroutine to resume next. Awaiting a
 * routine moves it inwards and finishing moves it back to the caller; other awaits record on the
 * job what to wait for.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace forecourt {

using Promise = Routine::promise_type;
using Wait = detail::JobState::Wait;

std::coroutine_handle<> Promise::Descend::await_suspend(Handle outer) const {
    // A job stopped meanwhile never enters the inner routine; control goes back to whoever resumed
    // it.
    if (!outer.promise().job->IsAlive()) return std::noop_coroutine();
    inner.promise().job = outer.promise().job;
    inner.promise().caller = outer;
    return outer.promise().job->innermost = inner;
}

std::coroutine_handle<> Promise::Return::await_suspend(Handle finished) const noexcept {
    Promise& promise = finished.promise();
    if (promise.caller && promise.job->IsAlive()) return promise.job->innermost = promise.caller;
    // Reached when the outermost routine ends, or when the job was stopped before an inner one
    // finished.
    promise.job->isStopped = true;
    return std::noop_coroutine();
}

Promise::Pause Promise::await_transform(Seconds wait) {
    job->WaitFor(Wait::GameTime, wait.seconds);
    return {};
}

Promise::Pause Promise::await_transform(RealSeconds wait) {
    job->WaitFor(Wait::RealTime, wait.seconds);
    return {};
}

Promise::Pause Promise::await_transform(NextFrame) { return await_transform(RealSeconds{0}); }

Promise::Pause Promise::await_transform(EndOfFrame) {
    job->WaitFor(Wait::EndOfFrame);
    return {};
}

Promise::Pause Promise::await_transform(Until wait) {
    job->WaitFor(Wait::Condition);
    job->condition = std::move(wait.condition);
    // A condition that already holds skips the suspension; a stopped job suspends without asking
    // it.
    return {.isOver = job->IsAlive() && job->condition()};
}

bool Job::IsRunning() const {
    const auto job = state.lock();
    return job && job->IsAlive();
}

void Job::Stop() {
    if (const auto job = state.lock()) job->isStopped = true;
}

}  // namespace forecourt
