/*
 * Covers the top speed track in three stages: measuring the records, entering through the truck in
 * town, and the visit to the track itself. SpeedRecords is fed speeds frame by frame. The truck
 * checks the car in its bay and opens the panel, which takes the fee, keeps a TopSpeedSceneData
 * for the trip and loads the chosen track after a wait. On the track a manager uses that record up
 * to make the car, and stores the visit's records in the preferences when it goes away. Two
 * fixtures supply the scenes, one for the truck and one for the visit, both with a test car in
 * place of a real one.
 */
#include <gtest/gtest.h>

#include "../cars/TestCar.h"
#include "content/screens/TopSpeedScreen.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/PerRun.h"
#include "engine/system/Preferences.h"
#include "game/cars/CarTemplates.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/SceneLoader.h"
#include "game/monetization/AdsManager.h"
#include "game/race/RC_SpeedTest.h"
#include "game/race/TopSpeedPistEntryer.h"
#include "game/race/TopSpeedPistManager.h"
#include "game/race/TopSpeedSceneData.h"
#include "game/race/TopSpeedSelectPanel.h"
#include "game/ui/TutorialManager.h"
#include "kits/localization/Localization.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

/// Drives the records through one frame of a second at each speed.
SpeedRecords Drive(std::initializer_list<float> speeds, SpeedRecords records = {}) {
    // With one second per frame, a time in the results is simply a number of frames, which can be
    // compared exactly.
    for (const float speed : speeds) records.Measure(speed, 1);
    return records;
}

TEST(TopSpeedRecords, TimesFromAStandstillTo100AndKeepsTheFastestCompleteRun) {
    // A time of 0 means that no run was completed. In {0, 50, 100} the 0 arms the clock, and the
    // frames at 50 and 100 add a second each, giving 2. In {0, 50, 90, .5, 40, 100} the .5 counts
    // as standing and throws the first run away, so the result is again 2 and not 5.
    const struct {
        const char* what;
        std::initializer_list<float> speeds;
        float oneTo100;
    } cases[] = {
        {"rolling before it ever stood", {50, 80, 110}, 0},
        {"from standing: the frames after it moved off", {0, 50, 100}, 2},
        {"stopping arms the next start", {30, 0, 60, 100}, 2},
        {"a run that stops short is dropped", {0, 50, 90, .5f}, 0},
        {"and the next one is timed afresh", {0, 50, 90, .5f, 40, 100}, 2},
        {"a faster run is kept", {0, 50, 60, 100, 0, 100}, 1},
        {"a slower one is not", {0, 100, 0, 50, 60, 100}, 1},
        {"braking from above 100 to 2 and back times nothing", {0, 100, 2, 100}, 1},
    };
    for (const auto& [what, speeds, oneTo100] : cases) EXPECT_EQ(Drive(speeds).oneTo100Record, oneTo100) << what;
}

TEST(TopSpeedRecords, TheTopSpeedIsTheHighestFromOneOn) {
    // Speeds below 1 are passed over altogether, so .9 leaves the record at 0, while exactly 1 is
    // taken.
    EXPECT_EQ(Drive({.5f, .9f, .2f}).topSpeedRecord, 0) << "a car that only creeps sets none";
    EXPECT_EQ(Drive({0, 1, .5f}).topSpeedRecord, 1);
    EXPECT_EQ(Drive({0, 120, 185.5f, 90}).topSpeedRecord, 185.5f);
}

TEST(TopSpeedRecords, AStoredRecordGivesWayOnlyToABetterOne) {
    // Zero stands for "no record" on both sides. That matters most for the times, where lower is
    // better: 8 stored against a visit of 0 must stay 8, though 0 is the smaller number.
    const struct {
        float stored, visit, kept;
    } speeds[] = {{0, 0, 0}, {0, 150, 150}, {180, 150, 180}, {180, 0, 180}, {180, 190, 190}},
      times[] = {{0, 0, 0}, {0, 9.5f, 9.5f}, {8, 9.5f, 8}, {8, 0, 8}, {8, 7.5f, 7.5f}};
    for (const auto& [stored, visit, kept] : speeds)
        EXPECT_EQ(SpeedRecords::BetterTopSpeed(stored, visit), kept) << stored << " km/h stored, " << visit;
    for (const auto& [stored, visit, kept] : times)
        EXPECT_EQ(SpeedRecords::BetterOneTo100(stored, visit), kept) << stored << " s stored, " << visit;
}

