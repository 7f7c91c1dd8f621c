#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// The carport's trigger on the first day: a car driven under it offers the button to get out, and the first car's
/// guide fades once it is parked there and comes back if it is driven off.
class ParkingScript final : public Behaviour {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ShowExitButton(Collider& other, bool shown) const;
    static bool IsTheFirstCar(const Collider& other);
};

}  // namespace forecourt
