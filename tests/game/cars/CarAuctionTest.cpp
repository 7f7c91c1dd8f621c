/*
 * Runs whole car auctions in a hall built by hand, along with checks of the price ranges, the
 * house's timing and the sale hour's text. A day message through TimeControl draws the opening
 * hour and brings the cars in; the clock reaching that hour, StartAuction or the video reward then
 * opens the sale. The manager takes the rooms one by one, and bids pass between house and player
 * until the car is knocked down or taken away. Money moves at the hammer, while a won car is set
 * down at its room's exit when the sale closes, so the tests look at both moments.
 */
#include <deque>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "TestCar.h"
#include "game/cars/AuctionRoom.h"
#include "game/cars/CarAuctionManager.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarsData.h"
#include "game/cars/PoolManager.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

using People = CarAuctionManager::PeopleType;
using Kind = DayInfo::InfoType;

// The cash is ten times a car's worth, so the player can outbid the house for more than one car in
// a sale.
constexpr float marketValue = 100'000, cash = 1'000'000;

/// A hall of four rooms, with a catalogue of one model in each tier, all worth 100,000, and cars made of it as small
/// as the rules allow.
struct Hall {
    Rig rig;
    CarsData catalogue;
    // Both containers are deques because others hold on to their elements: the catalogue and the
    // cars keep pointers to the entries, and the tests keep references to made cars. A deque does
    // not move its elements when one is added at the end; a vector could.
    std::deque<CarData> entries;
    std::deque<TestCar> made;
    CarAuctionManager* manager = nullptr;
    std::vector<Car*> bought;
    // Records each car announced as bought, in order. It is declared after the list it fills, so
    // it is destroyed first and the callback cannot reach a dead vector. The callback holds this,
    // so a Hall must stay where it was built.
    Subscription office = EventManager::OfficeEvents().BuyCar.Subscribe([this](Car& car) { bought.push_back(&car); });

    Hall() {
        Localization::SetLanguage("English");
        using Level = CarData::CarLevel;
        for (const auto& [level, model] : {std::pair{Level::High, "High"}, {Level::Mid, "Mid"}, {Level::Low, "Low"}}) {
            CarData& entry = entries.emplace_back();
            entry.brand = CarData::CarBrand::Rissan;
            entry.model = model;
            entry.level = level;
            entry.marketValue = marketValue;
            entry.prefabAddress = model;
            entry.carCreator = &catalogue.carCreator;
            catalogue.AddToList(&entry, level);
        }
        // Stands in for the making of real cars. The car points back to its catalogue entry but
        // works on a copy of the data, so the price paid can be written to the car without
        // touching the catalogue.
        PerRun<CarTemplates>().create = [this](const CarData& entry, Vec3 position, Vec3 euler) {
            TestCar& test = made.emplace_back(rig, position, euler.y);
            test.car->backUpCarData = &entry;
            test.car->carData = entry;
            return test.car;
        };
        rig.Root().AddChild("pool").Add<PoolManager>();
        Node& hall = rig.Root().AddChild("hall");
        manager = &hall.Add<CarAuctionManager>();
        manager->carsData = &catalogue;
        manager->nameContainer = {.steamName = "Me", .randomNames = "Ann\nBob"};
        // The rooms stand ten apart along x. In each, a car appears four behind the node, is shown
        // four in front of it and leaves to a point forty in front, so the three positions are
        // easy to tell apart.
        for (int number = 0; number < 4; ++number) {
            Node& node = hall.AddChild(fmt::format("room {}", number), {10.f * number, 0, 0});
            auto& room = node.Add<AuctionRoom>();
            room.carSpawnPoint = node.AddChild("spawn", {0, 0, -4});
            room.carShowPoint = node.AddChild("show", {0, 0, 4});
            room.carExitPoint = node.AddChild("exit", {0, 0, 40});
            manager->rooms.emplace_back(room);
        }
        for (int seat = 0; seat < 10; ++seat) manager->peoples.emplace_back(hall.AddChild("figure"));
        CashManager::InitCash(cash);
        rig.Frame();
    }

    AuctionRoom& Room(int index) const { return *manager->rooms[index]; }
    // Only announces the day, at seven in the morning. The sale itself waits for its opening hour
    // or for another start.
    void SaleDay(Day day = Day::Wednesday) { manager->TimeControl({.day = day, .clock = 7, .infoType = Kind::Day}); }
    /// Until the car of that room is open to bids, or the sale is over.
    void UntilBidding(int index) {
        // The end of the sale also satisfies the wait, so returning without a failure does not
        // prove that the room is open to bids.
        ASSERT_TRUE(rig.RunUntil(
            [&] { return !manager->isOpenToday || (manager->roomIndex == index && manager->isCarStart); }, 150));
    }
    /// Outbids the house on the current car until it is knocked down to the player.
    void Win() {
        // The room is remembered because the manager moves on by itself. Without it the loop could
        // run on into bidding for the next car.
        const int index = manager->roomIndex;
        while (manager->isCarStart && manager->roomIndex == index) {
            // Bids only when it is the player's turn, as AddBid refuses a second bid in a row.
            // Step 3 is the largest, 8% of the start value: from 75,000 it adds 6,000 a time and
            // soon passes the house's highest ceiling of 115,000.
            if (manager->isWaitingPlayer) manager->AddBid(3);
            rig.Frame();
        }
    }
    static double Cash() { return CashManager::cash()->cash; }
};

