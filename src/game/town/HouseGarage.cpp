/*
 * Sets the luxury car at its spawn point once the game has loaded, and hands it over with the
 * house. `HandOver` is reached from the purchase, or from loading a game whose house is owned but
 * whose car is not yet marked as given. `car` holds the waiting car between the two steps.
 */
#include "game/town/HouseGarage.h"

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarLuxuryState.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarsData.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSaver.h"

namespace forecourt {
namespace {

constexpr std::string_view givenKey = "LuxuryCar";

bool IsHouseOwned() {
    const GameManager* game = EventManager::Get().GameManager();
    return game && game->IsHouseBought();
}

}  // namespace

void HouseGarage::OnEnable() { Listen(EventManager::Get().OnGameLoadingDone, &HouseGarage::OnGameLoaded); }

void HouseGarage::OnGameLoaded() {
    const bool owned = IsHouseOwned();
    // A house owned at loading has its door up at once, with no swing to watch.
    if (owned) OpenDoor(0);
    // Given already: it is among the player's cars, wherever it was left.
    if (Preferences::GetInt(givenKey) == 1 || car || !carSpawnPoint) return;
    const std::vector<CarData*>& luxury = CarsData::Get().LuxuryCars;
    if (luxury.empty()) return;
    const CarData record = CarData::CreateLuxurySkinData(*luxury.front());
    Car* made = CarTemplates::Create(record, carSpawnPoint->Position(), carSpawnPoint->EulerAngles());
    if (!made) return;
    made->GetNode().SetParent(*carSpawnPoint);
    made->GetCarSetupController().SetupLuxuryCar(record);
    car = *made;
    if (owned) HandOver();
}

void HouseGarage::HandOver() {
    // With no car waiting, a call neither stores the mark nor saves.
    if (!car) return;
    GameSaver* saver = EventManager::Get().GameSaver();
    // The mark is set before the car changes hands and withdrawn if that fails, so a car that was
    // not handed over can still be given later.
    if (saver) saver->SetWithNextSave(std::string(givenKey), 1);
    if (!car->StateOf<CarLuxuryState>(Car::ID::Luxury).OnOpenCase()) {
        if (saver) saver->ForgetNextSave(givenKey);
        return;
    }
    // Letting go of the car makes a second call do nothing. After a failure it is kept, so another
    // call can try again.
    car = nullptr;
    OpenDoor(doorSeconds);
    AutoSaveSystem::SaveGame();
}

void HouseGarage::OpenDoor(float seconds) {
    if (!door) return;
    constexpr Vec3 up{90, 0, 0};
    // Zero or less sets the angle outright; 1.5 turns the door there over a second and a half.
    if (seconds <= 0)
        door->SetLocalEuler(up);
    else
        tween::LocalRotate(*door, Euler(up), seconds).With(Ease::InOutSine);
}

}  // namespace forecourt
