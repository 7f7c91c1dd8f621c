#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// The carport's trigger on the first day: a car driven under it offers the button to get out.
class ParkingScript final : public Behaviour {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ShowExitButton(Collider& other, bool shown) const;
};

}  // namespace forecourt
