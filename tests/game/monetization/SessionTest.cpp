#include <ranges>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/system/Files.h"
#include "game/monetization/AdController.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/GarbageMemoryManager.h"
#include "game/monetization/MemoryManager.h"
#include "game/monetization/NorvAnalysisManager.h"
#include "game/monetization/NorvSessionAnalyticsManager.h"
#include "game/monetization/TenjinSdkInitializer.h"
#include "services/analytics/Analytics.h"
#include "services/attribution/Attribution.h"
#include "services/remote/RemoteValues.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using testing::ElementsAre;
using Manager = NorvSessionAnalyticsManager;

/// Notes each event with the real second it came at.
class Recorded final : public Analytics {
public:
    // With starts false, Start reports a failure, but LogEvent would still record a call. An empty
    // list therefore shows that nothing was sent, not that it was sent and lost.
    explicit Recorded(bool starts) : starts(starts) {}
    Result<> Start() override { return starts ? Result<>() : Failure{"no service"}; }
    Result<> LogEvent(std::string_view name, Json::Members) override {
        events.emplace_back(name);
        // Real time goes on while the time scale is 0. Both lists grow together, so an index means
        // the same event in each.
        seconds.push_back(Time::RealNow());
        return {};
    }

    bool starts;
    std::vector<std::string> events;
    std::vector<double> seconds;
};

// The members are built in the order they are declared: the rig has to exist before the analytics
// are installed, and it is destroyed after the other members. The analytics reference is borrowed
// from the installed service.
struct Session {
    Rig rig;
    Recorded& analytics;
    Manager* manager = nullptr;

    explicit Session(bool analyticsStarts, bool hasAnalytics = true)
        : analytics(static_cast<Recorded&>(Install<Analytics>(std::make_unique<Recorded>(analyticsStarts)))) {
        Install<RemoteValues>(std::make_unique<JsonRemoteValues>(""));
        // The analysis manager goes into the tree before the session manager. Leaving it out is
        // how a test gets a session without one.
        if (hasAnalytics) rig.Root().AddChild("analytics").Add<NorvAnalysisManager>();
        manager = &rig.Root().AddChild("session").Add<Manager>();
    }
};

TEST(SessionAnalytics, EachMilestoneThatIsSwitchedOnIsSentOnceAtItsSecondAndAPauseDoesNotHoldItBack) {
    // The expected seconds are sixty times the minute plus 1.5, so the tenth minute comes at
    // 601.5. The minutes at the end are those of the last milestone: 10 after a run of twelve
    // minutes.
    const struct {
        std::vector<bool Manager::*> on;
        float seconds;
        std::vector<std::string> events;
        std::vector<double> at;
        int minutes;
    } cases[] = {
        {{&Manager::for1minutes, &Manager::for10minutes},
         12 * 60,
         {"Session_1_Minutes", "Session_10_Minutes"},
         {61.5, 601.5},
         10},
        {{&Manager::for2minutes, &Manager::for45inutes, &Manager::for50inutes},
         3100,
         {"Session_2_Minutes", "Session_45_Minutes", "Session_50_Minutes"},
         {121.5, 2701.5, 3001.5},
         50},
    };
    for (const auto& test : cases) {
        Session session(true);
        // The milestones are switched on before the first frame, and time is stopped only after
        // it, so the whole wait runs at scale 0.
        for (bool Manager::* milestone : test.on) session.manager->*milestone = true;
        session.rig.Frame();
        Time::SetScale(0);
        session.rig.Run(test.seconds);
        EXPECT_EQ(session.analytics.events, test.events);
        // This must be an assertion that ends the test, since the loop below indexes both lists by
        // the length of the expected one.
        ASSERT_EQ(session.analytics.seconds.size(), test.at.size());
        for (std::size_t i = 0; i < test.at.size(); ++i) EXPECT_NEAR(session.analytics.seconds[i], test.at[i], .05);
        EXPECT_EQ(session.manager->currentMinutes, test.minutes);
    }
}

