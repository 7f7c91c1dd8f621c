/*
 * Checks the code that fills the town with cars for sale: street sellers, parked town cars, the
 * market, the pool that takes cars back, and a turning showroom table. The Town fixture builds a
 * small catalogue and puts its own factory behind CarTemplates, so that spawners get bare test
 * cars. A typical test makes a spawner over a row of points, opens it through TimeControl or Open,
 * runs the rig until isReady, and compares the spawner's list with the nodes under the points. The
 * tutorial flag and the "performance" preference sit outside the spawners, so tests that depend on
 * a certain value set it themselves.
 */
#include <deque>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "TestCar.h"
#include "engine/system/Preferences.h"
#include "game/cars/BuyCarSpawner.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarTradeArea.h"
#include "game/cars/CarsData.h"
#include "game/cars/PoolManager.h"
#include "game/cars/ShowroomPart.h"
#include "game/cars/TownCarSpawner.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"

namespace forecourt {
namespace {

using Level = CarData::CarLevel;
using Kind = DayInfo::InfoType;

/// A catalogue of two models in each tier, whose model names are their tiers, and cars made of it as small as the
/// rules allow, each with a seller.
struct Town {
    // Declared first, so it is built before the test cars that live in it and destroyed after
    // them.
    Rig rig;
    CarsData catalogue;
    // The catalogue and the cars keep pointers to these entries. A deque leaves existing elements
    // where they are when it grows at the end, and the lesson test adds a ninth entry after the
    // town is built.
    std::deque<CarData> entries;
    std::deque<TestCar> made;
    PoolManager* pool = nullptr;
    Node* player = nullptr;
    Node* group = nullptr;

    Town() {
        // Lessons count as over unless a test says otherwise, so a test about the lessons has to
        // clear the flag after making its Town.
        AdsManager::isTutorialEnd() = true;
        for (const auto& [level, model] :
             {std::pair{Level::High, "High"}, {Level::Mid, "Mid"}, {Level::Low, "Low"}, {Level::VeryLow, "VeryLow"}}) {
            for (const char* brand : {"A", "B"}) {
                CarData& entry = entries.emplace_back();
                // The entry is already in the deque here, so the size is 1 for the first: odd
                // sizes, the "A" cars, become Rissan and even ones, the "B" cars, Honrda.
                entry.brand = entries.size() % 2 ? CarData::CarBrand::Rissan : CarData::CarBrand::Honrda;
                entry.model = model;
                entry.level = level;
                entry.prefabAddress = fmt::format("{} {}", brand, model);
                entry.carCreator = &catalogue.carCreator;
                catalogue.AddToList(&entry, level);
            }
        }
        // Captures this, so the Town has to stay where it was built for as long as cars are made.
        PerRun<CarTemplates>().create = [this](const CarData& entry, Vec3 position, Vec3 euler) {
            // Of the rotation only the heading is passed on.
            TestCar& test = made.emplace_back(rig, position, euler.y);
            test.node->name = entry.prefabAddress;
            // The pointer leads back to the catalogue entry, and it is what Tiers and the pool
            // test read to learn which model a car is.
            test.car->backUpCarData = &entry;
            test.car->carData = entry;
            // The closing test finds this node again by its name.
            Node& seller = test.node->AddChild("seller");
            seller.Add<CarBuyingArea>();
            test.settings->carSeller = seller;
            return test.car;
        };
        pool = &rig.Root().AddChild("pool").Add<PoolManager>();
        player = &rig.Root().AddChild("player");
        group = &rig.Root().AddChild("points");
        rig.Frame();
    }