/// The truck with its bay, a car that may stand in it, and the real entry panel, in a scene with ads.
struct TrackTruck : CanvasRig {
    TrackTruck() {
        Root().Add<AdsManager>();
        // The bay is given to the entry by hand, before the first frame runs.
        entry.carTrigger = Root().AddChild("bay").Add<CarTrigger>();
        Listen(EventManager::Get().NewNotification,
               [this](const std::string& text, float) { notices.push_back(text); });
        // Does the interface's part of opening the panel. Every opening is counted, but the panel
        // is only set up when a truck comes with the event.
        Listen(EventManager::UIEvents().OpenTopSpeedPanel, [this](TopSpeedPistEntryer* truck) {
            ++openings;
            if (truck) panel.Init(*truck);
        });
        Listen(AdsManager::EventSent(), [this](std::string_view event) { events.emplace_back(event); });
        // Enough for the entry fee of 100, so a test about something else never fails for want of
        // cash.
        CashManager::InitCash(1000);
        Frame();
    }

    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        // The subscription is kept for as long as the fixture lives, so that the handler goes on
        // hearing the event.
        hearing.push_back(event.Subscribe(std::move(handler)));
    }
    // Puts the car into the trigger directly, so no test has to drive it there or wait for a
    // collision.
    void ParkInTheBay() { entry.carTrigger->triggerCar = *car.car; }
    void Use() {
        entry.OnInteract();
        Frame();
    }
    static int Records() {
        // Searches from above the scene's root, so a record that lies outside the town's own scene
        // is counted too. Inactive ones are left out.
        int count = 0;
        for (const TopSpeedSceneData* record : Scenes::Root().Parent()->GetAllInChildren<TopSpeedSceneData>())
            count += record->GetNode().IsActive();
        return count;
    }

    TestCar car{*this, {0, 0, 10}};
    TopSpeedPistEntryer& entry = Root().AddChild("truck").Add<TopSpeedPistEntryer>();
    TopSpeedSelectPanel& panel = MountRuled(canvas.GetNode(), TopSpeedScreen);
    // Taken from the panel's node, so it has to be declared after the panel.
    RC_SpeedTest& videos = *panel.GetNode().Get<RC_SpeedTest>();
    std::vector<Subscription> hearing;
    std::vector<std::string> notices, events;
    int openings = 0;
};

TEST_F(TrackTruck, RefusesWithoutACarDuringTheTutorialAndForTheCarrierTruck) {
    Use();
    EXPECT_EQ(notices, std::vector<std::string>{Localization::Get("topSpeed_noCar")});
    EXPECT_FALSE(entry.rangeCar);

    // The car stays in the bay from here on, so the next refusals can only come from the tutorial
    // and from the truck's name.
    ParkInTheBay();
    auto& tutorial = Root().AddChild("tutorial").Add<TutorialManager>();
    tutorial.isTutorial = true;
    Frame();
    Use();
    EXPECT_EQ(notices.back(), "Complete Tutorial First");
    tutorial.isTutorial = false;

    // The carrier truck is known by the name of its node. Renaming the same car below is enough to
    // have it accepted.
    car.node->name = "Delivery CarrierTruck";
    Use();
    EXPECT_EQ(notices.back(), "Can't Tow, park cars only");
    EXPECT_EQ(openings, 0);
    EXPECT_EQ(std::ranges::count(events, "Speed_test_truck_clk"), 3) << "each use is reported";

    car.node->name = "Honrda Viciv";
    Use();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(entry.rangeCar, car.car);
    EXPECT_TRUE(panel.GetNode().IsActive());
}

