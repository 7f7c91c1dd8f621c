#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Car;
class Node;

/// The yard's two reward cars: the one for the fifth rust car smashed, and the carrier truck once its videos are
/// watched. Each is made on its spot, shown for five seconds, then handed over and saved with its mark. It also shows
/// the smash counter of a player who has begun.
class JunkyardCarManager final : public Behaviour, public Single<JunkyardCarManager> {
public:
    static constexpr int carsToSmash = 5;
    static constexpr float showSeconds = 5;

    /// The preference set to 2 once the reward car has been handed over.
    std::string mySaveID = "JunkCar";
    Ref<Node> carSpawnPoint, carPlateform;
    Ref<Node> carrierTruckSpawnPoint, carrierTruckPlateform;
    Ref<Car> car, carrier;

    void SpawnJunkCar();
    void SpawnCarrierTruck();
    void OpenCase();
    void OpenCaseCarrierTruck();

private:
    void OnWake() override { BecomeInstance(); }
};

}  // namespace forecourt
