#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class TruckLifterControl;

/// A lever at the side of the carrier truck that lets one deck's ramp down, and raises it again.
class LifterControlSwitcher final : public Behaviour, public IInteractable {
public:
    LifterControlSwitcher() : IInteractable(InteractID::trucklift) {}

    /// Which deck it works.
    bool isLowerLifter = true;
    Ref<TruckLifterControl> truckLifterControl;
    /// Where it last sent each ramp.
    bool isUpperFloorDown = false, isLowerFloorDown = false;

    bool IsInteractable() const override { return true; }
    void OnInteract() override;
    void UpperFloorControl();
    void LowerFloorControl();

private:
    void OnEnable() override;
};

}  // namespace forecourt
