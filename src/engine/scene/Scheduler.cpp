/*
 * Holds routines and delayed calls as jobs in one list and resumes or calls them when their wait
 * is over. A routine runs at once when it is started, up to its first wait, while a delayed call
 * only enters the list. Stopping a job merely makes `IsAlive` false: both run passes then skip it,
 * and `Sweep` is what takes it out, so positions hold during a pass.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"

namespace forecourt {

using detail::JobState;

void JobState::WaitFor(Wait what, float seconds) {
    // Frame times are floats: without the allowance, sixty sixtieths of a second could fall short of one.
    constexpr double allowance = 1e-5;
    wait = what;
    dueTime = (what == Wait::RealTime ? Time::RealNow() : Time::Now()) + seconds - allowance;
    sinceFrame = Time::Frame();
}

bool JobState::IsDue() const {
    // A job is not due in the frame in which its wait was set, so a wait of zero seconds lasts
    // until the next frame.
    if (sinceFrame == Time::Frame()) return false;
    switch (wait) {
        case Wait::GameTime: return Time::Now() >= dueTime;
        case Wait::RealTime: return Time::RealNow() >= dueTime;
        case Wait::Condition: return condition();
        case Wait::EndOfFrame: return false;
    }
}

bool JobState::IsAlive() const {
    if (isStopped || !owner || owner->IsDestroyed()) return false;
    // Routines and delayed calls are checked against separate counters, so an owner can end one
    // kind without touching the other.
    return generation == (innermost ? owner->routineGeneration : owner->callGeneration);
}

namespace {

void Run(JobState& job) {
    if (job.innermost) return job.innermost.resume();
    // Marked before the call, so that the job counts as ended even while its call runs and cannot
    // run twice.
    job.isStopped = true;
    job.call();
}

}  // namespace

std::shared_ptr<JobState> Scheduler::Add(Behaviour& owner, unsigned generation) {
    auto job = jobs.emplace_back(std::make_shared<JobState>());
    job->owner = owner;
    job->generation = generation;
    return job;
}

Job Scheduler::Start(Behaviour& owner, Routine routine) {
    const auto job = Add(owner, owner.routineGeneration);
    job->innermost = routine.handle;
    job->innermost.promise().job = job.get();
    job->routine = std::move(routine);
    Run(*job);
    return Job(job);
}

Job Scheduler::Delay(Behaviour& owner, JobState::Wait clock, float seconds, std::function<void()> call) {
    const auto job = Add(owner, owner.callGeneration);
    job->call = std::move(call);
    job->WaitFor(clock, seconds);
    return Job(job);
}

void Scheduler::RunDue() {
    // The count is taken first, so jobs started during this pass wait for a later one. Indexing
    // stays valid when the list grows.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i)
        if (jobs[i]->IsAlive() && jobs[i]->IsDue()) Run(*jobs[i]);
}

void Scheduler::RunEndOfFrame() {
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i)
        if (jobs[i]->wait == JobState::Wait::EndOfFrame && jobs[i]->IsAlive()) Run(*jobs[i]);
}

void Scheduler::Sweep() {
    // A dying routine's locals may start other jobs, so the list is put in order before any of them dies.
    std::vector<std::shared_ptr<JobState>> ended;
    // Moving leaves null in the list, which is then erased in one go; the survivors keep their
    // order.
    for (auto& job : jobs)
        if (!job->IsAlive()) ended.push_back(std::move(job));
    if (!ended.empty()) std::erase(jobs, nullptr);
}

}  // namespace forecourt
