#pragma once

#include "game/cars/CarBaseHelper.h"

namespace forecourt {

/// Answers the radial menu of an owned car: its information, a tow slot by the office, a repair lift, or a full tank.
class CarCircleMenuController final : public CarBaseHelper {
public:
    /// The menu's entries, in the catalogue's order.
    enum Entry { Information = 0, FirstTowSlot = 1, LastTowSlot = 3, FirstLift = 4, LastLift = 5, Refuel = 6 };
    static constexpr double refuelPrice = 100;

    using CarBaseHelper::CarBaseHelper;

    /// The car's menu trigger was used: an owned car's menu opens with its locks brought up to date.
    void RightClick();
    /// What the menu calls with the entry chosen.
    void SelectMainCircleIndex(int id);
    /// The menu's choice comes here from now on; every owned car has it.
    void Bind();
    void Unbind();
    /// Locks each entry that cannot be chosen now.
    void UpdateLocks();

    /// A full tank costs `refuelPrice`: it is offered only to a player who can pay it, for a car that can take fuel.
    static bool IsRefuelLocked(bool canPay, float tank, float capacity);

private:
    bool IsRefuelLocked() const;
};

}  // namespace forecourt
