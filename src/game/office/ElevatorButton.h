#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class OfficeElevator;

/// A button on the car lift's post that sends its platforms up a floor, or down one.
class ElevatorButton final : public Behaviour, public IInteractable {
public:
    ElevatorButton() : IInteractable(InteractID::ElevatorUp) {}

    bool isUpButton = true;
    Ref<OfficeElevator> elevator;

    void OnInteract() override;
};

}  // namespace forecourt
