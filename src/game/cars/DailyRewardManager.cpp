#include "game/cars/DailyRewardManager.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarDailyRewardState.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"

namespace forecourt {

void DailyRewardManager::OnEnable() {
    // The office has its cars by then, the new one among them.
    Listen(EventManager::Get().OnGameLoadingDone, [this] {
        if (car) After(openCaseSeconds, [this] { OpenCase(); });
    });
}

void DailyRewardManager::OnFirstFrame() { SpawnDailyCar(); }

int DailyRewardManager::CarID() {
    const int stored = Preferences::GetInt("CarID");
    // The catalogue takes an index it does not have as the first, and so does the square.
    return stored >= 0 && stored < carCount ? stored : 0;
}

void DailyRewardManager::SpawnDailyCar() {
    if (Preferences::GetInt(mySaveID) != 1 || car) return;
    const CarsData& catalogue = CarsData::Get();
    if (catalogue.dailyRewardCars.empty()) return;
    const CarData record = CarData::CreateSkinData(catalogue.GetDailyCar());
    Node* spot = carSpawnPoint[CarID()].Get();
    if (!spot) return;
    Car* made = CarTemplates::Create(record, spot->Position(), spot->EulerAngles());
    if (!made) return;
    // It stands on the platform as a part of it, and turns with it until it is handed over.
    made->GetNode().SetParent(*spot);
    made->GetCarSetupController().SetupDailyRewardCar(record);
    car = *made;
}

void DailyRewardManager::OpenCase() {
    if (!car) return;
    GameSaver* saver = EventManager::Get().GameSaver();
    if (saver) {
        saver->SetWithNextSave(mySaveID, 0);
        saver->SetWithNextSave("CarID", -1);
    }
    const int id = CarID();
    // The hand-over saves the game, and the keys go with that save.
    if (!car->StateOf<CarDailyRewardState>(Car::ID::dailyreward).OnOpenCase()) {
        if (saver) {
            saver->ForgetNextSave(mySaveID);
            saver->ForgetNextSave("CarID");
        }
        return;
    }
    if (saver) saver->SaveGame();
    if (Node* platform = carPlateform[id].Get()) platform->SetActive(true);
}

}  // namespace forecourt
