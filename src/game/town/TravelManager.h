#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/EventManager.h"

namespace forecourt {

/// Knows the town's bus stops.
class TravelManager final : public Behaviour {
public:
    /// In the order of their numbers.
    std::vector<Ref<FastTravelObj>> points;

private:
    void OnEnable() override {
        Provide(EventManager::TravelEvents().travelManager, [this] { return this; });
    }
};

}  // namespace forecourt
