#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// The town's bus stops, by their travel point numbers.
enum class Stop { Office, Neighbourhood, CarMarket, GasStation, RedBar, Container };

/// A bus stop.
class FastTravelObj final : public Behaviour, public IInteractable {
public:
    FastTravelObj() : IInteractable(InteractID::Travel) {}

    /// Its travel point number.
    int id = 0;
    /// Where a traveller gets off.
    Ref<Node> travelPoint;

    void OnInteract() override;
};

}  // namespace forecourt
