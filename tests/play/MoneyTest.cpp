/*
 * Plays the office computer's money side: a loan with five weeks of unpaid taxes, and a car
 * advertised for sale. The loan test sleeps from Monday to Monday, compares the debts that pile up
 * with the cash, then pays them and finds the bank open to a new loan. The sale test posts an ad
 * and restarts the game to see that it was saved.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "game/cars/Car.h"
#include "game/cars/CarSellableState.h"
#include "game/core/BankManager.h"
#include "game/core/EventManager.h"
#include "game/core/TaxManager.h"
#include "game/core/TimeManager.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 InTheGarage() { return plan::origin + plan::dealership.ToTown({-25.8f, 0, -22}); }
const TimeManager& Clock() { return *EventManager::TimeEvents().TimeManager(); }
const Tax& Due() { return *EventManager::TaxEvents().GetTaxs(); }

/// Waits for the afternoon, sleeps in the container's bed and gets up the next morning.
void SleepTillMorning(Robot& player) {
    // The wait ends at once when the clock is already past 12, as on the first evening, which
    // starts at 13. After a morning start it runs until noon, hence the long limit.
    constexpr float bedtime = 12, longestWait = 400;
    player.WaitUntil("bedtime", [] { return Clock().Clock() >= bedtime; }, longestWait);
    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    player.Press("next day");
}

void SitAtTheComputer(Robot& player) {
    player.WalkTo(plan::InOffice({-3, 0, 3.5f}));
    player.WalkToAndUse("office computer");
}

}  // namespace

TEST(Play, LoanAndTaxes) {
    // A Sunday afternoon: the bank's first Monday is tomorrow.
    Robot player(SavedGame().Cash(10'000).Day(7).Clock(13).At(plan::InOffice({-3, 0, 3.5f})));
    SitAtTheComputer(player);
    player.Press("bank");
    player.WaitUntil("the loan form", [&] { return player.Shows("apply"); });
    EXPECT_TRUE(player.Reads("5,000 $ - 30,000 $"));
    player.Press("amount");
    player.Type("10000");
    // The loan costs a tenth more than it brings: 10,000 is paid back as 11,000, in five
    // instalments of 2,200.
    EXPECT_TRUE(player.Reads("11,000 $"));
    EXPECT_TRUE(player.Reads("2,200 $"));
    player.Press("apply");
    player.Press("ok");
    EXPECT_EQ(player.Cash(), 20'000);
    EXPECT_TRUE(player.Reads("Pay off your loan")) << "one loan at a time";
    player.TapKey("escape");
    player.TapKey("escape");

    double officeTaxes = 0;
    for (int monday = 1; monday <= 5; ++monday) {
        // Sleeping comes before the test of the day, or a pass that starts on a Monday would end
        // without moving on. The first pass takes one night, from day 7 to day 8, and the other
        // four take seven nights apiece: 8 + 4 * 7 = 36.
        do SleepTillMorning(player);
        while (Clock().DayName() != Day::Monday);
        EXPECT_DOUBLE_EQ(Due().bankTax, 2'200 * monday) << monday;
        // The office tax is no fixed sum, so the growth since the last Monday is held to a range
        // and the new total kept for the next pass.
        EXPECT_GE(Due().officeTax - officeTaxes, 100) << monday;
        EXPECT_LT(Due().officeTax - officeTaxes, 250) << monday;
        officeTaxes = Due().officeTax;
    }
    EXPECT_EQ(Clock().TotalDay(), 36);
    EXPECT_EQ(player.Cash(), 20'000) << "taxes are never taken by themselves";
    EXPECT_FALSE(EventManager::Get().BankManager()->Requestable()) << "the instalments are still unpaid";

    SitAtTheComputer(player);
    player.Press("taxes");
    EXPECT_TRUE(player.Reads("11,000 $"));
    player.Press("pay");
    // Paying settles both debts together: the five instalments of 2,200 and whatever the office
    // tax came to.
    EXPECT_EQ(player.Cash(), 20'000 - 11'000 - officeTaxes);
    EXPECT_FALSE(Due().HaveTax());
    EXPECT_TRUE(EventManager::Get().BankManager()->Requestable());
    player.TapKey("escape");
    player.Press("bank");
    player.WaitUntil("a new loan form", [&] { return player.Shows("apply"); });
}

TEST(Play, PostACar) {
    Robot player(SavedGame()
                     .Cash(2'000)
                     .Clock(10)
                     .OwnedCar("Honrda Viciv", InTheGarage(), 90)
                     .At(plan::InOffice({-3, 0, 3.5f})));
    Car& car = *EventManager::OfficeEvents().Office()->allCars.front();
    // The volume needs some frames to notice the car before its mark is tested.
    player.Wait(1);
    ASSERT_TRUE(car.carStates.inGarage) << "the garage's own volume marks the cars parked under it";

    SitAtTheComputer(player);
    player.Press("site");
    EXPECT_TRUE(player.Reads("In the garage"));
    player.Press("car 0");
    player.Press("ad name");
    player.Type("One owner, new tyres");
    player.Press("price");
    player.Type("5400");
    player.Press("post");
    EXPECT_TRUE(player.Reads("On sale\n5,400 $"));
    EXPECT_TRUE(car.carStates.isSelling);
    EXPECT_FALSE(car.StateOf<CarSellableState>(Car::ID::Sellable).customerTimes.empty());

    player.RestartGame();
    // The car is looked up afresh in the restarted game's office, because the earlier reference
    // belongs to the game before it.
    const Car& loaded = *EventManager::OfficeEvents().Office()->allCars.front();
    EXPECT_TRUE(loaded.carStates.isSelling);
    EXPECT_FLOAT_EQ(loaded.carData.sellPrice, 5'400);
    EXPECT_EQ(loaded.carData.postName, "One owner, new tyres");
}

}  // namespace forecourt
