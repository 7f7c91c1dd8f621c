#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;
class MyHouse;

/// The garage of the house for sale, where the luxury car waits behind a shut door and comes with the house. It is
/// the player's in the same save that stores "LuxuryCar" as 1; a house owned without that mark still gives it.
class HouseGarage final : public Behaviour {
public:
    static constexpr float doorSeconds = 1.5f;

    Ref<MyHouse> house;
    Ref<Node> carSpawnPoint;
    /// Hinged at the top of the opening, it swings up and in once the house is the player's.
    Ref<Node> door;
    Ref<Car> car;

    /// Gives the waiting car to the owner of the house, and saves.
    void HandOver();

private:
    void OnEnable() override;
    void OnGameLoaded();
    void OpenDoor(float seconds);
};

}  // namespace forecourt
