#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/office/Office.h"
#include "game/player/Hammer.h"
#include "game/player/PlayerInventory.h"
#include "game/town/RustMetalPart.h"
#include "game/town/RustObject.h"
#include "support/ItemInHand.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }

int CarsInTown(std::string_view model) {
    return static_cast<int>(std::ranges::count_if(Scenes::Root().GetAllInChildren<Car>(), [&](const Car* car) {
        return car->GetNode().IsActive() && car->carData.model == model;
    }));
}

int OwnedCars(std::string_view model) {
    return static_cast<int>(std::ranges::count_if(
        TheOffice().allCars, [&](const Ref<Car>& car) { return car && car->carData.model == model; }));
}

PlayerInventory& Inventory() { return *EventManager::PlayerEvents().Inventory(); }
int Smashed() { return JunkyardCarManager::SmashedCars(); }

template <class T>
std::vector<T*> Standing() {
    std::vector<T*> all;
    for (T* thing : Scenes::Root().GetAllInChildren<T>())
        if (thing->GetNode().IsActive()) all.push_back(thing);
    return all;
}

void TakeTheHammer(Robot& player) {
    if (Inventory().currentItemID == PlayerInventory::HammerItem) return;
    TakeOut(player, "hammer", PlayerInventory::HammerItem);
    player.Wait(.5f);
}

/// Stands beside the car and swings at whatever of it is nearest the eye, panel or body, until it is done or forty
/// blows have gone by.
void Smash(Robot& player, RustObject& car) {
    const Ref<RustObject> target = car;
    const Node& body = car.GetNode();
    const Vec3 side = Flat(player.Position() - body.Position());
    Vec3 across = glm::dot(body.Forward(), side) >= 0 ? body.Forward() : -body.Forward();
    const auto stepBeside = [&] {
        Vec3 spot = body.Position() + across * 1.4f;
        spot.y = player.Position().y;
        try {
            player.WalkTo(spot, .3f);
        } catch (const RobotStuck&) {
            // Another wreck is in the way: the blows tell whether it is near enough.
        }
    };
    stepBeside();
    for (int blow = 0; blow < 40 && target && !target->isDone; ++blow) {
        // Where the blows stop landing, the other side may be closer.
        if (blow % 12 == 11) {
            across = -across;
            stepBeside();
        }
        // The side of the body, where a panel has come off.
        Vec3 aim = body.Position() + across * .8f + axis::up * .45f;
        float nearest = Hammer::reach - .3f;
        for (const RustPartObject* panel : body.GetAllInChildren<RustPartObject>()) {
            const float away = glm::distance(panel->GetNode().Position(), player.Position() + axis::up * 1.6f);
            if (panel->GetNode().IsActive() && away < nearest) nearest = away, aim = panel->GetNode().Position();
        }
        player.LookAt(aim);
        player.Tap("<Mouse>/leftButton");
        player.WaitUntil("the swing", [] { return Inventory().hammer->isAttack; }, 1);
        player.WaitUntil("the swing's end", [] { return !Inventory().hammer->isAttack; }, 2);
    }
}

/// Picks up what scrap lies within reach of the yard's ways.
void PickUpScrap(Robot& player, Vec3 around) {
    for (RustMetalPart* piece : Standing<RustMetalPart>()) {
        if (glm::distance(piece->GetNode().Position(), around) > 8) continue;
        const Ref<Node> node = piece->GetNode();
        try {
            player.WalkToAndUse(*node);
            player.WaitUntil("the piece to be taken", [&] { return !node; }, 1);
        } catch (const RobotStuck&) {
            // Under a wreck or on a heap: a player would leave it too.
        }
    }
}

void SellScrap(Robot& player) {
    const int pieces = Inventory().metalCount;
    const double before = player.Cash();
    player.WalkToAndUse("scrap buyer");
    EXPECT_EQ(player.Cash(), before + 20 * pieces);
    EXPECT_EQ(Inventory().metalCount, 0);
}

}  // namespace

