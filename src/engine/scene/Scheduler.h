#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace forecourt {

class Behaviour;

struct detail::JobState {
    enum class Wait { GameTime, RealTime, EndOfFrame, Condition };

    void WaitFor(Wait what, float seconds = 0);
    bool IsDue() const;
    bool IsAlive() const;

    Ref<Behaviour> owner;
    /// The owner's count of stops when this began: the owner stops its jobs by counting on.
    unsigned generation = 0;
    bool isStopped = false;

    Routine routine;
    Routine::Handle innermost;
    std::function<void()> call;

    Wait wait = Wait::GameTime;
    double dueTime = 0;
    std::int64_t sinceFrame = 0;
    std::function<bool()> condition;
};

/// Runs every routine and delayed call, in the order they were started. Game code reaches it through `Behaviour`.
class Scheduler {
public:
    Job Start(Behaviour& owner, Routine routine);
    Job Delay(Behaviour& owner, detail::JobState::Wait clock, float seconds, std::function<void()> call);

    void RunDue();
    void RunEndOfFrame();
    /// Frees what has ended. It runs before owners are freed, since a routine's locals may still point at them.
    void Sweep();

    std::size_t Count() const { return jobs.size(); }

private:
    std::shared_ptr<detail::JobState> Add(Behaviour& owner, unsigned generation);

    std::vector<std::shared_ptr<detail::JobState>> jobs;
};

}  // namespace forecourt
