/*
 * Counts what the run holds now: nodes by walking the tree, routines by asking the scheduler, and
 * subscriptions from the running tally that rosters keep.
 */
#include "engine/scene/Census.h"

#include "engine/scene/Event.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace forecourt {
namespace {

std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

}  // namespace

Census Census::Take() {
    return {CountNodes(PerRun<World>().Root()), PerRun<Scheduler>().Count(), *PerRun<detail::SubscriptionTally>().live};
}

}  // namespace forecourt
