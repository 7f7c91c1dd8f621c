#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class CarAreaBase;

/// The master of a workshop bay, whom the player talks to.
class AreaInteracter final : public Behaviour, public IInteractable {
public:
    AreaInteracter() : IInteractable(InteractID::Talk) {}

    Ref<CarAreaBase> area;

    void OnInteract() override;
};

}  // namespace forecourt
