/*
 * Claims five days of rewards on the start screen, moving the wall clock on a day at a time, then
 * continues into the game to see the prize car. The car is first shown turning on a platform and
 * only later joins the office's list, so the test waits for each stage in turn. A restart at the
 * end shows that the car was saved.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/DailyCarPlateform.h"
#include "game/cars/DailyRewardManager.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using namespace std::chrono_literals;

// Counts cars by their node's name. With no office yet it answers 0, so it can be polled before
// there is one.
int Owned(std::string_view model) {
    const Office* office = EventManager::OfficeEvents().Office();
    return office ? static_cast<int>(std::ranges::count_if(
                        office->allCars, [&](const Ref<Car>& car) { return car && car->GetNode().name == model; }))
                  : 0;
}

}  // namespace

TEST(Play, DailyCar) {
    Robot player(SavedGame().Cash(1'000), Robot::AtStartScreen);
    player.Press("start");
    // A prize is waiting, so the calendar opens by itself.
    player.WaitUntil("the calendar", [&] { return player.Shows("day 1"); }, 5);
    for (int day = 1; day <= 5; ++day) {
        // Day 1 can be claimed at once. Each later day must first be refused, then offered after
        // the clock has moved on.
        if (day > 1) {
            EXPECT_FALSE(player.CanPress(fmt::format("day {}", day))) << "a day early";
            player.Press("close");
            player.SkipWallClock(24h);
            player.Wait(.5f);
            EXPECT_TRUE(player.Reads("Ready!"));
            player.Press("daily rewards");
        }
        player.Press(fmt::format("day {}", day));
    }
    player.Press("close");
    player.Wait(1.5f);
    // The last digit is left out, so any reading from 23:59:50 to 23:59:59 fits.
    EXPECT_TRUE(player.Reads("23:59:5")) << "the wait for day 6, on the menu's button";

    player.Press("continue");
    // Looks the manager up afresh on each call, and the wait below allows for there being none
    // yet.
    const auto manager = [] { return Scenes::Root().GetInChildren<DailyRewardManager>(); };
    player.WaitUntil("the prize car", [&] { return manager() && manager()->car; });
    const Node& car = manager()->car->GetNode();
    const Node& platform = *manager()->carPlateform[0];
    EXPECT_EQ(car.name, "Naklaram Senza");
    EXPECT_LT(glm::distance(car.Position(), platform.Position()), .1f);
    player.Wait(1);
    // The car must still be on show here, since the heading is read twice through a reference to
    // its node.
    ASSERT_TRUE(manager()->car);
    const float heading = car.EulerAngles().y;
    player.Wait(.5f);
    EXPECT_NE(car.EulerAngles().y, heading) << "it turns on show";
    EXPECT_TRUE(platform.Get<DailyCarPlateform>()->isRotate);

    player.WaitUntil("the car to be the player's", [] { return Owned("Naklaram Senza") == 1; }, 10);
    EXPECT_EQ(EventManager::OfficeEvents().Office()->allCars.back()->carData.buyPrice, 350'000);
    player.WaitForTown();
    // This comes to 4,000: the prize car has a buy price of 350,000, but nothing is charged for
    // it.
    EXPECT_EQ(player.Cash(), 1'000 + 500 + 1'000 + 1'500) << "the cash of the first days";

    player.RestartGame();
    EXPECT_EQ(Owned("Naklaram Senza"), 1);
}

}  // namespace forecourt
