/*
 * Checks the store that pays cash for watched videos, first through its static helpers for tiers
 * and claim times, then as a mounted screen. The fixture starts with no cash, opens the store and
 * gathers reward events and notices, and Watch plays a video to its end. The counter and the time
 * of the last reward are kept in Preferences, so tests can close the store, change the clock or
 * the stored values and see what it makes of them on opening.
 */
#include <gmock/gmock.h>

#include "content/scenes/Services.h"
#include "content/screens/AdOfferScreens.h"
#include "content/screens/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/system/Preferences.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/SleepVideoPanel.h"
#include "game/monetization/VideoAdStore.h"
#include "services/ads/HouseAd.h"
#include "services/ads/HouseAdNetwork.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(VideoAdStoreTiers, PayAtTheFirstSecondFifthAndTenthVideo) {
    const struct {
        int count;
        double cash;
        std::string_view event;
    } cases[] = {{1, 1000, "Rewarded_ad_watch_1000_Store"},
                 {2, 2500, "Rewarded_ad_watch_2500_Store"},
                 {3, 0, ""},
                 {4, 0, ""},
                 {5, 7500, "Rewarded_ad_watch_7500_Store"},
                 {6, 0, ""},
                 {9, 0, ""},
                 {10, 15000, "Rewarded_ad_watch_150000_Store"}};
    // TierAt gives null for a count that pays nothing, which the table writes as no cash and no
    // event.
    for (auto [count, cash, event] : cases) {
        const VideoAdStore::Tier* tier = VideoAdStore::TierAt(count);
        EXPECT_EQ(tier ? tier->cash : 0, cash) << count;
        EXPECT_EQ(tier ? tier->event : "", event) << count;
    }
    EXPECT_THAT(VideoAdStore::VideosMissing(0), ElementsAre(1, 2, 5, 10));
    // After three videos the tiers at 2, 5 and 10 give 2 - 3 = -1, 5 - 3 = 2 and 10 - 3 = 7, so a
    // tier already passed can go below zero. The first entry stays 1.
    EXPECT_THAT(VideoAdStore::VideosMissing(3), ElementsAre(1, -1, 2, 7));
}

TEST(VideoAdStoreTiers, ClaimTimeIsWrittenWithItsOffsetAndReadBack) {
    // The time passed in is UTC and the text shows local time: noon at +2 hours is written as
    // 14:00, at -5:30 as 06:30. Reading takes the offset off again and returns noon.
    const sys_seconds noon = sys_days(2025y / March / 3) + 12h;
    EXPECT_EQ(VideoAdStore::RoundTripText(noon, 2h), "2025-03-03T14:00:00.0000000+02:00");
    EXPECT_EQ(VideoAdStore::RoundTripText(noon, -5h - 30min), "2025-03-03T06:30:00.0000000-05:30");
    EXPECT_EQ(VideoAdStore::ReadRoundTrip("2025-03-03T14:00:00.0000000+02:00"), noon);
    // Refused are a text without its offset, a day that is not in the calendar and a valid time
    // with more text behind it.
    for (const char* unreadable : {"", "soon", "2025-03-03T14:00:00", "2025-02-30T14:00:00.0000000+02:00",
                                   "2025-03-03T14:00:00.0000000+02:00 and more"})
        EXPECT_EQ(VideoAdStore::ReadRoundTrip(unreadable), std::nullopt) << unreadable;
}

// Both bases have a function called Run, so the using declaration picks the rig's; without it the
// name would be ambiguous.
class Store : public testing::Test, public Rig {
protected:
    using Rig::Run;

    Store() {
        AddServices();
        Root().AddChild("Ads").Add<AdsManager>();
        CashManager::InitCash(0);
        // Only the store's own reward events are kept, so that other events sent through
        // AdsManager do not upset the exact comparisons.
        AdsManager::EventSent().Add([this](std::string_view event) {
            if (event.starts_with("Rewarded_ad_watch")) events.emplace_back(event);
        });
        EventManager::Get().NewNotification.Add([this](const std::string& text, float) { notices.push_back(text); });
        Open();
        Run(3);
    }

    // The screen is mounted at the first call, which is the constructor's Open, and later calls
    // return the same one.
    VideoAdStore& TheStore() {
        if (!store) store = MountRuled(AddCanvas(Root(), "Store", CanvasOrder::Game), VideoStoreScreen);
        return *store;
    }
    void Open() { TheStore().GetNode().SetActive(true); }
    void Close() { TheStore().Close(); }
    static bool IsVideoOn() { return HouseAdNetwork::Instance()->IsScreenTaken(); }
    /// Presses the watch button and sits through what it brings.
    void Watch() {
        TheStore().WatchVideo();
        // The extra half second carries the run past the end of the video, so the reward can be
        // checked straight afterwards.
        Run(HouseAd::videoSeconds + .5f);
    }
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const Ref<Node>& mark : TheStore().cashClaimButtons) marks.push_back(mark->IsActiveSelf());
        return marks;
    }
    static double Cash() { return CashManager::cash()->cash; }
    std::string Timer() { return TheStore().timerText->GetText(); }

    Ref<VideoAdStore> store;
    std::vector<std::string> events, notices;
};

