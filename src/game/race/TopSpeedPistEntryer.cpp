/*
 * Checks the car in the bay when the player interacts, and either opens the top-speed panel for it
 * or shows why it cannot go.
 */
#include "game/race/TopSpeedPistEntryer.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarTrigger.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/Feedback.h"

namespace forecourt {
namespace {

constexpr float noticeSeconds = 2;

}  // namespace

void TopSpeedPistEntryer::OnInteract() {
    Car* car = carTrigger ? carTrigger->triggerCar.Get() : nullptr;
    if (!car) {
        Notify("topSpeed_noCar", noticeSeconds);
        rangeCar = nullptr;
    } else if (IsTutorial()) {
        EventManager::Get().NewNotification("Complete Tutorial First", noticeSeconds);
    } else if (car->IsCarrierTruck()) {
        EventManager::Get().NewNotification("Can't Tow, park cars only", noticeSeconds);
    } else {
        // Set before the panel opens, because TopSpeedSelectPanel::Init copies the car's record
        // from here.
        rangeCar = *car;
        EventManager::UIEvents().OpenTopSpeedPanel(this);
    }
    // Sent on every interaction, refused ones included.
    AdsManager::CustomEvent("Speed_test_truck_clk");
}

}  // namespace forecourt
