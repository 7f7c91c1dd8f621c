/*
 * Plays the town's small touches one at a time, each test in a game of its own: the seller's price
 * board and buying tips, the porch lamp, the sunflowers and ducks, the lit car buttons and the
 * repair bay door. Each puts the player near the thing, acts through the robot as a player would,
 * and then reads the scene's nodes or components. Waits stand between act and check because the
 * game needs time to respond.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Preferences.h"
#include "game/cars/BuyCarSpawner.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarDoorController.h"
#include "game/cars/CarSettings.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/ui/UI_Manager.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

TEST(Play, ThePriceBoardBeforeAnOfferedCarCallsItsSeller) {
    Robot player(SavedGame().Cash(60'000).Clock(9).At(plan::origin + Vec3(0, 0, plan::northRoad)));
    auto& spawner = *player.Root().At("street seller spawner").Get<BuyCarSpawner>();
    // The list may be empty or its first entry null until a seller has come, and both are ruled
    // out here before the entry is dereferenced below.
    player.WaitUntil("a seller is out", [&] { return !spawner.cars.empty() && spawner.cars.front(); }, 40);
    const Node& seller = *spawner.cars.front()->carSettings->carSeller;
    const Node& board = seller.At("price board");
    ASSERT_TRUE(board.IsActive());

    player.WalkToAndUse(board);
    player.WaitUntil("the seller names the price", [&] { return player.CanPress("buy"); }, 10);
    EXPECT_TRUE(seller.Get<CarBuyingArea>()->isTalking);
}

TEST(Play, TheFirstTalkWithASellerComesWithTipsThatAPressTurnsOver) {
    Robot player(SavedGame().Cash(60'000).Clock(9).At(plan::origin + Vec3(0, 0, plan::northRoad)));
    auto& spawner = *player.Root().At("street seller spawner").Get<BuyCarSpawner>();
    player.WaitUntil("a seller is out", [&] { return !spawner.cars.empty() && spawner.cars.front(); }, 40);
    const Node& seller = *spawner.cars.front()->carSettings->carSeller;
    player.WalkToAndUse(seller);
    player.WaitUntil("the seller names the price", [&] { return player.CanPress("buy"); }, 10);
    // The tips come one after another: each must show before the press and be gone after it, so a
    // press that skipped or kept a tip would fail on this turn or the next.
    for (const char* tip : {"buy tip 1", "buy tip 2", "buy tip 3"}) {
        EXPECT_TRUE(player.Shows(tip));
        // A bare mouse press, aimed at no button. It could also reach the dialogue under the tips,
        // which is why the buy button is checked again after the loop.
        player.Tap("<Mouse>/leftButton");
        EXPECT_FALSE(player.Shows(tip));
    }
    EXPECT_FALSE(player.Shows("buy tips"));
    // The preference remembers that the tips were read, and the second talk below shows none.
    EXPECT_EQ(Preferences::GetInt("BuyTips"), 1);
    EXPECT_TRUE(player.CanPress("buy")) << "the tips took nothing from the dialogue";

    player.Back();
    player.WaitUntil("the talk is over", [&] { return !player.Shows("buy dialogue"); }, 5);
    player.WalkToAndUse(seller);
    player.WaitUntil("the seller again", [&] { return player.CanPress("buy"); }, 10);
    EXPECT_FALSE(player.Shows("buy tip 1")) << "read once, they do not come back";
}

TEST(Play, TheContainerHomesPorchLampGlowsOnlyAtNight) {
    // A new game is started for each hour, so the lamp is seen as it is set up at noon and at 21,
    // not as it changes over.
    for (const auto& [hour, glows] : {std::pair{12, false}, {21, true}}) {
        Robot player(SavedGame().Clock(hour).At(plan::origin + plan::container.ToTown({2, 0, -4})));
        player.Wait(1);
        const Color glass = player.Root().Find("porch lamp glass")->Get<MeshRenderer>()->GetMaterial().emission;
        // The three channels are added up, and a sum over 1 counts as glowing whatever the colour.
        EXPECT_EQ(glass.r + glass.g + glass.b > 1, glows) << hour;
    }
}

TEST(Play, TheGardensSunflowersFollowTheWalkerAndTheDucksPaddleRound) {
    const Vec3 bench = plan::origin + plan::gardens.ToTown({5, 0, -30});
    Robot player(SavedGame().Clock(11).At(bench));
    const Node& flower = player.Root().Find("gardens")->At("sunflower");
    const Node& ducks = player.Root().Find("gardens")->At("ducks");
    const Quat ducksAtFirst = ducks.Rotation();
    // The two spots lie on opposite sides of the bench, 8 apart, so a flower with a fixed heading
    // could not face both.
    for (const Vec3& step : {Vec3(-4, 0, 2), Vec3(4, 0, 2)}) {
        player.WalkTo(bench + step);
        player.Wait(.2f);
        const Vec3 facing = flower.Rotation() * axis::forward;
        // A dot product over .99 allows the flower to be about 8 degrees off the walker.
        EXPECT_GT(glm::dot(facing, Direction(UI_Manager::Instance()->player->Position() - flower.Position())), .99f)
            << step.x;
    }
    // The absolute value is needed because a quaternion and its negative are the same turn. Below
    // .999 means that the ducks have turned by more than about 5 degrees.
    EXPECT_LT(std::abs(glm::dot(ducks.Rotation(), ducksAtFirst)), .999f) << "the flock has moved on round the pond";
}

TEST(Play, ByTouchTheCarButtonsRingWhileTheEngineAndTheLightsAreOn) {
    const Vec3 aisle = plan::origin + plan::dealership.ToTown({-8, 0, -10});
    Robot player(SavedGame().Clock(21).OwnedCar("Honrda Viciv", aisle, plan::east).At(aisle + Vec3(-2, 0, 4)));
    player.hand = Robot::Hand::Finger;
    Car& car = *EventManager::OfficeEvents().Office()->allCars.front();
    player.GetInto(car);
    const VehicleController& controller = *car.vehicleController;
    // The ring is a child named lit under the button, so the path finds the ring and not the
    // button itself.
    const auto ringed = [&](std::string_view button) { return player.Shows(std::string(button) + "/lit"); };
    player.Wait(.5f);
    // Compared with the controller and not with true, so the test holds whether or not getting in
    // starts the engine.
    EXPECT_EQ(ringed("Car Start Stop Engine"), controller.engineRunning);
    // Copied before the press, since controller is a reference and its value changes with the car.
    const bool wereOn = controller.lowBeamHeadLightsOn;
    EXPECT_EQ(ringed("Car Low Beam Lights"), wereOn);
    player.Press("Car Low Beam Lights");
    player.Wait(.2f);
    EXPECT_NE(controller.lowBeamHeadLightsOn, wereOn);
    EXPECT_EQ(ringed("Car Low Beam Lights"), controller.lowBeamHeadLightsOn);
}

TEST(Play, TheRepairBayDoorRollsUpForACarAndDownBehindIt) {
    const auto workshops = [](Vec3 point) { return plan::origin + plan::workshops.ToTown(point); };
    Robot player(SavedGame().Clock(15).OwnedCar("Honrda Viciv", workshops({16, 0, -8})).At(workshops({8, 0, -4})));
    const Vec3 carAt = workshops({16, 0, -8});
    // The scene may hold several such doors, so the one nearest to the parked car is taken. There
    // must be at least one, as the pointer is dereferenced after the loop.
    const CarDoorController* nearest = nullptr;
    for (const CarDoorController* each : player.Root().GetAllInChildren<CarDoorController>())
        if (!nearest ||
            glm::distance(each->GetNode().Position(), carAt) < glm::distance(nearest->GetNode().Position(), carAt))
            nearest = each;
    const CarDoorController& door = *nearest;
    const Node& leaf = door.GetNode().At("leaf");
    // Gives the door time to roll up before the height of its leaf is read.
    player.Wait(1.5f);
    EXPECT_TRUE(door.isOpen) << "the car stands before it";
    EXPECT_GT(leaf.LocalPosition().y, 3);

    player.GetInto(*EventManager::OfficeEvents().Office()->allCars.front());
    // Out of the bay first and then along the row, which leaves the car about 20 from where it
    // stood.
    player.DriveThrough({workshops({16, 0, -4}), workshops({4, 0, -5}), workshops({-4, 0, -5})}, 12);
    player.StopCar();
    player.Wait(1.5f);
    EXPECT_FALSE(door.isOpen) << "the walker who got in at the wheel has gone with the car";
    EXPECT_LT(leaf.LocalPosition().y, .1f);
}

}  // namespace
}  // namespace forecourt
