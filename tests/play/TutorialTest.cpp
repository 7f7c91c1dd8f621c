#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/Customer.h"
#include "game/core/EventManager.h"
#include "game/core/KellScenes.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/office/Office.h"
#include "game/player/FirstPersonLook.h"
#include "game/town/FastTravelObj.h"
#include "game/town/RandomPeople.h"
#include "game/ui/TutorialManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const TimeManager& Clock() { return *EventManager::TimeEvents().TimeManager(); }

/// From an empty data folder to the first morning's lesson.
void WakeUpOnTheFirstDay(Robot& player) {
    player.Press("English");
    player.Press("confirm");
    player.WaitForTown();
    player.WaitUntil("the first lesson", [&] { return player.Reads("CLEAN UP"); }, 10);
}

bool AtTheMainMenu() { return Scenes::Root().name == SceneName(KellScenes::MainMenu); }

/// The guide drawn on the ground, if one shows.
const LineRenderer* GuideInSight(Robot& player) {
    for (const LineRenderer* line : player.Root().GetAllInChildren<LineRenderer>())
        if (line->GetNode().IsActive() && line->dashSpacing > 0 && line->points.size() > 1) return line;
    return nullptr;
}

/// Walks along the guide on the ground, corner by corner, to what it leads to.
void FollowTheGuide(Robot& player) {
    player.WaitUntil("a guide on the ground", [&] { return GuideInSight(player) != nullptr; }, 3);
    const std::vector<Vec3> corners = GuideInSight(player)->points;
    for (std::size_t corner = 0; corner + 1 < corners.size(); ++corner) player.WalkTo(corners[corner]);
}

/// Whom the lesson points out with an arrow over the head.
Node* PointedOut(Robot& player) {
    for (const RandomPeople* figure : player.Root().GetAllInChildren<RandomPeople>())
        if (figure->arrow && figure->arrow->IsActive()) return &figure->GetNode();
    return nullptr;
}

bool IsInView(const Node& thing) {
    const Node& eyes = EventManager::PlayerEvents().Player->GetInChildren<FirstPersonLook>()->GetNode();
    return glm::dot(eyes.Forward(), Direction(Flat(thing.Position() - eyes.Position()))) > .9f;
}

/// Waits for the panel to name the next lesson, as a player reads it.
void Lesson(Robot& player, std::string_view title) {
    player.WaitUntil(fmt::format("the lesson \"{}\"", title), [&] { return player.Reads(title); }, 5);
}

const Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }

void ClearEveryPile(Robot& player) {
    const Node& piles = player.Root().At("restore objs");
    const int count = static_cast<int>(piles.Children().size());
    for (int cleared = 0; cleared < count; ++cleared) {
        EXPECT_TRUE(player.Reads(fmt::format("({}-{})", cleared, count)));
        player.WalkToAndUse(*piles.Children().front());
        player.Wait(.5f);
    }
}

/// Talks to the seller whom the lesson points out, and buys the car.
Car& BuyTheFirstCar(Robot& player) {
    player.WaitUntil("the seller to be pointed out", [&] { return PointedOut(player) != nullptr; }, 5);
    player.WalkToAndUse(*PointedOut(player));
    player.WaitUntil("the seller names a price", [&] { return player.CanPress("buy"); }, 10);
    EXPECT_TRUE(player.Reads("Honrda Viciv"));
    player.Press("buy");
    player.WaitUntil("the walk goes on", [&] { return player.Root().At("Player").IsActive(); }, 3);
    return *TheOffice().allCars.front();
}

/// Drives along the car's guide to the carport, and gets out with the button that shows there.
void DriveHome(Robot& player, Car& car) {
    player.GetInto(car);
    player.WaitUntil("a guide on the road", [&] { return GuideInSight(player) != nullptr; }, 3);
    const std::vector<Vec3> way = GuideInSight(player)->points;
    player.DriveThrough(way, 30);
    player.StopCar();
    player.Press("exit car");
    player.WaitUntil("its feet to touch the ground", [&] { return !player.DrivenCar(); }, 3);
    EXPECT_FALSE(player.Shows("exit car"));
}

