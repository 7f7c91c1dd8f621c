/*
 * Declares a figure that the player can talk to and that the change of day moves among a set of
 * points.
 */
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/ITimeControl.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// The man who sits somewhere else each morning.
class Homeless final : public Behaviour, public IInteractable, public ITimeControl {
public:
    Homeless() : IInteractable(InteractID::Homeless) {}

    std::vector<Ref<Node>> points;

    void OnInteract() override;
    // Asks for the day alone, so `TimeControl` can move him without looking at the kind of call,
    // as the junkyard has to.
    Checks TimeChecks() const override { return {.CheckDay = true}; }
    void TimeControl(const DayInfo& info) override;

private:
    void OnFirstFrame() override;
};

}  // namespace forecourt
