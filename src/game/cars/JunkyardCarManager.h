#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Car;
class Node;
struct CarData;

/// The yard's two reward cars: the one for the fifth rust car smashed, and the carrier truck once its videos are
/// watched. Each is made on its spot, shown for five seconds, then handed over and saved with its mark. It also shows
/// the smash counter of a player who has begun.
class JunkyardCarManager final : public Behaviour, public Single<JunkyardCarManager> {
public:
    static constexpr int carsToSmash = 5;
    static constexpr float showSeconds = 5;
    /// Rust cars smashed so far, up to `carsToSmash`.
    static constexpr std::string_view smashedKey = "totalBreakbaleCars";
    static constexpr int rewardCarGiven = 2;
    /// Set to 1 in the same write as the carrier truck's hand-over; `truckUnlockKey` says that it was earned.
    static constexpr std::string_view truckGivenKey = "CarrierTruckGiven", truckUnlockKey = "CarrierTruckUnlock";

    /// The preference set to 2 once the reward car has been handed over.
    std::string mySaveID = "JunkCar";
    Ref<Node> carSpawnPoint, carPlateform;
    Ref<Node> carrierTruckSpawnPoint, carrierTruckPlateform;
    Ref<Car> car, carrier;

    void SpawnJunkCar();
    void SpawnCarrierTruck();
    void OpenCase();
    void OpenCaseCarrierTruck();

    static int SmashedCars();
    /// The HUD's counter of the cars still to smash, after `smashed` of them.
    static void ShowCounter(int smashed);

private:
    void OnWake() override { BecomeInstance(); }
    void OnEnable() override;
    /// Shows the counter, and makes again a reward that was earned but not yet handed over when the game stopped, in
    /// sight once the town is shown.
    Routine OnGameLoaded();
    /// On its show platform, which turns it while it waits; the hand-over takes it off.
    Car* Spawn(const CarData& entry, const Ref<Node>& point, const Ref<Node>& platform) const;
};

}  // namespace forecourt