TEST(Play, Junkyard) {
    Robot player(SavedGame().Cash(2'000).Day(2).Clock(13));

    // The dealer behind the bar: the tablet for cash, the hammer for a video, then the job.
    player.WalkToAndUse("black market dealer");
    player.WaitUntil("the dealer's screen", [&] { return player.Shows("black market"); });
    player.Press("buy tablet");
    EXPECT_EQ(player.Cash(), 500);
    EXPECT_EQ(Inventory().tabletCount, 1);
    EXPECT_FALSE(player.CanPress("buy tablet"));
    player.Press("take the job");
    EXPECT_TRUE(player.Reads("Get the hammer first."));
    EXPECT_FALSE(player.Shows("junkyard mission"));
    player.Press("get hammer");
    player.WatchVideo();
    EXPECT_EQ(Inventory().hammerCount, 1);
    EXPECT_FALSE(player.CanPress("get hammer"));
    player.Press("take the job");
    ASSERT_TRUE(player.Shows("junkyard mission"));
    EXPECT_TRUE(player.Reads("5"));
    player.Press("on my way");
    player.TapKey("escape");
    EXPECT_FALSE(player.Shows("black market"));

    // The yard: five rust cars smashed, over as many days as it takes, and the scrap sold.
    for (int tries = 0; Smashed() < JunkyardCarManager::carsToSmash; ++tries) {
        ASSERT_LT(tries, 16) << "the yard's rust cars would not give way";
        std::vector<RustObject*> standing = Standing<RustObject>();
        std::erase_if(standing, [](const RustObject* car) { return car->isDone; });
        if (standing.empty()) {
            SellScrap(player);
            player.WalkToAndUse("container bed");
            // Before noon the bed asks for a video.
            player.WaitUntil("the bed", [&] { return player.Shows("next day") || player.Shows("sleep video"); });
            if (player.Shows("sleep video")) {
                player.Press("sleep video");
                player.WatchVideo();
            }
            player.WaitUntil("the morning", [&] { return player.Shows("next day"); });
            player.Press("next day");
            player.WaitForTown();
            continue;
        }
        TakeTheHammer(player);
        EXPECT_TRUE(player.Shows("reward car banner"));
        RustObject& car = *standing.front();
        const Vec3 where = car.GetNode().Position();
        Smash(player, car);
        if (Smashed() == JunkyardCarManager::carsToSmash - 1) EXPECT_TRUE(player.Reads("Rust cars to smash: 1"));
        player.Wait(RustObject::sinkDelay + RustObject::sinkSeconds + .5f);
        PickUpScrap(player, where);
    }
    EXPECT_FALSE(player.Shows("junk car count"));
    EXPECT_FALSE(player.Shows("reward car banner"));
    SellScrap(player);

    // The car on the prize plate becomes the player's, and drives.
    player.Wait(JunkyardCarManager::showSeconds);
    ASSERT_EQ(OwnedCars("Veyra"), 1);
    Car& prize = *JunkyardCarManager::Instance()->car;
    EXPECT_EQ(prize.carData.buyPrice, 4'320'000);
    const Vec3 plate = prize.GetNode().Position();
    player.GetInto(prize);
    player.DriveTo(plate + prize.GetNode().Forward() * 8.f, 15);
    EXPECT_GT(glm::distance(prize.GetNode().Position(), plate), 5);
}

TEST(Play, AJunkyardRewardComesOnceWheneverTheGameStops) {
    const struct {
        const char* earnedBy;
        const char* model;
        const char* mark;
        int given;
        float value;
    } rewards[] = {{"totalBreakbaleCars", "Veyra", "JunkCar", 2, 4'320'000},
                   {"CarrierTruckUnlock", "CarrierTruck", "CarrierTruckGiven", 1, 270'000}};
    for (const auto& [earnedBy, model, mark, given, value] : rewards) {
        const int earned = std::string_view(earnedBy) == "CarrierTruckUnlock" ? 1 : JunkyardCarManager::carsToSmash;
        Robot player(SavedGame().Preference(earnedBy, earned));
        // On show, and the game stops before it is handed over: it is made again.
        player.Wait(2);
        EXPECT_EQ(CarsInTown(model), 1) << model;
        EXPECT_EQ(OwnedCars(model), 0) << model;
        player.RestartGame();
        EXPECT_EQ(CarsInTown(model), 1) << model;
        player.Wait(JunkyardCarManager::showSeconds);
        ASSERT_EQ(OwnedCars(model), 1) << model;
        EXPECT_EQ(Preferences::GetInt(mark), given) << model;
        for (const Ref<Car>& car : TheOffice().allCars)
            if (car && car->carData.model == model) EXPECT_EQ(car->carData.buyPrice, value) << model;

        // Handed over and saved with its mark: it stays one.
        player.RestartGame();
        player.Wait(JunkyardCarManager::showSeconds + 1);
        EXPECT_EQ(OwnedCars(model), 1) << model;
        EXPECT_EQ(CarsInTown(model), 1) << model;
    }
}

}  // namespace forecourt
