#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"

namespace forecourt {

/// Marks a car put on show by a `SpawnCar` spot, and names it in the event its purchase sends.
class EnvSuperCar final : public Behaviour {
public:
    /// The middle of "Env_<name>_Car_Buy".
    std::string envCarEvent;
};

/// A fixed spot where one car of a given model stands on offer from the start, whatever the hour. Nothing closes it.
class SpawnCar final : public Behaviour {
public:
    CarData data;
    std::string envCarEvent;

private:
    void OnFirstFrame() override;
};

}  // namespace forecourt