TEST_F(TrackTruck, TheFeeIsPaidOnceAndTheTrackLoadsAfterTheWait) {
    std::vector<std::string> loaded;
    // Both tracks are replaced by scenes that only note that they were loaded.
    Scenes::Define("TopSpeed", [&](Node&) { loaded.emplace_back("forest"); });
    Scenes::Define("TopSpeed2", [&](Node&) { loaded.emplace_back("desert"); });
    auto& loader = Root().AddChild("loader").Add<SceneLoader>();
    loader.loadingPanel = Root().AddChild("loading panel");
    Frame();
    ParkInTheBay();
    Use();
    EXPECT_EQ(panel.entryPrice, 100) << "from the tuning data";
    EXPECT_TRUE(panel.entryPriceText->GetText().find("100") != std::string::npos);

    // One short of the fee of 100: the choice must take no cash, start no wait and give no notice.
    CashManager::InitCash(99);
    panel.SelectMap(TopSpeedSelectPanel::Desert);
    EXPECT_FALSE(panel.isOpening) << "short of the fee, nothing happens";
    EXPECT_EQ(CashManager::cash()->cash, 99);
    EXPECT_TRUE(notices.empty());

    CashManager::InitCash(250);
    // Only the first choice counts. Once the panel is leaving, a second track and the back button
    // are ignored, so 250 becomes 150 and not 50.
    panel.SelectMap(TopSpeedSelectPanel::Desert);
    panel.SelectMap(TopSpeedSelectPanel::Forest);
    panel.Back();
    EXPECT_EQ(CashManager::cash()->cash, 150);
    EXPECT_TRUE(panel.blackPanel->IsActive());
    EXPECT_TRUE(panel.GetNode().IsActive()) << "nothing closes it while it leaves";
    // Stops just before the wait is over. Neither the load nor the event for the track may have
    // happened yet, although the fee is already paid.
    Run(TopSpeedSelectPanel::leaveSeconds - .1f);
    EXPECT_TRUE(loaded.empty()) << "the track waits";
    EXPECT_EQ(std::ranges::count(events, "Speed_test_desert_clk"), 0);
    Run(1.5f);
    // The town has gone with its scene: only what outlives it is read from here on.
    EXPECT_EQ(loaded, std::vector<std::string>{"desert"});
    EXPECT_EQ(CashManager::cash()->cash, 150);
    EXPECT_EQ(std::ranges::count(events, "Speed_test_desert_clk"), 1);
    EXPECT_EQ(std::ranges::count(events, "Speed_test_forest_clk"), 0);
}

TEST_F(TrackTruck, ClosingThePanelDropsItsRecordSoTheNextCarIsTheOneThatGoes) {
    ParkInTheBay();
    Use();
    EXPECT_EQ(Records(), 1);
    panel.Back();
    Frame();
    EXPECT_EQ(Records(), 0) << "a closed panel leaves nothing to take along";

    // It is the same car with another model name, which tells a new record from one left over by
    // the first opening.
    car.car->carData.model = "Second";
    Use();
    Run(.1f);
    ASSERT_EQ(Records(), 1);
    EXPECT_EQ(TopSpeedSceneData::Find()->data.model, "Second");
}

TEST_F(TrackTruck, EachTrackLiesUnderItsVideoUntilItIsWatched) {
    // A stored 1 marks a track whose video was watched, so the desert starts open and the forest
    // covered.
    Preferences::SetInt("desert", 1);
    ParkInTheBay();
    Use();
    for (const char* key : {"downArrow", "leftArrow", "upArrow", "rightArrow", "leftArrow", "downArrow"}) {
        Key(key);
        EXPECT_NE(Focused(), "forest track") << "the keys never reach a covered track";
    }
    EXPECT_TRUE(videos.watchVideoForest->IsActive());
    EXPECT_FALSE(videos.watchVideoDesert->IsActive());
    EXPECT_TRUE(videos.pricePanel->IsActive()) << "one track is open";

    // The reward lifts the cover at once, stores the mark for later openings and reports itself
    // once.
    videos.GiveRewardForest();
    EXPECT_FALSE(videos.watchVideoForest->IsActive());
    EXPECT_EQ(Preferences::GetInt("forest"), 1);
    EXPECT_EQ(std::ranges::count(events, "Reward_ad_watch_forest"), 1);

    // With both marks gone, the next opening has to cover both tracks again, since it goes by the
    // preferences and not by what the panel showed last.
    Preferences::DeleteKey("forest");
    Preferences::DeleteKey("desert");
    // Closed, as the interface closes it.
    panel.GetNode().SetActive(false);
    Use();
    EXPECT_TRUE(videos.watchVideoForest->IsActive() && videos.watchVideoDesert->IsActive());
    EXPECT_FALSE(videos.pricePanel->IsActive()) << "no track can be chosen yet";
}

