#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;
class TowSlot;

/// The tow slots by the office: which of them the office has bought, which are free, and putting a car down on one.
class TowManager final : public Behaviour {
public:
    /// In the order that they are bought.
    std::vector<Ref<TowSlot>> towSlots;

    /// Opens the slots up to `id`, and closes the others; -1 closes them all.
    void UpdateSlots(int id);
    /// For each slot, whether a car can be towed there now.
    std::vector<bool> GetSlotState() const;
    /// Puts the car on that slot, if there is such a slot.
    void AddCar(Car& car, int slot);

private:
    void OnEnable() override;
};

}  // namespace forecourt
