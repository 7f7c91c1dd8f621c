#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyingArea.h"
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

bool Shown(std::string_view node) {
    const Node* shown = Scenes::Root().Find(node);
    return shown && shown->IsActive();
}
/// The turning podiums of the square with their cars, and the lorry to the tracks.
bool SuperCarsAndTrackLorryShown() { return Shown("super cars on show") && Shown("track lorry"); }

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
    // A pad has no pointer for the button: its prompt names the pad's own.
    if (player.hand == Robot::Hand::Gamepad)
        player.Trigger("Car/ExitCar");
    else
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
    player.Back();
    player.Back();
}

/// The nearest of the buyers whom the lesson points out that waits at the car, who is the least likely to stand
/// behind another.
const Customer* WaitingBuyer(Robot& player) {
    const Customer* nearest = nullptr;
    for (const Customer* buyer : player.Root().GetAllInChildren<Customer>()) {
        const RandomPeople* figure = buyer->GetNode().Get<RandomPeople>();
        if (!buyer->isInteractable || !figure || !figure->arrow->IsActive()) continue;
        const auto away = [&](const Customer& one) {
            return glm::distance(one.GetNode().Position(), player.Position());
        };
        if (!nearest || away(*buyer) < away(*nearest)) nearest = buyer;
    }
    return nearest;
}

void SellToTheBuyer(Robot& player) {
    player.WaitUntil("a buyer to be pointed out", [&] { return PointedOut(player) != nullptr; }, 10);
    player.WaitUntil("a buyer to wait at the car", [&] { return WaitingBuyer(player) != nullptr; }, 120);
    player.WalkToAndUse(WaitingBuyer(player)->GetNode());
    player.WaitUntil("the buyer names a price", [&] { return player.CanPress("sell"); }, 15);
    EXPECT_FALSE(player.Shows("dont sell")) << "the first buyer is not to be sent away";
    player.Press("sell");
    player.WaitUntil("the car is sold", [&] { return TheOffice().allCars.empty(); }, 10);
}

/// The whole first day as the lessons lead, with whatever the robot's hand is, and the second morning.
void PlayTheFirstDay(Robot& player) {
    WakeUpOnTheFirstDay(player);
    // The lesson names the key of the hand in use.
    if (player.hand == Robot::Hand::Mouse) EXPECT_TRUE(player.Reads("press E to clear"));
    if (player.hand == Robot::Hand::Gamepad) EXPECT_TRUE(player.Reads("press Y to clear"));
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
    EXPECT_EQ(Preferences::GetInt("isTutorialEnd"), 1);
    EXPECT_EQ(SaveManager::LoadGameData().isTutorialDone, 1);

    player.Press("continue");
    player.WaitForTown();
    EXPECT_EQ(Clock().TotalDay(), 2);
    EXPECT_FALSE(EventManager::Get().TutorialManager()->isTutorial);
    EXPECT_FALSE(player.Shows("tutorial"));
    EXPECT_TRUE(TheOffice().allCars.empty());
    EXPECT_GT(player.Cash(), savings);
}

}  // namespace

TEST(Play, Tutorial) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Robot player(seed);
        PlayTheFirstDay(player);
    }
}

TEST(Play, TutorialByTouch) {
    Robot player;
    player.hand = Robot::Hand::Finger;
    PlayTheFirstDay(player);
}