    /// Points in a row, ten metres apart.
    std::vector<Ref<Node>> Points(int count) const {
        std::vector<Ref<Node>> points;
        // Points(3) gives x = 0, 10 and 20 within the group. Another call adds a further row on
        // the same places, so several spawners in one town share the group.
        for (int i = 0; i < count; ++i) points.emplace_back(group->AddChild("point", {10.f * i, 0, 0}));
        return points;
    }
    template <std::derived_from<CarSpawnerBase> T>
    T& Spawner(int points) {
        auto& spawner = rig.Root().AddChild("spawner").Add<T>();
        spawner.carsData = &catalogue;
        spawner.spawnPoints = Points(points);
        spawner.carParents = *group;
        // One node is both the parent of the points and the place that distances are measured
        // from, so the range tests can read the group's own active state.
        spawner.disPoint = *group;
        // Sent only after the spawner exists and its fields are filled, so that it can hear which
        // node is the player.
        EventManager::PlayerEvents().MyTransform(*player);
        return spawner;
    }
    /// Long enough for any opening to finish.
    void UntilDone(const CarSpawnerBase& spawner) {
        // A failed ASSERT leaves only this helper: after a timeout the test is marked as failed
        // but runs on.
        ASSERT_TRUE(rig.RunUntil([&] { return spawner.isReady; }, 120));
    }
    static std::vector<std::string> Tiers(const CarSpawnerBase& spawner) {
        std::vector<std::string> tiers;
        // Model names equal tier names in the fixture, so the result is the tiers in the order in
        // which the cars were placed.
        for (const Ref<Car>& car : spawner.cars) tiers.push_back(car->backUpCarData->model);
        return tiers;
    }
    int CarsStanding() const {
        int count = 0;
        // Counts whatever hangs under any child of the group, whichever spawner put it there,
        // lesson spots included.
        for (const Node* point : group->Children()) count += static_cast<int>(point->Children().size());
        return count;
    }
};

DayInfo At(Kind kind, float clock = 8, Day day = Day::Tuesday) {
    return {.day = day, .totalDay = 2, .clock = clock, .infoType = kind};
}

TEST(StreetSellers, PlaceTheDrawnCountsMidFirstThenLowThenVeryLow) {
    const struct {
        // The upper end of a range is not drawn: {4, 7} gives 4, 5 or 6 cars, while {1, 2} fixes
        // the mid cars at 1 and {2, 3} the low ones at 2. The first case therefore starts Mid,
        // Low, Low, and VeryLow cars make up the rest.
        Vec2 total, mid, low;
        // Caps the count when it is below the total: in the second case five rounds meet three
        // points, so three cars stand.
        int points;
        // Each of these counts has to turn up within the twelve mornings, and no other.
        std::set<int> counts;
        std::vector<std::string> firstTiers;
    } cases[] = {
        {{4, 7}, {1, 2}, {2, 3}, 12, {4, 5, 6}, {"Mid", "Low", "Low", "VeryLow"}},
        // Rounds without a free point are lost and use up no tier.
        {{5, 6}, {1, 2}, {2, 3}, 3, {3}, {"Mid", "Low", "Low"}},
        {{2, 3}, {0, 1}, {0, 1}, 5, {2}, {"VeryLow", "VeryLow"}},
    };
    for (const auto& c : cases) {
        Town town;
        auto& spawner = town.Spawner<BuyCarSpawner>(c.points);
        spawner.randomMinMax = c.total, spawner.midCount = c.mid, spawner.lowCount = c.low;
        std::set<int> counts;
        for (int morning = 0; morning < 12; ++morning) {
            spawner.TimeControl(At(Kind::Day));
            town.UntilDone(spawner);
            counts.insert(static_cast<int>(spawner.cars.size()));
            EXPECT_EQ(town.CarsStanding(), spawner.cars.size());
            const std::vector<std::string> tiers = Town::Tiers(spawner);
            // This form of std::equal reads as many tiers as firstTiers holds, so firstTiers must
            // be no longer than the smallest expected count.
            EXPECT_TRUE(std::equal(c.firstTiers.begin(), c.firstTiers.end(), tiers.begin())) << c.points;
            for (std::size_t i = c.firstTiers.size(); i < tiers.size(); ++i) EXPECT_EQ(tiers[i], "VeryLow");
            // Empties the points, so that the next morning starts with all of them free.
            spawner.TimeControl(At(Kind::Night, 20));
        }
        EXPECT_EQ(counts, c.counts) << c.points << " points";
    }
}

TEST(StreetSellers, OneCarEveryTwoSecondsAndDoneTwoSecondsAfterTheLast) {
    Town town;
    auto& spawner = town.Spawner<BuyCarSpawner>(6);
    // Fixes the draw at three cars, none of them mid or low, so that the times below are exact.
    spawner.randomMinMax = {3, 4}, spawner.midCount = {0, 1}, spawner.lowCount = {0, 1};
    spawner.Open();
    town.rig.Run(1.9f);
    EXPECT_EQ(town.CarsStanding(), 0);
    town.rig.Run(.2f);
    EXPECT_EQ(town.CarsStanding(), 1);
    // 7.9 seconds in all: the cars came at 2, 4 and 6 seconds, and the spawner is not ready until
    // 8.
    town.rig.Run(5.8f);
    EXPECT_EQ(town.CarsStanding(), 3);
    EXPECT_FALSE(spawner.isReady);
    town.rig.Run(.2f);
    EXPECT_TRUE(spawner.isReady);
}

TEST(StreetSellers, OpenByDayAndBeforeSevenInTheEveningOnAResumedGame) {
    const struct {
        Kind kind;
        float clock;
        bool open;
    } cases[] = {
        {Kind::Day, 7, true}, {Kind::InitMe, 18.9f, true}, {Kind::InitMe, 19, false}, {Kind::InitMe, 19.5f, false}};
    // InitMe is the resumed game. Seven in the evening itself already counts as closed, as 18.9
    // opens and 19 does not.
    for (const auto& [kind, clock, open] : cases) {
        Town town;
        auto& spawner = town.Spawner<BuyCarSpawner>(8);
        spawner.TimeControl(At(kind, clock));
        // A fixed time in place of UntilDone, because a spawner that stays closed would never
        // become ready.
        town.rig.Run(20);
        EXPECT_EQ(!spawner.cars.empty(), open) << static_cast<int>(kind) << " at " << clock;
    }
}

TEST(StreetSellers, NightAndSleepHandEveryCarBackToThePool) {
    for (const Kind closing : {Kind::Night, Kind::Sleep}) {
        Town town;
        auto& spawner = town.Spawner<BuyCarSpawner>(8);
        spawner.TimeControl(At(Kind::Day));
        town.UntilDone(spawner);
        // Taken before closing, which empties the spawner's list.
        const std::size_t placed = spawner.cars.size();
        spawner.TimeControl(At(closing, 20));
        EXPECT_EQ(town.CarsStanding(), 0);
        EXPECT_EQ(town.pool->cars.size(), placed);
        for (const Ref<Car>& car : town.pool->cars) EXPECT_FALSE(car->GetNode().IsActive());
        EXPECT_TRUE(spawner.cars.empty());
    }
}

// Each spawner is closed between its first and second car, watched for stragglers, and then opened
// again to show that the cancelled round left nothing behind that blocks a new one.
TEST(CarSpawners, ClosingWhileCarsAreStillComingCancelsThemAndTheNextOpeningWorks) {
    Town town;
    auto& sellers = town.Spawner<BuyCarSpawner>(8);
    sellers.randomMinMax = {5, 6};
    auto& kerbs = town.Spawner<TownCarSpawner>(8);
    kerbs.randomMinMax = {5, 6};
    auto& market = town.Spawner<CarTradeArea>(8);
    // The town cars are driven through Open and Close directly, the other two through the time of
    // day.
    const std::function<void()> steps[][2] = {
        {[&] { sellers.TimeControl(At(Kind::Day)); }, [&] { sellers.TimeControl(At(Kind::Night, 20)); }},
        {[&] { kerbs.Open(); }, [&] { kerbs.Close(); }},
        {[&] { market.TimeControl(At(Kind::Day)); }, [&] { market.TimeControl(At(Kind::Night, 20)); }},
    };
    // Has to keep the order of the steps above, since both are read with the same index.
    const CarSpawnerBase* spawners[] = {&sellers, &kerbs, &market};
    for (int i = 0; i < 3; ++i) {
        const auto& [open, close] = steps[i];
        open();
        // Long enough for the first car, at 2 seconds, but not for a second one, at 4.
        town.rig.Run(3);
        EXPECT_EQ(town.CarsStanding(), 1) << i;
        close();
        // Well past the time that the rest of the round would have needed.
        town.rig.Run(30);
        EXPECT_EQ(town.CarsStanding(), 0) << i << ": a car came after closing";
        EXPECT_FALSE(spawners[i]->isReady);
        open();
        town.UntilDone(*spawners[i]);
        EXPECT_GT(town.CarsStanding(), 1) << i;
        // The count covers the whole group, so this spawner's cars must be gone before the next
        // one is tried.
        close();
    }
}

TEST(CarSpawners, AtClosingACarInTalkWaitsForTheTalkAndABoughtCarStays) {
    Town town;
    auto& spawner = town.Spawner<BuyCarSpawner>(8);
    spawner.randomMinMax = {3, 4};
    spawner.TimeControl(At(Kind::Day));
    town.UntilDone(spawner);
    // The range {3, 4} gives exactly three cars, one for each way that closing can treat a car.
    Car &talking = *spawner.cars[0], &bought = *spawner.cars[1], &left = *spawner.cars[2];
    const auto sellerOf = [](const Car& car) { return car.GetNode().At("seller").Get<CarBuyingArea>(); };
    sellerOf(talking)->isTalking = true;
    sellerOf(bought)->isTalking = true;
    // The bought car is in talk as well, which shows that the purchase decides: it stays and is
    // not marked to go after the talk.
    bought.carStates.isBuying = true;

    spawner.TimeControl(At(Kind::Night, 20));
    for (Car* stays : {&talking, &bought}) {
        EXPECT_TRUE(stays->GetNode().IsActive());
        // Taken out of the group, so hiding the group by distance no longer hides these two.
        EXPECT_FALSE(stays->GetNode().IsWithin(*town.group));
    }
    EXPECT_TRUE(sellerOf(talking)->destroyAfterTalking);
    EXPECT_FALSE(sellerOf(bought)->destroyAfterTalking);
    EXPECT_EQ(town.pool->cars, std::vector<Ref<Car>>{left});
}

TEST(CarSpawners, HideTheirCarsBeyondTheirRange) {
    Town town;
    auto& sellers = town.Spawner<BuyCarSpawner>(3);
    sellers.Open();
    town.UntilDone(sellers);
    // 100 metres still counts as in range. The last row comes after a hidden one, so it also shows
    // that the group is switched on again.
    const struct {
        float metres;
        bool seen;
    } cases[] = {{100, true}, {100.1f, false}, {20, true}};
    for (const auto& [metres, seen] : cases) {
        town.player->SetPosition(town.group->Position() + Vec3(0, 0, metres));
        town.rig.Frame();
        EXPECT_EQ(town.group->IsActive(), seen) << metres;
    }
}

TEST(CarMarket, ShowsItsCarsWithinSeventyFiveMetresAndSwitchesOnThoseThatWereOff) {
    Town town;
    auto& market = town.Spawner<CarTradeArea>(4);
    market.TimeControl(At(Kind::Day));
    town.UntilDone(market);
    for (const auto& [metres, seen] : {std::pair{75.f, true}, {75.1f, false}}) {
        town.player->SetPosition(town.group->Position() + Vec3(metres, 0, 0));
        town.rig.Frame();
        EXPECT_EQ(town.group->IsActive(), seen) << metres;
    }
    // The loop ends at 75.1 metres with the group hidden. This car is also switched off by itself,
    // so showing the group alone would not bring it back: the market has to switch on the car too.
    Node& offInView = market.cars.front()->GetNode();
    offInView.SetActive(false);
    town.player->SetPosition(town.group->Position());
    town.rig.Frame();
    EXPECT_TRUE(offInView.IsActive());
}

TEST(TownCars, FirstDayOffersTheOneLessonCarAtOnceAndUndamageable) {
    Town town;
    CarData& lessonCar = town.entries.emplace_back();
    lessonCar.brand = CarData::CarBrand::Honrda;
    lessonCar.model = "Viciv";
    lessonCar.prefabAddress = "Honrda Viciv";
    // The spawner needs the lesson car in the catalogue. The factory copies prefabAddress to the
    // node's name, where tutorialCarName is looked for below.
    town.catalogue.AddToList(&lessonCar, Level::VeryLow);
    AdsManager::isTutorialEnd() = false;
    for (const int quality : {0, 1}) {
        Preferences::SetInt("performance", quality);
        auto& spawner = town.Spawner<TownCarSpawner>(6);
        Node& lessonSpot = town.group->AddChild("lesson spot");
        spawner.tutorialCarSpawn = lessonSpot;
        spawner.Open();
        // Checked with no frame run since Open, which is what "at once" means; the street cars
        // would need two seconds.
        ASSERT_EQ(spawner.cars.size(), 1);
        const Car& car = *spawner.cars[0];
        EXPECT_TRUE(spawner.isReady);
        EXPECT_EQ(car.GetNode().Parent(), &lessonSpot);
        EXPECT_NE(car.GetNode().name.find(TownCarSpawner::tutorialCarName), std::string::npos);
        EXPECT_FALSE(car.vehicleController->useDamage);
        // Time enough for further cars to arrive, if the lessons did not hold them back.
        town.rig.Run(20);
        EXPECT_EQ(town.CarsStanding(), 1);
        spawner.Close();
        // The second pass makes its own spawner, and the old points and lesson spot stay in the
        // group, so the first spawner must be gone and its car cleared away.
        spawner.GetNode().Destroy();
        town.rig.Frame();
    }
}

TEST(TownCars, LessonsEndingFillTheStreetsForTheRestOfTheDay) {
    Town town;
    AdsManager::isTutorialEnd() = false;
    auto& spawner = town.Spawner<TownCarSpawner>(6);
    spawner.tutorialCarSpawn = town.group->AddChild("lesson spot");
    spawner.randomMinMax = {3, 4};
    spawner.Open();
    AdsManager::isTutorialEnd() = true;
    // The lesson car has already made the spawner ready. One frame lets it notice that the lessons
    // are over and start filling the streets, so that UntilDone has something to wait for.
    town.rig.Frame();
    town.UntilDone(spawner);
    // The lesson car and the three that {3, 4} draws.
    ASSERT_EQ(spawner.cars.size(), 4);
    EXPECT_EQ(town.CarsStanding(), 4);
    // Starts at 1 to pass over the lesson car, which is the one that cannot be damaged.
    for (std::size_t i = 1; i < spawner.cars.size(); ++i) EXPECT_TRUE(spawner.cars[i]->vehicleController->useDamage);
}

TEST(TownCars, TheLighterQualityTakesTheSecondRanges) {
    const struct {
        int quality;
        std::set<int> counts;
    } cases[] = {{0, {3, 4, 5}}, {1, {2, 3}}, {2, {3, 4, 5}}};
    // Only quality 1 draws from the smaller range; 0 and 2 give the same counts. Ten points are
    // more than the largest count, so free places do not limit the result.
    for (const auto& [quality, expected] : cases) {
        Town town;
        Preferences::SetInt("performance", quality);
        auto& spawner = town.Spawner<TownCarSpawner>(10);
        std::set<int> counts;
        for (int morning = 0; morning < 15; ++morning) {
            spawner.Open();
            town.UntilDone(spawner);
            counts.insert(static_cast<int>(spawner.cars.size()));
            spawner.Close();
        }
        EXPECT_EQ(counts, expected) << "quality " << quality;
    }
}

TEST(CarMarket, OpensAndClosesOnlyOnItsDays) {
    Town town;
    auto& market = town.Spawner<CarTradeArea>(6);
    // Wednesday and Saturday are left out on purpose: on Wednesday the market must not open, and
    // on Saturday night it must not close.
    market.openDays = {Day::Tuesday, Day::Friday};
    Node& stalls = town.rig.Root().AddChild("stalls");
    Node& notice = town.rig.Root().AddChild("notice");
    market.body = stalls, market.tradePanel = notice;
    stalls.SetActive(false), notice.SetActive(false);
    // The rows are played in order on one market, so each starts from what the row before left.
    // The Saturday night therefore finds Friday's cars, and they stay. On Friday the market opens
    // on a resumed game at 19.5, an hour at which the street sellers stay closed.
    const struct {
        DayInfo info;
        bool open;
    } days[] = {
        {At(Kind::Day, 7, Day::Tuesday), true},     {At(Kind::Night, 20, Day::Tuesday), false},
        {At(Kind::Day, 7, Day::Wednesday), false},  {At(Kind::InitMe, 18, Day::Friday), true},
        {At(Kind::Sleep, 20, Day::Friday), false},  {At(Kind::InitMe, 19.5f, Day::Friday), true},
        {At(Kind::Night, 20, Day::Saturday), true},
    };
    for (const auto& [info, open] : days) {
        market.TimeControl(info);
        // Waits a fixed time, since on closed days isReady does not come.
        town.rig.Run(30);
        EXPECT_EQ(!market.cars.empty(), open) << static_cast<int>(info.day) << " " << static_cast<int>(info.infoType);
        EXPECT_EQ(market.isOpenToday, open);
        EXPECT_EQ(stalls.IsActiveSelf(), open);
        EXPECT_EQ(notice.IsActiveSelf(), open);
    }
}

TEST(CarMarket, HighAndMidCarsFilledWithLowOnesOnlyAtTheFullerQualityAfterTheLessons) {
    const struct {
        int quality;
        bool lessonsOver;
        bool filled;
    } cases[] = {{0, true, true}, {1, true, false}, {0, false, false}};
    for (const auto& [quality, lessonsOver, filled] : cases) {
        Town town;
        Preferences::SetInt("performance", quality);
        AdsManager::isTutorialEnd() = lessonsOver;
        auto& market = town.Spawner<CarTradeArea>(12);
        // Draws 2 or 3 high cars and 3 to 5 mid ones. At most 8 of the 12 points are taken, so
        // room is left for low cars in every case.
        market.HighRatio = {2, 4}, market.MidRatio = {3, 6};
        std::set<int> highs, mids;
        for (int week = 0; week < 12; ++week) {
            market.TimeControl(At(Kind::Day));
            town.UntilDone(market);
            const std::vector<std::string> tiers = Town::Tiers(market);
            const auto count = [&](std::string_view tier) { return static_cast<int>(std::ranges::count(tiers, tier)); };
            highs.insert(count("High"));
            mids.insert(count("Mid"));
            // With 3 high and 4 mid cars, 5 low ones fill the 12 points; without filling, those 5
            // stay empty.
            EXPECT_EQ(count("Low"), filled ? 12 - count("High") - count("Mid") : 0);
            EXPECT_EQ(count("VeryLow"), 0);
            market.TimeControl(At(Kind::Night, 20));
        }
        EXPECT_EQ(highs, (std::set{2, 3})) << quality;
        EXPECT_EQ(mids, (std::set{3, 4, 5})) << quality;
    }
}

TEST(CarPool, APooledCarComesBackAtRestWhereItIsPutAndOfferedAfresh) {
    Town town;
    auto& spawner = town.Spawner<BuyCarSpawner>(1);
    // One point and one VeryLow car, so the pool has a single car to give back.
    spawner.randomMinMax = {1, 2}, spawner.midCount = {0, 1}, spawner.lowCount = {0, 1};
    spawner.Open();
    town.UntilDone(spawner);
    Car& car = *spawner.cars[0];
    // Spoils the car before it is pooled, with damage off and a speed of 5, so that the checks at
    // the end show a real reset.
    car.vehicleController->useDamage = false;
    car.GetNode().Get<RigidBody>()->SetVelocity({5, 0, 0});
    spawner.Close();

    Node& elsewhere = town.group->AddChild("elsewhere", {0, 0, 40}, 90);
    Car* again = town.pool->GetCar(*car.backUpCarData, elsewhere.Position(), elsewhere.EulerAngles(), &elsewhere);
    // The pool must return the very same car and not make another; the checks below all read it
    // through the first reference.
    ASSERT_EQ(again, &car);
    // Taking the car from the pool and setting it up go together: the checks that follow hold for
    // the two calls as a pair.
    again->GetCarSetupController().SetupBuyableCar(elsewhere.Position());
    EXPECT_TRUE(car.GetNode().IsActive());
    EXPECT_EQ(car.GetNode().Parent(), &elsewhere);
    EXPECT_LT(glm::distance(car.GetNode().Position(), elsewhere.Position()), 1e-4f);
    EXPECT_NEAR(car.GetNode().EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(car.GetNode().Get<RigidBody>()->Velocity(), Vec3());
    EXPECT_TRUE(car.vehicleController->useDamage);
    EXPECT_EQ(car.CurrentStateID(), Car::ID::Buyable);
    EXPECT_TRUE(town.pool->cars.empty());
}

TEST(Showroom, TurnsWhileACarStandsOnItAndStopsWhenItHasGone) {
    Town town;
    Node& table = town.rig.Root().AddChild("turntable");
    table.Add<RigidBody>();
    table.Add<Collider>(CylinderShape{2.5f, 1.2f}, Vec3(0, .6f, 0)).SetTrigger(true);
    auto& showroom = table.Add<ShowroomPart>();
    showroom.rotateSpeed = 10;
    TestCar car(town.rig, {0, 0, 30});
    town.rig.Run(1);
    EXPECT_FALSE(showroom.isRotate);
    EXPECT_TRUE(table.Get<RigidBody>()->IsKinematic());

    car.node->SetPosition({});
    // Gives the trigger time to notice the car and the table time to start, so that the angle is
    // measured while it is already turning.
    town.rig.Run(.5f);
    const float before = table.EulerAngles().y;
    town.rig.Run(2);
    // 10 degrees a second for 2 seconds. The table has turned too little by then for the angle to
    // wrap at 360.
    EXPECT_NEAR(table.EulerAngles().y - before, 20, 1);

    car.node->SetPosition({0, 0, 30});
    town.rig.Run(.5f);
    EXPECT_FALSE(showroom.isRotate);
}

}  // namespace
}  // namespace forecourt
