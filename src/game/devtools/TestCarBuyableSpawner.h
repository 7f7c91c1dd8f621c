#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

struct CarData;

/// Puts cars of one model up for sale at some of its points, for trying the sellers out.
class TestCarBuyableSpawner final : public Behaviour {
public:
    const CarData* data = nullptr;
    std::vector<Ref<Node>> sp;
    /// The chance of a car at each point.
    float range = .5f;

    /// Clears the points, then fills each by chance.
    void Spawn();
};

}  // namespace forecourt
