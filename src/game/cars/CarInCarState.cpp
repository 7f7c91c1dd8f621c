/*
 * Seats the player: the car becomes the manager's driven car, its controls are enabled, the
 * walking player is switched off and the driving panel opens. CarInputController::ExitCar undoes
 * much of this when the player gets out.
 */
#include "game/cars/CarInCarState.h"

#include "engine/scene/Node.h"
#include "game/cars/CarInputController.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarTuning.h"
#include "game/core/EventManager.h"
#include "game/core/SettingsManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIEvents.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

void CarInCarState::OnEnter() {
    if (CarManager* manager = CarManager::Instance()) manager->RegisterCar(car);
    if (car.carSettings) car.carSettings->EnterCar();
    if (VehicleController* controller = car.vehicleController) {
        controller->canControl = true;
        // The same setting makes ExitCar stop the engine; when it is off, neither step touches the
        // engine.
        if (SettingsManager::Instance().settings.exitCarToOffEngine) controller->StartEngine();
        const TutorialManager* tutorial = EventManager::Get().TutorialManager();
        controller->useDamage = !(tutorial && tutorial->isTutorial);
    }
    if (car.carTuning) car.carTuning->EnterCar();

    PlayerEvents& player = EventManager::PlayerEvents();
    player.MyTransform(car.GetNode());
    if (player.Player) player.Player->SetActive(false);
    EventManager::UIEvents().OpenDriveCarPanel(&car);
    // `inCar` turns true only after this delay, so it lags behind the state itself.
    car.After(seatedSeconds, [&car = car] { car.CarInput().OpenInCar(); });
    player.EnterCar(car);
}

}  // namespace forecourt
