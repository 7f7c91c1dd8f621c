#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;
class RepairArea;

/// The repair lifts together, which the car's own menu can put a car straight onto. A lift's index is its id there.
class RepairMainArea final : public Behaviour {
public:
    std::vector<Ref<RepairArea>> repairAreas;

    /// Sets the car on that lift's place, without sliding there.
    void AddCarToRepairArea(Car& car, int id);
    /// One flag a lift, in order: whether it is free.
    std::vector<bool> GetEmptyRepairArea() const;

private:
    void OnEnable() override;
};

}  // namespace forecourt