TEST(Play, TheTutorialForgivesDetours) {
    Robot player;
    // Ad breaks come often, so that some fall in the middle of the lessons.
    ASSERT_TRUE(files::Replace(files::UserPath("remote-config.json"), R"({"tutorial_intertimerad": 20})"));
    player.QuitAndStartAgain();
    int adBreaks = 0;
    bool wasBreak = false;
    const Subscription countingBreaks = player.framePlayed.Subscribe([&] {
        const bool isBreak = player.Shows("ad break");
        adBreaks += isBreak && !std::exchange(wasBreak, isBreak);
        wasBreak = isBreak;
    });
    WakeUpOnTheFirstDay(player);
    ClearEveryPile(player);

    // Off to bed in the morning: the lessons cannot be slept through.
    Lesson(player, "TAKE THE BUS");
    player.WalkToAndUse("container bed");
    player.WaitUntil("the bed to answer", [&] { return player.Shows("stay up"); }, 3);
    EXPECT_FALSE(player.Shows("sleep video"));
    player.Press("stay up");

    // On foot to the neighbourhood instead of by bus, by way of the office.
    player.WalkTo(player.Root().At("bus stop 0").At("arrival").Position());
    player.WalkTo(player.Root().At("bus stop 1").At("arrival").Position());
    Lesson(player, "BUY A CAR");
    Car& car = BuyTheFirstCar(player);

    // Parked, its guide fades; driven off again, the guide is back, and left outside it waits with its marks.
    Lesson(player, "POST IT FOR SALE");
    player.GetInto(car);
    player.WaitUntil("a guide on the road", [&] { return GuideInSight(player) != nullptr; }, 3);
    const std::vector<Vec3> way = GuideInSight(player)->points;
    player.DriveThrough(way, 30);
    player.StopCar();
    player.Wait(6);
    EXPECT_EQ(GuideInSight(player), nullptr) << "the guide fades once the car is parked";
    // Backed out of the carport, down the aisle.
    player.DriveTo(car.GetNode().Position() - car.GetNode().Forward() * 8.f, 8);
    player.GetOut();
    EXPECT_FALSE(car.carStates.inGarage);
    EXPECT_NE(GuideInSight(player), nullptr) << "the guide comes back for a car driven off";
    EXPECT_TRUE(player.Root().At("parking particles").IsActive());
    EXPECT_FALSE(player.Root().At("office chair").Get<Outline>()->IsEnabled()) << "the desk is not yet the way on";

    // A pause in the middle changes nothing.
    player.TapKey("escape");
    player.Press("resume");
    EXPECT_TRUE(player.Reads("POST IT FOR SALE"));

    player.GetInto(car);
    player.DriveThrough({way.back()}, 8);
    player.StopCar();
    player.Press("exit car");
    player.WaitUntil("its feet to touch the ground", [&] { return !player.DrivenCar(); }, 3);
    ASSERT_TRUE(car.carStates.inGarage);
    EXPECT_TRUE(player.Root().At("office chair").Get<Outline>()->IsEnabled());

    // The office opened before the lesson asks for it is opened all the same.
    player.WalkToAndUse("open board");
    ASSERT_TRUE(TheOffice().isOpen);
    PostForSale(player, car);
    Lesson(player, "SELL IT");
    EXPECT_TRUE(TheOffice().isOpen);
    // Closed again before the sale, the office still has its first buyers.
    player.WalkToAndUse("open board");
    ASSERT_FALSE(TheOffice().isOpen);
    SellToTheBuyer(player);

    // On foot to bed.
    Lesson(player, "GO TO BED");
    player.WalkToAndUse("container bed");
    player.Press("next day");
    player.WaitUntil("the main menu", AtTheMainMenu, 30);
    EXPECT_GT(adBreaks, 1) << "breaks came in the middle of the lessons";
    player.Press("continue");
    player.WaitForTown();
    EXPECT_EQ(Clock().TotalDay(), 2);
    EXPECT_FALSE(EventManager::Get().TutorialManager()->isTutorial);
}

TEST(Play, TheTutorialTakesWhicheverCarIsBought) {
    Robot player;
    WakeUpOnTheFirstDay(player);
    ClearEveryPile(player);
    Lesson(player, "TAKE THE BUS");
    player.RideBusTo(Stop::Neighbourhood);

    // The cheapest street seller's car instead of the one pointed out.
    Lesson(player, "BUY A CAR");
    const CarBuyingArea* cheapest = nullptr;
    for (const CarBuyingArea* seller : player.Root().At("street sellers").GetAllInChildren<CarBuyingArea>())
        if (seller->GetNode().IsActive() &&
            (!cheapest || seller->GetData().customerSellPrice < cheapest->GetData().customerSellPrice))
            cheapest = seller;
    ASSERT_NE(cheapest, nullptr);
    ASSERT_LT(cheapest->GetData().customerSellPrice, player.Cash());
    player.WalkToAndUse(cheapest->GetNode());
    player.WaitUntil("the seller names a price", [&] { return player.CanPress("buy"); }, 10);
    player.Press("buy");
    player.WaitUntil("the walk goes on", [&] { return player.Root().At("Player").IsActive(); }, 3);
    Car& car = *TheOffice().allCars.front();

    Lesson(player, "POST IT FOR SALE");
    DriveHome(player, car);
    ASSERT_TRUE(car.carStates.inGarage);
    PostForSale(player, car);
    Lesson(player, "OPEN THE OFFICE");
    player.WalkToAndUse("open board");
    SellToTheBuyer(player);
    Lesson(player, "GO TO BED");
}

TEST(Play, SkipTutorial) {
    Robot player;
    WakeUpOnTheFirstDay(player);
    EXPECT_TRUE(player.Reads("(0-"));
    EXPECT_NEAR(Clock().Clock(), 7, .01);
    EXPECT_FALSE(Shown("super cars on show") || Shown("track lorry")) << "the first day goes without them";

    player.Press("skip tutorial");
    player.WatchVideo();
    player.WaitUntil("the main menu", AtTheMainMenu, 20);
    EXPECT_EQ(Preferences::GetInt("isTutorialEnd"), 1);
    EXPECT_EQ(SaveManager::LoadGameData().isTutorialDone, 1);

    player.Press("continue");
    player.WaitForTown();
    EXPECT_FALSE(player.Shows("tutorial"));
    EXPECT_FALSE(EventManager::Get().TutorialManager()->isTutorial);
    EXPECT_TRUE(SuperCarsAndTrackLorryShown());
    const float from = Clock().Clock();
    player.Wait(3);
    EXPECT_GT(Clock().Clock(), from) << "the day runs";
}

TEST(Play, TutorialByGamepad) {
    Robot player;
    player.hand = Robot::Hand::Gamepad;
    PlayTheFirstDay(player);
}

}  // namespace forecourt