/// A track visit whose car is a test car, made where the track's start is.
struct TrackVisit : Rig, testing::Test {
    using Rig::Run;

    TrackVisit() {
        // Whatever car the track asks for, it gets the test car, with the requested data and
        // position put on it. The rotation is not used.
        PerRun<CarTemplates>().create = [this](const CarData& entry, Vec3 position, Vec3) {
            car.car->carData = entry;
            car.node->SetPosition(position);
            return car.car;
        };
        CarData record = car.Record();
        TopSpeedSceneData::Create(record);
        Frame();
    }
    TopSpeedPistManager& Arrive() {
        auto& manager = Root().AddChild("track visit").Add<TopSpeedPistManager>();
        // Set before any frame runs, because the manager needs the start when it sets the car up.
        // The run after it outlasts both setup and reveal.
        manager.myStartPos = Root().AddChild("start", {0, 0, 40});
        Run(TopSpeedPistManager::setupSeconds + TopSpeedPistManager::revealSeconds + .1f);
        return manager;
    }
    void Leave(TopSpeedPistManager& manager) {
        // Destroying the manager is what ends a visit and stores its records, so they are read
        // only after this.
        manager.GetNode().Destroy();
        Frame();
    }

    TestCar car{*this};
};

TEST_F(TrackVisit, TheCarComesAlongToTheStartAndItsStoredRecordsOnlyGetBetter) {
    // Records are kept per car: the key is the car's name followed by the kind of record.
    const std::string topSpeed = "Rissan Tester_topSpeed", oneTo100 = "Rissan Tester_oneTo100";
    Preferences::SetFloat(topSpeed, 150);
    Preferences::SetFloat(oneTo100, 9);
    TopSpeedPistManager& manager = Arrive();
    EXPECT_EQ(manager.myCar, car.car);
    EXPECT_EQ(car.node->Position(), Vec3(0, 0, 40));
    EXPECT_FALSE(TopSpeedSceneData::Find()) << "the record is used up";
    EXPECT_FALSE(car.controller->useDamage);
    EXPECT_FALSE(car.controller->useFuelConsumption);

    // The two records are judged apart. 140 loses to the stored 150, while 8.5 seconds beats the
    // stored 9 in the same visit.
    manager.records.topSpeedRecord = 140;
    manager.records.oneTo100Record = 8.5f;
    Leave(manager);
    EXPECT_EQ(Preferences::GetFloat(topSpeed), 150) << "a slower visit keeps the stored top speed";
    EXPECT_EQ(Preferences::GetFloat(oneTo100), 8.5f) << "a faster time replaces the stored one";
}

TEST_F(TrackVisit, AVisitWithoutARunKeepsTheStoredRecords) {
    const std::string oneTo100 = "Rissan Tester_oneTo100";
    Preferences::SetFloat(oneTo100, 9);
    // Nothing was driven, so the visit's time is 0. It must not pass for a better time than 9, and
    // the top speed stays unset.
    Leave(Arrive());
    EXPECT_EQ(Preferences::GetFloat(oneTo100), 9);
    EXPECT_EQ(Preferences::GetFloat("Rissan Tester_topSpeed"), 0);
}

}  // namespace
}  // namespace forecourt
