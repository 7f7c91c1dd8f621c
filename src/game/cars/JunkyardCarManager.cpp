/*
 * Hands out two reward cars, each once, and resumes a hand-over that a stopped game left undone.
 * Both follow the same path: Spawn makes the car on its platform, a timer of showSeconds runs, and
 * the matching OpenCase method hands it over and saves its mark. Preferences hold what was earned
 * and what was given, and the car's junkreward state tells whether one is still waiting.
 */
#include "game/cars/JunkyardCarManager.h"

#include <string>
#include <utility>

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarJunkRewardState.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
int JunkyardCarManager::SmashedCars() { return Preferences::GetInt(smashedKey); }

void JunkyardCarManager::ShowCounter(int smashed) {
    const UI_Manager* ui = UI_Manager::Instance();
    if (!ui || !ui->junkCarCounting) return;
    ui->junkCarCounting->SetActive(true);
    // The text counts down: after 2 of 5 cars smashed it shows 3.
    if (Label* text = ui->junkCarCounting->GetInChildren<Label>())
        text->SetText(Localization::Get("ui_junkcar_counting", carsToSmash - smashed));
}

void JunkyardCarManager::OnEnable() {
    Listen(EventManager::Get().OnGameLoadingDone, [this] { Start(OnGameLoaded()); });
}

Routine JunkyardCarManager::OnGameLoaded() {
    const int smashed = SmashedCars();
    // Nothing is shown at 0, before the player has begun, nor from 5 on, when no car is left to
    // smash.
    if (smashed > 0 && smashed < carsToSmash) ShowCounter(smashed);
    // The spawns wait until the saver has finished loading; a missing saver ends the wait at once.
    co_await Until{[] {
        const GameSaver* saver = EventManager::Get().GameSaver();
        return !saver || !saver->IsLoading();
    }};
    // Earned but not marked as given means that the game stopped between the spawn and the save,
    // so the car is made anew. The two rewards use different marks: 2 for this car, 1 for the
    // truck.
    if (smashed >= carsToSmash && Preferences::GetInt(mySaveID) != rewardCarGiven) SpawnJunkCar();
    if (Preferences::GetInt(truckUnlockKey) == 1 && Preferences::GetInt(truckGivenKey) != 1) SpawnCarrierTruck();
}

// Returns null when there is no spawn point or the template yields no car, and the callers then
// start no timer. The car is made at the point's world pose first and parented to the platform
// afterwards.
Car* JunkyardCarManager::Spawn(const CarData& entry, const Ref<Node>& point, const Ref<Node>& platform) const {
    if (!point) return nullptr;
    // The same derived record serves both the creation and the setup, so the two cannot differ.
    const CarData record = CarData::CreateSkinData(entry);
    Car* made = CarTemplates::Create(record, point->Position(), point->EulerAngles());
    if (!made) return nullptr;
    Log::Info("car_{}", made->GetNode().name);
    made->GetCarSetupController().SetupJunkYardRewardCar(record);
    if (platform) made->GetNode().SetParent(*platform);
    return made;
}

void JunkyardCarManager::SpawnJunkCar() {
    // One on show at a time: the mark is not yet set while it waits to be handed over.
    if (car && car->CurrentStateID() == Car::ID::junkreward) return;
    car = Spawn(CarsData::Get().GetJunkYardRewardCar(), carSpawnPoint, carPlateform);
    // The hand-over is timed from the spawn, so the mark stays unset for these five seconds and a
    // restart within them spawns the car again.
    if (car) After(showSeconds, [this] { OpenCase(); });
}

void JunkyardCarManager::SpawnCarrierTruck() {
    if (carrier && carrier->CurrentStateID() == Car::ID::junkreward) return;
    carrier = Spawn(CarsData::Get().GetCarrierTruckReward(), carrierTruckSpawnPoint, carrierTruckPlateform);
    if (carrier) After(showSeconds, [this] { OpenCaseCarrierTruck(); });
}

// The car and its mark reach the disk in one write, so a game that stops at any moment has given it once.

void JunkyardCarManager::OpenCase() {
    SetActive(carPlateform, true);
    // The mark is saved only if the state reports that the case was opened; otherwise the reward
    // still counts as owed at the next load.
    if (!car || !car->StateOf<CarJunkRewardState>(Car::ID::junkreward).OnOpenCase()) return;
    GameSaver::SaveWithMark(mySaveID, rewardCarGiven);
    AdsManager::CustomEvent("Bughhati_unlocked_successfully");
}

void JunkyardCarManager::OpenCaseCarrierTruck() {
    SetActive(carrierTruckPlateform, true);
    // As in OpenCase, a refused hand-over returns before the save and the event, leaving
    // truckGivenKey as it was.
    if (!carrier || !carrier->StateOf<CarJunkRewardState>(Car::ID::junkreward).OnOpenCaseCarrierTruck()) return;
    GameSaver::SaveWithMark(std::string(truckGivenKey), 1);
    AdsManager::CustomEvent("CarrierTruck_unlocked_successfully");
}

}  // namespace forecourt
