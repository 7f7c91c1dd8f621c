/*
 * Follows a repair from its price to the lowered lift, and checks the decorative cars that fill
 * empty bays. The first two tests call the price and progress arithmetic directly. The RepairBay
 * tests load a dented car, put it on the first lift and talk to the mechanic, after which they
 * wait on lift and car state in game time. Payment, raising, mending and lowering follow one
 * another, with isRepair covering the whole job and isWorking the mending. The last tests repeat
 * the hourly decoration, whose outcome varies from round to round.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarDoorTrigger.h"
#include "game/cars/CarSettings.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/AreaManager.h"
#include "game/office/Office.h"
#include "game/office/RepairArea.h"
#include "game/office/RepairPanel.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

TEST(RepairPrice, IsByThePointFromThePriceSkillAndFiveTimesForARareCar) {
    const struct {
        bool unlocked, rare;
        // A point costs 600 / 30 = 20 with the skill locked and 450 / 30 = 15 unlocked; a rare car
        // pays 100 or 75.
        float thirtyPoints;
    } cases[] = {{false, false, 600}, {true, false, 450}, {false, true, 3000}, {true, true, 2250}};
    for (auto [unlocked, rare, thirtyPoints] : cases) {
        Skill tradePrices;
        tradePrices.isLock = !unlocked;
        RepairArea lift;
        lift.priceSkill = &tradePrices;
        EXPECT_FLOAT_EQ(30 * lift.PricePerDamage(rare), thirtyPoints)
            << "skill unlocked " << unlocked << ", rare " << rare;
    }
}

TEST(RepairProgress, ThreePartsAreMendedOneThirdAfterAnother) {
    // The overall ratio times three gives the place among the parts: 1/6 is 0.5, so half of part 1
    // is done. At .34 the place is 1.02, already in part 2, but partBefore is still 1, so the
    // ratio reads 1 to show the part just left as finished. The same happens at .7. At the very
    // end the part stays 3 instead of moving on to a fourth.
    const struct {
        float ratio;
        int partBefore, part;
        float partRatio;
    } cases[] = {{0, 1, 1, 0},   {1 / 6.f, 1, 1, .5f}, {.34f, 1, 2, 1}, {.5f, 2, 2, .5f},
                 {.7f, 2, 3, 1}, {5 / 6.f, 3, 3, .5f}, {1, 3, 3, 1}};
    for (auto [ratio, partBefore, part, partRatio] : cases) {
        const RepairArea::PartProgress progress = RepairArea::FollowParts(ratio, 3, partBefore);
        EXPECT_EQ(progress.part, part) << "at " << ratio;
        EXPECT_NEAR(progress.ratio, partRatio, 1e-3f) << "at " << ratio;
    }
    EXPECT_EQ(RepairArea::FollowParts(.9f, 0, 1).part, 1) << "a repair without parts stays on the first";

    // Slots count from 0 and parts from 1, so with part 2 at a quarter, slot 0 is full, slot 1
    // shows the quarter and slot 2 is empty.
    const struct {
        int index;
        float fill;
    } slots[] = {{0, 1}, {1, .25f}, {2, 0}};
    for (auto [index, fill] : slots) EXPECT_FLOAT_EQ(RepairPanel::SlotFill(index, 2, .25f), fill) << "slot " << index;
}

/// A dented car of the player's, standing between the posts of the first lift, with the player at the gate.
class RepairBay : public testing::Test {
protected:
    static SavedGame DentedCar(float damage) {
        CarSaveDatas car{.name = "Honrda Viciv", .pos = plan::origin + plan::workshops.ToTown({16, 0, -8})};
        car.damageValue = damage;
        car.fuelValue = 80;
        car.frontSuspension = car.rearSuspension = .5f;
        // These parts are listed whatever the damage value is, even when it is 0.
        car.damagedParts = {{CarPartID::FrontBumper, CarPartState::Changed}, {CarPartID::Hood, CarPartState::Changed}};
        return SavedGame().Cash(5'000).Clock(10).At(plan::origin + plan::workshops.ToTown({20, 0, -13})).OwnedCar(car);
    }

    // Fills the three handles and ends with the mechanic spoken to. It needs a running game, so
    // the Robot has to exist first.
    void OnTheLift(Robot& player) {
        car = *EventManager::OfficeEvents().Office()->allCars.front();
        EventManager::Get().AddCarToRepairArea(*car, 0);
        bay = Scenes::Root().At("repair bay 0");
        lift = bay->Get<RepairArea>();
        // A decorative car may already stand in the bay, so it is cleared out of the way of the
        // real one.
        lift->DestoryFakeCar();
        // The trigger notices the car only after some time, and the mechanic has nothing to take
        // before that.
        player.WaitUntil("the lift notices the car", [&] { return lift->TriggerCar() == car.Get(); }, 5);
        player.WalkToAndUse(bay->At("master"));
    }

    Ref<Car> car;
    Ref<Node> bay;
    Ref<RepairArea> lift;
};

TEST_F(RepairBay, APaidRepairRaisesTheCarMendsItAtTheSkillsSpeedAndLowersIt) {
    constexpr float damage = 3, lifting = 6.05f, lowering = 5.5f, slack = .1f;
    Robot player(DentedCar(damage));
    OnTheLift(player);
    player.Press("repair");
    // Three points at 20 each: 60 is paid, and the same sum goes on the car's expenses.
    EXPECT_EQ(player.Cash(), 5'000 - damage * 20);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, damage * 20);

    const double paid = Time::Now();
    player.WaitUntil("the mechanic sets to work", [&] { return lift->isWorking; }, 10);
    EXPECT_NEAR(Time::Now() - paid, lifting, slack);
    EXPECT_NEAR(car->GetNode().Position().y - lift->carParent->Position().y, RepairArea::raisedHeight, .1f);
    EXPECT_FALSE(car->carSettings->enterDoor->GetNode().IsActive()) << "nobody gets into a car up on the lift";

    const double working = Time::Now();
    player.WaitUntil("the damage is gone", [&] { return car->carData.damageValue == 0; }, 40);
    // Work removes .1 of damage a second, so 3 points take 30 seconds, within the 40 allowed.
    EXPECT_NEAR(Time::Now() - working, damage / .1f, slack);
    player.WaitUntil("the lift is down", [&] { return !lift->isRepair; }, 10);
    // The mending time is taken off, which leaves only the lowering to compare.
    EXPECT_NEAR(Time::Now() - working - damage / .1f, lowering, slack);

    EXPECT_EQ(car->CurrentStateID(), Car::ID::Idle);
    EXPECT_TRUE(car->carData.damagedParts.empty());
    EXPECT_NEAR(car->GetNode().Position().y, lift->carParent->Position().y, .1f);
    EXPECT_TRUE(car->carSettings->enterDoor->GetNode().IsActive());
    EXPECT_FALSE(lift->currentCar);
}

TEST_F(RepairBay, ARunningRepairCannotBePaidOrStartedAgain) {
    // Twenty points need about 200 seconds of work, so the repair is still running through all the
    // checks below.
    Robot player(DentedCar(20));
    OnTheLift(player);
    player.Press("repair");
    player.WaitUntil("the mechanic sets to work", [&] { return lift->isWorking; }, 10);
    EXPECT_FALSE(player.Shows("repair"));
    EXPECT_FALSE(player.Shows("repair video"));

    auto& panel = *Scenes::Root().GetInChildren<RepairPanel>();
    const float started = lift->startDamage;
    // The buttons are hidden by now, so the handlers are called directly; each must refuse by
    // itself, or the player would pay twice or the lift would start over.
    panel.Click_Repair();
    panel.GiveRewardRepair();
    lift->StartRepair();
    // One charge of 20 * 20 = 400.
    EXPECT_EQ(player.Cash(), 5'000 - 20 * 20);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 20 * 20);
    EXPECT_FLOAT_EQ(lift->startDamage, started);
    EXPECT_TRUE(lift->isWorking) << "the lift did not start over";

    player.TapKey("escape");
    player.WalkToAndUse(bay->At("master"));
    EXPECT_TRUE(player.Shows("repair progress")) << "talking to the mechanic shows the repair under way";
    EXPECT_TRUE(lift->showCarCam->IsActiveSelf()) << "and the car up on the lift";
}

TEST_F(RepairBay, ARepairForAVideoChargesNothing) {
    Robot player(DentedCar(10));
    OnTheLift(player);
    player.Press("repair video");
    player.WatchVideo();
    player.WaitUntil("the lift rises", [&] { return lift->isRepair; }, 5);
    EXPECT_EQ(player.Cash(), 5'000);
    EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 0);
}

TEST_F(RepairBay, AnUndamagedCarIsNotTaken) {
    // The car still lists two damaged parts, so it is the damage value of 0 that makes the lift
    // refuse it.
    Robot player(DentedCar(0));
    OnTheLift(player);
    EXPECT_TRUE(player.Reads("This car needs nothing here."));
    EXPECT_FALSE(lift->currentCar);
}

TEST_F(RepairBay, ACarThatIsGoneEndsTheRepairAndFreesTheLift) {
    const struct {
        const char* how;
        // One way destroys the car; the other leaves it in the world but no longer the player's.
        void (*takeAway)(Car&);
    } cases[] = {{"sold", [](Car& gone) { gone.DestroyCar(); }},
                 {"no longer the player's", [](Car& gone) { gone.carStates.isBuying = false; }}};
    for (auto [how, takeAway] : cases) {
        Robot player(DentedCar(20));
        OnTheLift(player);
        player.Press("repair");
        player.WaitUntil("the mechanic sets to work", [&] { return lift->isWorking; }, 10);
        takeAway(*car);
        // Leaves the empty lift its full travel time, and a little more, to come down.
        player.Wait(RepairArea::liftSeconds + .5f);
        EXPECT_FALSE(lift->isRepair || lift->isWorking || lift->currentCar) << how;
        EXPECT_FALSE(player.Shows("repair panel")) << how;
        EXPECT_NEAR(lift->liftParent->LocalPosition().y, RepairArea::loweredHeight, .01f) << how;
        // A car that still exists must not stay attached under the lift, or it would move with the
        // next repair. The handle is tested first because a sold car is gone.
        if (car) EXPECT_FALSE(car->GetNode().IsWithin(*lift->liftParent)) << how;
    }
}

TEST_F(RepairBay, ACarSavedUpOnTheLiftLoadsOnTheFloorBelow) {
    Robot player(DentedCar(20));
    OnTheLift(player);
    player.Press("repair");
    player.WaitUntil("the mechanic sets to work", [&] { return lift->isWorking; }, 10);
    const Vec3 floor = lift->carParent->Position();
    // The saved position is the floor of the bay and not the raised height, since a loaded game
    // has no running repair to hold the car up.
    EXPECT_LT(glm::distance(CarSaveDatas::GetSave(*car).pos, floor), .01f) << "kept where it stands on its wheels";
    AutoSaveSystem::SaveGame();
    // The handles point into the game about to be restarted, so they are let go first, and the car
    // is looked up afresh afterwards.
    car = nullptr;
    bay = nullptr;
    lift = nullptr;
    player.RestartGame();
    const Car& loaded = *EventManager::OfficeEvents().Office()->allCars.front();
    EXPECT_LT(glm::distance(loaded.GetNode().Position(), floor), .3f);
}

TEST_F(RepairBay, OnlyAnEmptyBayGetsADecorativeCar) {
    Robot player(DentedCar(20));
    OnTheLift(player);
    auto& decoration = *Scenes::Root().GetInChildren<AreaManager>();
    const RepairArea& empty = *Scenes::Root().At("repair bay 1").Get<RepairArea>();
    constexpr int hours = 60;
    int decorated = 0;
    for (int hour = 0; hour < hours; ++hour) {
        // Each round clears all decoration first, so a car counted below was placed in that round.
        for (const Ref<CarAreaBase>& area : decoration.areas)
            if (area) area->DestoryFakeCar();
        decoration.UpdateAreas();
        ASSERT_FALSE(lift->fakeCar) << "the lift with a car in it";
        decorated += empty.fakeCar ? 1 : 0;
        // A spot never holds two cars, however often the areas are updated.
        for (const Ref<Node>& spot : decoration.spawnPoints) ASSERT_LE(spot->Children().size(), 1u);
    }
    // Over 60 rounds the empty bay must be filled more than 30 and fewer than 57 times: often, but
    // not every hour.
    EXPECT_GT(decorated, hours / 2);
    EXPECT_LT(decorated, hours - 3);
}

TEST(DecorativeCars, KeepOffASpotWhereARealCarIsParked) {
    // The owned car is parked where decorative spot 0 lies.
    Robot player(SavedGame().OwnedCar("Honrda Viciv", plan::origin + plan::workshops.ToTown({28.6f, 0, -10})));
    auto& decoration = *Scenes::Root().GetInChildren<AreaManager>();
    const Node& parkedOn = player.Root().At("decorative car spot 0");
    // Placing varies by the round, so one empty result would prove little.
    for (int hour = 0; hour < 20; ++hour) {
        decoration.UpdateAreas();
        ASSERT_TRUE(parkedOn.Children().empty()) << "hour " << hour;
    }
}

}  // namespace
}  // namespace forecourt
