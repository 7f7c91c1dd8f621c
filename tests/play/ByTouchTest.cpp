#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/player/InputManager.h"
#include "game/player/InputReader.h"
#include "game/player/PlayerInventory.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 OnTheLot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

const PlayerInventory& Inventory() { return *EventManager::PlayerEvents().Inventory(); }

bool Holds(int item) {
    return Inventory().currentItemID == item && Inventory().inventoryList[item]->IsActiveSelf() &&
           !Inventory().switchingItem;
}

Car& OnlyCar() { return *EventManager::OfficeEvents().Office()->allCars.front(); }

}  // namespace

TEST(Play, ByTouchOnFoot) {
    SavedGame game = SavedGame().Cash(5'000).Clock(11);
    CarSaveDatas dry = SavedGame::TidyCar("Honrda Viciv", OnTheLot({8, 0, -12}), 90);
    dry.fuelValue = 30;
    game.OwnedCar(dry).At(OnTheLot({8, 0, -7}));
    game.data.inventorySave.tabletCount = 1;
    Robot player(game);
    player.hand = Robot::Hand::Finger;
    Car& car = OnlyCar();

    // The prompt at a car shows no key: the on-screen button is the key, and tapping it leaves the device as it was.
    player.WalkTo(car.carSettings->carRightClickTrigger->Position(), 1.5f);
    player.LookAt(car.carSettings->carRightClickTrigger->Position());
    player.WaitUntil("the prompt", [&] { return player.Shows("prompt"); }, 3);
    EXPECT_FALSE(player.Shows("key"));
    EXPECT_FALSE(player.Shows("pad button"));
    player.Trigger("Player/Interact");
    EXPECT_EQ(PerRun<InputReader>().device, Device::Keyboard) << "a tap is no pad's button";

    // The car's radial menu, by finger.
    ASSERT_TRUE(player.Shows("item wheel"));
    player.Press("refuel");
    EXPECT_FLOAT_EQ(car.vehicleController->fuelTank, 100);

    // The tablet from the item wheel, and away again.
    player.Trigger("Player/OpenInventory");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Press("tablet");
    player.WaitUntil("the tablet in hand", [] { return Holds(PlayerInventory::TabletItem); });
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Tablet);
    player.Press("camera app");
    player.WaitUntil("the viewfinder", [&] { return player.Shows("shutter"); });
    player.Press("shutter");
    player.WaitUntil("the photo", [&] { return player.Shows("keep photo"); }, 2);
    player.Press("keep photo");
    player.Back();
    player.WaitUntil("the home page", [&] { return player.CanPress("put tablet away"); }, 3);
    player.Back();
    player.WaitUntil("empty hands", [] { return Holds(PlayerInventory::Empty); });
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);
}

}  // namespace forecourt
