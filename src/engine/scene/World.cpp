/*
 * Runs behaviours' timed hooks from one list per hook, and frees destroyed nodes and behaviours in
 * batches. A behaviour with hooks first waits for `RunFirstFrames`, which marks it as started and
 * puts it in its tick lists; when enlisted again later it joins them directly. Each behaviour
 * remembers its slot in each list, so it can leave without a search. Leaving only blanks the slot,
 * which keeps a running `Tick` valid, and the next `Tick` of that list closes the gaps.
 */
#include "engine/scene/World.h"

#include "engine/scene/Scheduler.h"
#include "engine/system/PerRun.h"

namespace forecourt {

void World::Enlist(Behaviour& behaviour) {
    if (behaviour.started)
        JoinTicks(behaviour);
    else if (behaviour.hooks != 0)
        awaitingFirstFrame.push_back(behaviour);
}

void World::JoinTicks(Behaviour& behaviour) {
    if (behaviour.resting) return;
    for (std::size_t list = 0; list < ticks.size(); ++list) {
        // A slot of 0 or more means it is already in this list, so joining twice does not make it
        // tick twice.
        if (!behaviour.Uses(static_cast<Hook>(list)) || behaviour.tickSlots[list] >= 0) continue;
        behaviour.tickSlots[list] = static_cast<int>(ticks[list].members.size());
        ticks[list].members.push_back(&behaviour);
    }
}

void World::Discharge(Behaviour& behaviour) {
    for (std::size_t list = 0; list < ticks.size(); ++list) {
        const int slot = std::exchange(behaviour.tickSlots[list], -1);
        if (slot < 0) continue;
        ticks[list].members[slot] = nullptr;
        ticks[list].hasGaps = true;
    }
}

void World::RunFirstFrames() {
    // The size is read anew each time, so behaviours enlisted by a first-frame hook get theirs in
    // this same pass.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Behaviour* behaviour = awaitingFirstFrame[i];
        if (!behaviour || !behaviour->live || behaviour->started) continue;
        // Set before the hook, so that being enlisted again from within it leads to the tick lists
        // and not to a second first frame.
        behaviour->started = true;
        JoinTicks(*behaviour);
        behaviour->OnFirstFrame();
    }
    awaitingFirstFrame.clear();
}

void World::Tick(Hook hook) {
    constexpr std::array calls{&Behaviour::OnUpdate, &Behaviour::OnLateUpdate, &Behaviour::OnFixedStep};
    const auto list = static_cast<std::size_t>(hook);
    auto& [members, hasGaps] = ticks[list];
    if (std::exchange(hasGaps, false)) {
        std::erase(members, nullptr);
        // Slots must match the closed-up list: with the middle one of three gone, the last moves
        // from slot 2 to 1.
        for (int slot = 0; Behaviour * behaviour : members) behaviour->tickSlots[list] = slot++;
    }
    // Members that join during the pass are first called in the next one, and those that leave are
    // null by the time they are reached.
    for (std::size_t i = 0, count = members.size(); i < count; ++i)
        if (members[i]) (members[i]->*calls[list])();
}

void World::FreeDestroyed() {
    PerRun<Scheduler>().Sweep();
    // Destroy hooks may destroy more, which lands in the emptied lists and is handled in another
    // round.
    while (!doomedNodes.empty() || !doomedBehaviours.empty()) {
        const auto nodes = std::exchange(doomedNodes, {});
        const auto behaviours = std::exchange(doomedBehaviours, {});

        // Everyone says goodbye before anyone is freed, so destroy hooks can still reach each other.
        const auto dismiss = [](Behaviour& behaviour) {
            // Clearing the flag first means one goodbye each, even for a behaviour doomed both by
            // itself and with its node.
            if (std::exchange(behaviour.awake, false)) behaviour.OnDestroy();
        };
        for (Behaviour* behaviour : behaviours)
            if (behaviour) dismiss(*behaviour);
        for (Node* node : nodes)
            if (node)
                for (Behaviour* behaviour : node->AllBehaviours()) dismiss(*behaviour);
        // Jobs that ended during the hooks are freed while the owners their locals may point at
        // still exist.
        PerRun<Scheduler>().Sweep();

        for (Behaviour* behaviour : behaviours)
            if (behaviour)
                std::erase_if(behaviour->node->behaviours, [&](const auto& one) { return one.get() == behaviour; });
        for (Node* node : nodes)
            if (node) node->parent->Release(*node);
    }
}

}  // namespace forecourt
