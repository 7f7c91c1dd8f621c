/*
 * Turns cars entering and leaving the carport's trigger into tutorial steps and shows or hides the
 * button to get out. Both callbacks find the car among the collider's parents and work through the
 * shared TutorialManager; without one, neither the button nor the tutorial is touched.
 */
#include "game/office/ParkingScript.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/ui/TutorialManager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

void ParkingScript::OnTriggerEnter(Collider& other) {
    if (!other.GetNode().GetInParents<VehicleController>()) return;
    ShowExitButton(other, true);
    Log::Info("Player car trigger enter");
    TutorialManager* tutorial = EventManager::Get().TutorialManager();
    if (tutorial && tutorial->isTutorial && IsTheFirstCar(other)) tutorial->WaitForStopNavMesh();
}

void ParkingScript::OnTriggerExit(Collider& other) {
    ShowExitButton(other, false);
    TutorialManager* tutorial = EventManager::Get().TutorialManager();
    if (tutorial && tutorial->isTutorial && IsTheFirstCar(other)) tutorial->CarLeftCarport();
}

bool ParkingScript::IsTheFirstCar(const Collider& other) {
    const TutorialManager* tutorial = EventManager::Get().TutorialManager();
    const Car* car = other.GetNode().GetInParents<Car>();
    // The tutorial keeps its car as a node, so the nodes are compared by address.
    return tutorial && car && tutorial->mycar && &car->GetNode() == tutorial->mycar.Get();
}

void ParkingScript::ShowExitButton(Collider& other, bool shown) const {
    const TutorialManager* tutorial = EventManager::Get().TutorialManager();
    const Car* car = other.GetNode().GetInParents<Car>();
    // The limit on driven cars applies to showing alone: a car that leaves hides the button even
    // with nobody in it.
    if (!tutorial || !tutorial->exitCarBtn || !car) return;
    // Only the car being driven, not one parked there, pushed in or just left.
    if (shown && !car->carStates.inCar) return;
    // Outside the tutorial a car driving in hides the button too.
    tutorial->exitCarBtn->SetActive(shown && tutorial->isTutorial);
}

}  // namespace forecourt
