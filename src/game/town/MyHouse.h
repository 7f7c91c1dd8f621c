#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class DecorationArea;
class HouseGarage;

/// The house that the player can buy.
class MyHouse final : public Behaviour, public IInteractable {
public:
    MyHouse() : IInteractable(InteractID::Enter) {}

    float buyPrice = 60'000;
    /// There while it is for sale.
    Ref<Node> buySign, fakeDoor;
    /// There once it is owned.
    Ref<Node> realDoor, bed;
    /// Frames the house while it is on offer.
    Ref<Node> buyCam;
    /// Its rooms to furnish, locked until it is owned.
    Ref<DecorationArea> decorationArea;
    /// Where the car that comes with it waits.
    Ref<HouseGarage> garage;

    void OnInteract() override;
    /// Says whether it was bought.
    bool Buy();
    void SetBuy(bool owned);
    void ExitArea();
};

}  // namespace forecourt