/// Posts the car at the office computer, for a little more than it cost, as the lesson allows.
void PostForSale(Robot& player, const Car& car) {
    player.WalkToAndUse("office computer");
    player.Press("site");
    player.Press("car 0");
    player.Press("price");
    player.Type(std::to_string(static_cast<int>(car.carData.buyPrice + 2'000)));
    player.Press("post");
    player.TapKey("escape");
    player.TapKey("escape");
}

void SellToTheBuyer(Robot& player) {
    player.WaitUntil("a buyer to be pointed out", [&] { return PointedOut(player) != nullptr; }, 10);
    const Customer& buyer = *PointedOut(player)->Get<Customer>();
    player.WaitUntil("the buyer waits at the car", [&] { return buyer.isInteractable; }, 120);
    player.WalkToAndUse(buyer.GetNode());
    player.WaitUntil("the buyer names a price", [&] { return player.CanPress("sell"); }, 15);
    player.Press("sell");
    player.WaitUntil("the car is sold", [&] { return TheOffice().allCars.empty(); }, 10);
}

}  // namespace

TEST(Play, Tutorial) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Robot player(seed);
        WakeUpOnTheFirstDay(player);
        const double savings = player.Cash();
        ClearEveryPile(player);

        Lesson(player, "TAKE THE BUS");
        FollowTheGuide(player);
        player.RideBusTo(Stop::Neighbourhood);

        Lesson(player, "BUY A CAR");
        player.WaitUntil("the seller to be pointed out", [&] { return PointedOut(player) != nullptr; }, 5);
        EXPECT_TRUE(IsInView(*PointedOut(player))) << "the look turns to the first car on arrival";
        Car& car = BuyTheFirstCar(player);
        Lesson(player, "POST IT FOR SALE");
        DriveHome(player, car);
        ASSERT_TRUE(car.carStates.inGarage);
        PostForSale(player, car);
        ASSERT_TRUE(car.carStates.isSelling);

        Lesson(player, "OPEN THE OFFICE");
        player.WalkToAndUse("open board");
        Lesson(player, "SELL IT");
        SellToTheBuyer(player);

        Lesson(player, "GO TO BED");
        player.RideBusTo(Stop::Container);
        FollowTheGuide(player);
        player.WalkToAndUse("container bed");
        player.Press("next day");
        player.WaitUntil("the main menu", AtTheMainMenu, 30);

        player.Press("continue");
        player.WaitForTown();
        EXPECT_EQ(Clock().TotalDay(), 2);
        EXPECT_FALSE(EventManager::Get().TutorialManager()->isTutorial);
        EXPECT_FALSE(player.Shows("tutorial"));
        EXPECT_TRUE(TheOffice().allCars.empty());
        EXPECT_GT(player.Cash(), savings);
    }
}

TEST(Play, SkipTutorial) {
    Robot player;
    WakeUpOnTheFirstDay(player);
    EXPECT_TRUE(player.Reads("(0-"));
    EXPECT_NEAR(Clock().Clock(), 7, .01);

    player.Press("skip tutorial");
    player.WatchVideo();
    player.WaitUntil("the main menu", AtTheMainMenu, 20);
    EXPECT_EQ(Preferences::GetInt("isTutorialEnd"), 1);
    EXPECT_EQ(SaveManager::LoadGameData().isTutorialDone, 1);

    player.Press("continue");
    player.WaitForTown();
    EXPECT_FALSE(player.Shows("tutorial"));
    EXPECT_FALSE(EventManager::Get().TutorialManager()->isTutorial);
    const float from = Clock().Clock();
    player.Wait(3);
    EXPECT_GT(Clock().Clock(), from) << "the day runs";
}

}  // namespace forecourt