TEST_F(Store, LadderPaysItsTiersThenCoolsDownAndStartsAgain) {
    EXPECT_EQ(TheStore().tutorialText[3]->GetText(), "Videos to go: 10");
    Watch();
    EXPECT_EQ(Cash(), 1000);
    EXPECT_THAT(events, ElementsAre("Rewarded_ad_watch_1000_Store"));
    EXPECT_THAT(Marks(), ElementsAre(true, false, false, false));
    EXPECT_EQ(TheStore().tutorialText[3]->GetText(), "Videos to go: 9");

    // The total after each of videos two to ten: 1000 + 2500 = 3500, then + 7500 = 11000 at the
    // fifth and + 15000 = 26000 at the tenth. Videos between the tiers add nothing.
    const double paidFor[] = {3500, 3500, 3500, 11000, 11000, 11000, 11000, 11000, 26000};
    for (double cash : paidFor) {
        // Without this wait the gate between two videos would refuse the next one.
        Run(VideoAdStore::gateSeconds);
        Watch();
        EXPECT_EQ(Cash(), cash);
    }
    EXPECT_THAT(events, ElementsAre("Rewarded_ad_watch_1000_Store", "Rewarded_ad_watch_2500_Store",
                                    "Rewarded_ad_watch_7500_Store", "Rewarded_ad_watch_150000_Store"));
    EXPECT_THAT(Marks(), ElementsAre(true, true, true, true));
    EXPECT_TRUE(TheStore().timerPanel->IsActiveSelf());
    EXPECT_EQ(Preferences::GetInt("adCounter"), 10);
    Frame();
    EXPECT_EQ(Timer(), "01:29:59") << "just after the tenth video";

    // During the cool-down nothing more is paid, and the ladder stays at its end.
    Run(VideoAdStore::gateSeconds);
    // The gate has just run out, so only the cool-down can be what refuses this video.
    TheStore().WatchVideo();
    EXPECT_FALSE(IsVideoOn());
    EXPECT_EQ(TheStore().adCounter, 10);

    Close();
    // Two hours are more than the hour and a half of the cool-down, and they pass while the store
    // is closed. The frame after opening is the one that resets the ladder.
    SkipWallClock(2h);
    Open();
    Frame();
    EXPECT_EQ(TheStore().adCounter, 0);
    EXPECT_THAT(Marks(), ElementsAre(false, false, false, false));
    EXPECT_FALSE(TheStore().timerPanel->IsActiveSelf());
    EXPECT_EQ(Preferences::GetString("LastRewardTime"), "");
    EXPECT_EQ(TheStore().tutorialText[1]->GetText(), "Videos to go: 2");
}

TEST_F(Store, SecondVideoWaitsThirtySecondsFromTheFirstRequestEvenWithTheStoreClosed) {
    TheStore().WatchVideo();
    Run(10);
    TheStore().WatchVideo();
    EXPECT_FALSE(IsVideoOn());
    Run(5);
    TheStore().WatchVideo();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], "Wait for 30 Seconds");
    EXPECT_THAT(notices[1], testing::AnyOf("Wait for 25 Seconds", "Wait for 24 Seconds"));

    // Game time stood still behind the video.
    Close();
    // With the 15 seconds already played, this comes to the gate plus the length of the video,
    // less one second: just too early. The 1.5 seconds further down pass the limit by half a
    // second.
    Run(VideoAdStore::gateSeconds - 15 + HouseAd::videoSeconds - 1);
    Open();
    TheStore().WatchVideo();
    EXPECT_FALSE(IsVideoOn());
    Run(1.5f);
    TheStore().WatchVideo();
    EXPECT_TRUE(IsVideoOn());
}

TEST_F(Store, ClaimTimeThatCannotBeReadEndsTheCoolDown) {
    Close();
    // Stored while the store is closed, so that opening it reads a finished ladder with a claim
    // time that makes no sense. If that did not count as expired, the ladder would stay at ten.
    Preferences::SetInt("adCounter", 10);
    Preferences::SetString("LastRewardTime", "half past ten");
    Open();
    EXPECT_TRUE(TheStore().timerPanel->IsActiveSelf());
    Frame();
    EXPECT_EQ(TheStore().adCounter, 0);
    EXPECT_FALSE(TheStore().timerPanel->IsActiveSelf());
}

TEST_F(Store, SleepVideoWithNoBedAroundIsStillReportedAndCloses) {
    // A list of its own is needed, as the fixture keeps only names that begin with
    // "Rewarded_ad_watch".
    std::vector<std::string> sent;
    AdsManager::EventSent().Add([&](std::string_view event) { sent.emplace_back(event); });
    auto& panel = Root().AddChild("sleep video").Add<SleepVideoPanel>();
    panel.WatchVideoSleep();
    Run(HouseAd::videoSeconds + .5f);
    EXPECT_THAT(sent, testing::Contains("Rewarded_video_watch_sleep"));
    EXPECT_FALSE(panel.GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace forecourt