TEST(SessionAnalytics, WithoutTheServiceNothingIsSentYetTheMilestonesAreRaised) {
    Session session(false);
    session.manager->SwitchAll(true);
    int raised = 0;
    const Subscription heard = Manager::Events().on1minuteMethod.Subscribe([&] { ++raised; });
    // The first milestone falls at about 61.5 seconds: sixty seconds are still too few, and two
    // more carry the session past it.
    session.rig.Run(60);
    EXPECT_EQ(raised, 0);
    session.rig.Run(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(session.manager->currentMinutes, 1);
    EXPECT_TRUE(session.analytics.events.empty());
}

TEST(SessionAnalytics, WithoutTheAnalyticsManagerTheSessionIsNotCounted) {
    Session session(true, /*hasAnalytics=*/false);
    session.manager->SwitchAll(true);
    int raised = 0;
    const Subscription heard = Manager::Events().on1minuteMethod.Subscribe([&] { ++raised; });
    // The same 62 seconds raise the first milestone when the analysis manager is there, so a count
    // of 0 is not merely a matter of too short a run.
    session.rig.Run(62);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(session.rig.HasLogged("NorvAnalysisManager instance is null"));
}

/// A mobile ad that reports only what the test makes it.
class QuietAd final : public Ad {
public:
    void Load() override {}
    bool IsReady() const override { return true; }
    void Show(std::string_view) override {}
    void Hide() override {}
    float Height() const override { return 0; }
    void Discard() override {}
};

TEST(Attribution, ItIsStartedWithTheKeyAndCountsTheEarningsOfMediatedAdsAndOfTheMobileAdsHandedToIt) {
    Rig rig;
    Install<Attribution>(std::make_unique<JournalAttribution>());
    Ad& banner = rig.Root().AddChild("banner").Add<QuietAd>();
    const AdInfo paid{.kind = AdInfo::Kind::RevenuePaid, .unitId = "unit-b", .revenue = .02};

    // Before there is an initializer, a handed ad is not counted.
    TenjinSdkInitializer::Count(Attribution::MobileAd::Banner, banner, "unit-b");
    rig.Root().AddChild("attribution").Add<TenjinSdkInitializer>();
    rig.Frame();
    TenjinSdkInitializer::Count(Attribution::MobileAd::Banner, banner, "unit-b");
    // Of the two reports only the paid one may leave an impression in the journal; the Loaded one
    // must add no line.
    banner.reported(paid);
    banner.reported({.kind = AdInfo::Kind::Loaded, .unitId = "unit-b"});
    // Mediated earnings arrive through the controller's event, not through an ad. No revenue is
    // given here, so the journal shows 0.
    AdController::GetEvents().revenuePaid("interstitial", {.kind = AdInfo::Kind::RevenuePaid, .unitId = "unit-i"});

    std::vector<std::string> calls;
    const std::string journal = files::Read(files::UserPath("attribution.jsonl")).ValueOr("");
    // The part after the last line break is empty and is skipped. Each line is cut down to what
    // starts at "call", so anything written before it does not matter. A line without that key
    // makes substr throw.
    for (const auto line : std::views::split(journal, '\n'))
        if (const std::string_view text(line.begin(), line.end()); !text.empty())
            calls.emplace_back(text.substr(text.find(R"("call")")));
    EXPECT_THAT(calls,
                ElementsAre(R"("call":"begin"})", R"("call":"appStore","detail":"googleplay"})", R"("call":"connect"})",
                            R"("call":"subscribeMediated"})", R"("call":"subscribe","detail":"Banner unit-b"})",
                            R"("call":"impression","detail":"Banner unit-b 0.02"})",
                            R"("call":"impression","detail":"mediated unit-i 0"})"));
}

TEST(LowMemory, TheSystemsWarningIsLoggedAndSentAsAnEvent) {
    Rig rig;
    rig.Root().Add<AdsManager>();
    rig.Root().AddChild("memory").Add<MemoryManager>();
    std::vector<std::string> sent;
    const Subscription heard =
        AdsManager::EventSent().Subscribe([&](std::string_view name) { sent.emplace_back(name); });
    // One frame passes before the warning is pushed, so that the components have started, and
    // another one after it, so that the input is handled.
    rig.Frame();
    Input::Push(input::MemoryLow{});
    rig.Frame();
    EXPECT_THAT(sent, ElementsAre("lowMemory"));
    EXPECT_TRUE(rig.HasLogged("LOW MEMORY"));
}

// Stands in for the managed heap: the test sets the used size, and done keeps only the last
// collection asked for. The mode starts as Enabled, so finding it Disabled at the end shows that
// the manager changed it.
class Heap final : public ManagedHeap {
public:
    void SetMode(Mode set) override { mode = set; }
    std::int64_t UsedSize() const override { return used; }
    void Collect(int generation) override { done = "full " + std::to_string(generation); }
    void CollectIncremental(std::int64_t nanoseconds) override { done = "step " + std::to_string(nanoseconds); }
    std::int64_t IncrementalTimeSliceNanoseconds() const override { return 3'000'000; }

    Mode mode = Mode::Enabled;
    std::int64_t used = 0;
    std::string done;
};

TEST(GarbageCollection, TheHeapIsCollectedAStepAtATimeAfterEightMebibytesAndWhollyAboveTheHighWater) {
    constexpr std::int64_t mib = 1 << 20;
    // A frame that finds less in use than the one before collects nothing and sets a new mark 8
    // MiB above that size. From the mark on, each frame takes a step: 11 and 12 MiB both do, as a
    // step does not move the mark. One byte above 128 MiB brings a full collection instead.
    const struct {
        std::int64_t used;
        const char* done;
    } frames[] = {
        {4 * mib, "step 3"},  // nothing has been freed yet: the first mark is 0
        {3 * mib, ""},        // freed: the next step waits for 3 + 8 MiB
        {10 * mib, ""},
        {11 * mib, "step 3"},
        {12 * mib, "step 3"},
        {128 * mib, "step 3"},  // at the high water, not above it
        {128 * mib + 1, "full 0"},
        {20 * mib, ""},  // freed: the next mark is 28 MiB
        {28 * mib - 1, ""},
        {28 * mib, "step 3"},
    };
    Rig rig;
    Heap heap;
    const auto& manager = rig.Root().AddChild("collector").Add<GarbageMemoryManager>(heap);
    for (const auto& [used, done] : frames) {
        heap.used = used;
        // Cleared before each frame, or a frame that collects nothing would show the collection of
        // an earlier one.
        heap.done.clear();
        rig.Frame();
        EXPECT_EQ(heap.done, done) << used / mib << " MiB";
    }
    EXPECT_EQ(heap.mode, ManagedHeap::Mode::Disabled);
    EXPECT_EQ(manager.lastFrameMemory, 28 * mib);
}

}  // namespace
}  // namespace forecourt