TEST(Auction, ValuesOfACarWorthOneHundredThousand) {
    Hall hall;
    TestCar& car = hall.made.emplace_back(hall.rig);
    // This car is made directly and not by the hall's factory, so its worth has to be filled in by
    // hand.
    car.car->carData.marketValue = marketValue;
    AuctionRoom& room = hall.Room(0);
    // Setup draws new values each time, so it is repeated to try the ranges many times over. They
    // do not overlap: start, middle, hard and very hard always rise in that order.
    for (int draw = 0; draw < 40; ++draw) {
        for (const People appetite : {People::Mid, People::Hard, People::VeryHard}) {
            room.Setup(appetite, *car.car);
            EXPECT_GE(room.startValue, 72'000);
            EXPECT_LE(room.startValue, 78'000);
            EXPECT_EQ(room.currentValue, room.startValue);
            EXPECT_GE(room.midValue, 86'000);
            EXPECT_LE(room.midValue, 90'000);
            EXPECT_GE(room.hardValue, 97'000);
            EXPECT_LE(room.hardValue, 103'000);
            EXPECT_GE(room.veryHardValue, 105'000);
            EXPECT_LE(room.veryHardValue, 115'000);
            // The appetite decides which of the three values the house will go up to.
            const float ceiling = appetite == People::Mid    ? room.midValue
                                  : appetite == People::Hard ? room.hardValue
                                                             : room.veryHardValue;
            EXPECT_EQ(room.aiLastBid, ceiling);
        }
    }
}

TEST(Auction, TheHouseBidsSoonBelowTheMiddleLaterUpToItsCeilingAndNotAbove) {
    // With a wait of 4, soon is 1.5 and later is 2.4, both inside it. Never is 9, which is longer
    // than the wait, so the house's answer would come too late.
    constexpr float w = 4, soon = w * .3f + .3f, later = w * .6f, never = w + 5;
    const struct {
        People appetite;
        float value;
        float delay;
    } cases[] = {
        {People::Mid, 80'000, soon},       {People::Mid, 95'000, never},       {People::Hard, 80'000, soon},
        {People::Hard, 95'000, later},     {People::Hard, 101'000, never},     {People::VeryHard, 80'000, soon},
        {People::VeryHard, 95'000, later}, {People::VeryHard, 109'000, later}, {People::VeryHard, 111'000, never},
    };
    Hall hall;
    CarAuctionManager& manager = *hall.manager;
    manager.waitNewBidTime = w;
    AuctionRoom& room = hall.Room(0);
    // Fixed by hand in place of the random draw, so each case lies clearly on one side of a limit.
    // For Hard, 80,000 is below the middle of 88,000 and gets a quick answer, 95,000 is between
    // that and 100,000 and gets a late one, and 101,000 is above the ceiling and gets none.
    room.midValue = 88'000, room.hardValue = 100'000, room.veryHardValue = 110'000;
    for (const auto& [appetite, value, delay] : cases) {
        room.aiLastBid = appetite == People::Mid    ? room.midValue
                         : appetite == People::Hard ? room.hardValue
                                                    : room.veryHardValue;
        // Starts 150 short, so that the bid of 150 lands exactly on the value of the case.
        manager.currentValue = value - 150;
        manager.NewBid(150, false);
        EXPECT_FLOAT_EQ(manager.aiBindTime, delay) << static_cast<int>(appetite) << " at " << value;
    }
}

TEST(Auction, FourCarsAreShownOneAfterAnotherAndThoseNobodyWonAreTakenAway) {
    Hall hall;
    CarAuctionManager& manager = *hall.manager;
    hall.SaleDay();
    // The hour is drawn anew for a sale day, so the test reads it back and does not assume one.
    EXPECT_GE(manager.openClock, 11);
    EXPECT_LE(manager.openClock, 14);
    ASSERT_EQ(manager.auctionCars.size(), 4u);
    for (const Ref<Car>& car : manager.auctionCars) {
        EXPECT_EQ(car->CurrentStateID(), Car::ID::Auction);
        EXPECT_TRUE(car->GetNode().Get<RigidBody>()->IsKinematic());
    }
    // Cars are in place from the morning, but the sale is not running until the clock event below
    // carries the opening hour.
    EXPECT_FALSE(manager.isStart);

    EventManager::TimeEvents().NewClock(manager.openClock);
    EXPECT_TRUE(manager.isStart);
    hall.UntilBidding(0);
    const AuctionRoom& first = hall.Room(0);
    EXPECT_FLOAT_EQ(manager.startValue, first.startValue);
    // The four steps are 2, 4, 6 and 8 percent of the start value. A car starting at 75,000 offers
    // 1,500, 3,000, 4,500 and 6,000.
    for (int step = 0; step < 4; ++step)
        EXPECT_FLOAT_EQ(manager.bidValues[step], first.startValue * .02f * static_cast<float>(step + 1));
    // The house has already opened with 150 by the time bids are accepted, which is why the player
    // may answer straight away.
    EXPECT_FLOAT_EQ(manager.currentValue, first.startValue + 150);
    EXPECT_TRUE(manager.isWaitingPlayer);
    EXPECT_LT(glm::distance(first.car->GetNode().Position(), first.carShowPoint->Position()), .01f);

    // The player does not bid at all, so all four rooms run out by themselves and the cash must
    // stay as it was.
    ASSERT_TRUE(hall.rig.RunUntil([&] { return !manager.isOpenToday; }, 400));
    EXPECT_TRUE(hall.rig.HasLogged("EndAuction"));
    EXPECT_EQ(hall.Cash(), cash);
    EXPECT_TRUE(hall.bought.empty());
    for (const TestCar& test : hall.made) EXPECT_FALSE(test.node->IsActive()) << "back in the pool";
    for (const Ref<AuctionRoom>& room : manager.rooms) EXPECT_FALSE(room->car);
}

TEST(Auction, ThePlayerBidsOnlyOnAnotherBidAndPaysAtTheHammerForWhatIsHandedOverAtTheEnd) {
    Hall hall;
    CarAuctionManager& manager = *hall.manager;
    hall.SaleDay();
    manager.StartAuction();
    hall.UntilBidding(0);
    // Steps run from 0 to 3, so 4 is refused, and the refusal does not use up the player's turn.
    EXPECT_FALSE(manager.AddBid(4));
    const float before = manager.currentValue;
    EXPECT_TRUE(manager.AddBid(0));
    EXPECT_FALSE(manager.AddBid(1)) << "not twice in a row";
    EXPECT_FLOAT_EQ(manager.currentValue, before + manager.bidValues[0]);
    EXPECT_FALSE(manager.isWaitingPlayer);

    hall.Win();
    const AuctionRoom& first = hall.Room(0);
    ASSERT_TRUE(first.isWinPlayer);
    Car& won = *first.car;
    // The price is taken at the hammer, long before the sale closes. Prices are floats and cash is
    // a double, so the comparison leaves a dollar for rounding.
    EXPECT_NEAR(hall.Cash(), cash - first.buyPrice, 1);
    EXPECT_FLOAT_EQ(won.carData.buyPrice, first.buyPrice);
    EXPECT_TRUE(won.carStates.isBuying);
    EXPECT_EQ(won.CurrentStateID(), Car::ID::Idle);
    EXPECT_EQ(hall.bought, std::vector{&won});
    // Saved now, it is kept where it is to be collected.
    EXPECT_EQ(CarSaveDatas::GetSave(won).pos, first.carExitPoint->Position());

    // Room 1 is let go on purpose, to show that an unsold car between two won ones costs nothing
    // and is not handed over.
    hall.UntilBidding(2);
    hall.Win();
    const float paid = first.buyPrice + hall.Room(2).buyPrice;
    ASSERT_TRUE(hall.rig.RunUntil([&] { return !manager.isOpenToday; }, 400));
    EXPECT_NEAR(hall.Cash(), cash - paid, 1) << "each paid for once";
    ASSERT_EQ(hall.bought.size(), 2u);
    for (const int index : {0, 2}) {
        // The two cars were bought in rooms 0 and 2, so halving the room number gives the place in
        // the list: 0 and 1.
        const Car& car = *hall.bought[index / 2];
        EXPECT_TRUE(car.GetNode().IsActive());
        EXPECT_LT(glm::distance(car.GetNode().Position(), hall.Room(index).carExitPoint->Position()), .01f) << index;
        // Cars on show are kinematic. One that is handed over must be back under physics and no
        // longer be tied to a resting place.
        EXPECT_FALSE(car.GetNode().Get<RigidBody>()->IsKinematic());
        EXPECT_FALSE(car.restingPlace);
    }
}

TEST(Auction, AWonCarDrivenOffBeforeTheSaleEndsIsSavedWhereItStandsAndReportedOnce) {
    Hall hall;
    hall.rig.Root().Add<AdsManager>();
    std::vector<std::string> purchases;
    const Subscription events = AdsManager::EventSent().Subscribe([&](std::string_view event) {
        // Other events pass through the same channel, so only those with the purchase ending are
        // kept.
        if (event.ends_with("_Car_Buy")) purchases.emplace_back(event);
    });
    hall.SaleDay();
    hall.manager->StartAuction();
    hall.UntilBidding(0);
    hall.Win();
    EXPECT_EQ(purchases.size(), 1u) << "reported at the hammer";
    Car& won = *hall.Room(0).car;
    // Moves the car well away from the exit as if the player had driven it off. From then on its
    // real position counts, both for the save and at the close of the sale.
    won.GetNode().SetPosition({60, 0, 60});
    hall.rig.Frame();
    EXPECT_EQ(CarSaveDatas::GetSave(won).pos, won.GetNode().Position());
    ASSERT_TRUE(hall.rig.RunUntil([&] { return !hall.manager->isOpenToday; }, 400));
    EXPECT_EQ(won.GetNode().Position(), Vec3(60, 0, 60)) << "not fetched back";
    EXPECT_EQ(purchases.size(), 1u);
}

TEST(Auction, SleepCutsTheSaleShortButHandsOverWhatWasWonFirst) {
    Hall hall;
    CarAuctionManager& manager = *hall.manager;
    hall.SaleDay();
    manager.StartAuction();
    hall.UntilBidding(0);
    hall.Win();
    // Waits for the second car, so that sleep falls into open bidding with one car already won.
    hall.UntilBidding(1);
    const double cashAtTheHammer = hall.Cash();

    manager.TimeControl({.day = Day::Wednesday, .clock = 20, .infoType = Kind::Sleep});
    hall.rig.Frame();
    EXPECT_FALSE(manager.isOpenToday);
    ASSERT_EQ(hall.bought.size(), 1u);
    const Car& won = *hall.bought.front();
    EXPECT_TRUE(won.GetNode().IsActive());
    EXPECT_TRUE(won.carStates.isBuying);
    EXPECT_LT(glm::distance(won.GetNode().Position(), hall.Room(0).carExitPoint->Position()), .01f);
    // The car was paid for at the hammer, and the early handover must not charge for it again.
    EXPECT_EQ(hall.Cash(), cashAtTheHammer);
    int shown = 0;
    // Each active car adds one, so the sum counts those still in the scene: the won one out of
    // four.
    for (const TestCar& test : hall.made) shown += test.node->IsActive();
    EXPECT_EQ(shown, 1) << "the unsold cars are gone";
}

TEST(Auction, TheVideoStartsOnlyThatDaysSaleOnceAndLaterSalesKeepTheirHour) {
    Hall hall;
    CarAuctionManager& manager = *hall.manager;
    hall.SaleDay();
    // Starts the sale at once, without the clock reaching the opening hour.
    manager.GiveReward_AuctionSkipp();
    EXPECT_TRUE(manager.isStart);
    const std::size_t crowd = manager.inPeoples.size();
    hall.UntilBidding(0);
    // With a sale running, the second reward must neither go back to the first room nor let in
    // more visitors.
    manager.GiveReward_AuctionSkipp();
    EXPECT_EQ(manager.roomIndex, 0);
    EXPECT_EQ(manager.inPeoples.size(), crowd) << "nobody more comes in for a second video";
    ASSERT_TRUE(hall.rig.RunUntil([&] { return !manager.isOpenToday; }, 400));
    manager.GiveReward_AuctionSkipp();
    EXPECT_FALSE(manager.isStart) << "the day's sale is over";

    manager.TimeControl({.day = Day::Wednesday, .clock = 20, .infoType = Kind::Sleep});
    hall.SaleDay(Day::Saturday);
    // An hour early nothing may happen. This shows that the reward used on Wednesday is not
    // carried over to Saturday's sale.
    EventManager::TimeEvents().NewClock(manager.openClock - 1);
    EXPECT_FALSE(manager.isStart);
    EventManager::TimeEvents().NewClock(manager.openClock);
    EXPECT_TRUE(manager.isStart);
}

TEST(Auction, TheSaleHourReadsAsTheHudTellsIt) {
    // Noon is already pm and stays 12, while 13 becomes 1 and is padded to two digits.
    const std::pair<int, const char*> hours[] = {
        {11, "11: 00 am"}, {12, "12: 00 pm"}, {13, "01: 00 pm"}, {14, "02: 00 pm"}};
    for (const auto& [hour, text] : hours) EXPECT_EQ(CarAuctionManager::SaleHour(hour), text);
}

}  // namespace
}  // namespace forecourt
