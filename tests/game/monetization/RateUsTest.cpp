/*
 * Tests the rating pop-up and the timed offer, both driven by simulated time. For the pop-up,
 * Launch builds the services and the screen as at a game's start; the tests then step time until
 * it asks, answer with StarClick, and look at the panels, the events and the review service. For
 * the offer, a loopback HTTP server plays the time server, and the parsers of dates and times are
 * also tested by themselves.
 */
#include <gmock/gmock.h>

#include "content/scenes/Services.h"
#include "content/screens/AdOfferScreens.h"
#include "content/screens/Canvases.h"
#include "engine/scene/Time.h"
#include "engine/system/HttpRequest.h"
#include "engine/system/Preferences.h"
#include "game/monetization/AdController.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/InappReviewManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/monetization/RateUsPopup.h"
#include "game/monetization/TimerVideoAdStore.h"
#include "services/review/ReviewService.h"
#include "support/LoopbackServer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

class RateUs : public testing::Test, public Rig {
protected:
    using Rig::Run;

    RateUs() {
        Install<ReviewService>(std::make_unique<InstantReview>());
        Launch();
    }
    // Called again after Restart to play a second start of the game; popup then refers to the
    // newly mounted screen.
    void Launch() {
        AddServices();
        auto& ads = Root().AddChild("Ads").Add<AdsManager>();
        AdsManager::EventSent().Add([this](std::string_view event) {
            // Other ad events are dropped, so that the tests can compare whole lists.
            if (event.starts_with("Rate_US")) events.emplace_back(event);
        });
        popup = MountRuled(AddCanvas(Root(), "Rating", CanvasOrder::Game), RateUsScreen);
        ads.rateUS = popup->rateUsBG;
    }
    bool IsAsking() const { return popup && popup->rateUsBG->IsActiveSelf() && popup->rateUsPanel->IsActiveSelf(); }
    /// Runs until the pop-up asks, and says after how many seconds, to the half.
    float SecondsUntilAsked(float atMost = 200) {
        for (float seconds = .5f; seconds <= atMost; seconds += .5f) {
            Run(.5f);
            if (IsAsking()) return seconds;
        }
        // Never asked. No expected time is near -1, so the caller's check fails.
        return -1;
    }
    std::vector<std::string> Events() { return std::exchange(events, {}); }

    Ref<RateUsPopup> popup;
    std::vector<std::string> events;
};

TEST_F(RateUs, LowAnswerIsThankedAndAskedAgainAfterTheThanksAreClosed) {
    EXPECT_NEAR(SecondsUntilAsked(), 60, .5f);
    EXPECT_TRUE(RateUsPopup::IsFirstTimeRateUsDisplayed());

    // Stars count from 0: 2 is the third star, a low answer, and 4 is the fifth.
    popup->StarClick(2);
    Run(.6f);
    EXPECT_THAT(Events(), ElementsAre("Rate_US_Less_Then_4"));
    EXPECT_TRUE(popup->thankYouPanel->IsActiveSelf());
    Run(200);
    EXPECT_TRUE(popup->thankYouPanel->IsActiveSelf()) << "the thanks stay until they are closed";

    popup->Close();
    // The first wait was 60 seconds. This one is the remote interval and runs from the closing,
    // not from the answer over 200 seconds earlier.
    EXPECT_NEAR(SecondsUntilAsked(), NorvRemoteConfig::Get().Rate_us_popup, .5f);
    EXPECT_FALSE(RateUsPopup::IsRated());
}

TEST_F(RateUs, RemoteIntervalUnderAMinuteAsksSoonerWithoutMarkingTheFirstShowing) {
    NorvRemoteConfig::Get().Rate_us_popup = 30;
    // An interval of 30 runs out before the first minute does, so it decides the first wait too,
    // and a showing that comes this way leaves the first-time flag unset.
    EXPECT_NEAR(SecondsUntilAsked(), 30, .5f);
    popup->StarClick(0);
    Run(.6f);
    popup->Close();
    EXPECT_NEAR(SecondsUntilAsked(), 30, .5f);
    EXPECT_FALSE(RateUsPopup::IsFirstTimeRateUsDisplayed());
}

TEST_F(RateUs, StoppedTimeHoldsTheTimer) {
    Time::SetScale(0);
    Run(120);
    EXPECT_FALSE(IsAsking());
    Time::SetScale(1);
    // The full 60 seconds are still to come: nothing of the 120 spent at scale 0 has counted.
    EXPECT_NEAR(SecondsUntilAsked(), 60, .5f);
}

TEST_F(RateUs, HighAnswerRatesForGoodAndOpensTheStoresReview) {
    ASSERT_TRUE(AdController::Instance()->iapInstance);
    ASSERT_GT(SecondsUntilAsked(), 0);
    popup->StarClick(4);
    // The event and the saved mark are there before time moves on; the pop-up's removal and the
    // review are given 1.1 seconds.
    EXPECT_THAT(Events(), ElementsAre("Rate_US_5_Star"));
    EXPECT_EQ(Preferences::GetInt("RateUsPopup_IsRated"), 1);
    Run(1.1f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(static_cast<InstantReview&>(PerRun<ReviewService>()).launches, 1);

    Restart();
    Launch();
    Frame();
    // Launch has just mounted a new pop-up, so an empty Ref means that it was gone again within
    // the first frame.
    EXPECT_FALSE(popup) << "a rated game never asks again";
}

TEST_F(RateUs, AskedForByTheAdsItAsksAfreshAndOffItsTimerNeverByItself) {
    popup->timed = false;
    Run(200);
    EXPECT_FALSE(IsAsking());
    AdsManager::ShowRateUs();
    EXPECT_TRUE(IsAsking());

    popup->StarClick(1);
    Run(.6f);
    popup->Close();
    AdsManager::ShowRateUs();
    EXPECT_TRUE(IsAsking()) << "the stars again, not the thanks of the last answer";
    EXPECT_FALSE(popup->thankYouPanel->IsActiveSelf());
    EXPECT_FALSE(popup->stars[0]->IsActiveSelf());
}

TEST_F(RateUs, FailedReviewRequestOnlySaysSo) {
    auto& review = static_cast<InstantReview&>(PerRun<ReviewService>());
    review.requestError = ReviewService::Error::RequestFailed;
    AdController::Instance()->iapInstance->showRateMenu();
    Run(.5f);
    EXPECT_EQ(review.requests, 1);
    // A launch follows only a request that succeeded.
    EXPECT_EQ(review.launches, 0);
}

TEST(TimedOffer, ReadsTheDateAndTimeOfAnAnswer) {
    const sys_seconds moment = sys_days(2024y / May / 1) + 12h + 34min + 56s;
    EXPECT_EQ(TimerVideoAdStore::ParseDateTime("2024-05-01T12:34:56.123+00:00"), moment);
    EXPECT_EQ(TimerVideoAdStore::ParseDateTime("2024-05-01 at 12:34:56, then 13:00:00"), moment);
    // The text has to begin with the date, while anything after the first time is ignored, as the
    // line above shows.
    EXPECT_EQ(TimerVideoAdStore::ParseDateTime("at 2024-05-01 12:34:56"), std::nullopt);
    // 3:04 PM is 15:04, and being two hours ahead of UTC makes it 13:04. In the next check 12:04
    // AM is 0:04, and an hour behind UTC makes it 1:04.
    EXPECT_EQ(TimerVideoAdStore::ParseServerTime("Wed 01 May 2024 3:04 PM +02:00"),
              sys_days(2024y / May / 1) + 13h + 4min);
    EXPECT_EQ(TimerVideoAdStore::ParseServerTime("Wed 01 May 2024 12:04 AM -01:00"),
              sys_days(2024y / May / 1) + 1h + 4min);
    EXPECT_EQ(TimerVideoAdStore::ParseServerTime("Wed 01 Mai 2024 3:04 PM +02:00"), std::nullopt);
    EXPECT_EQ(TimerVideoAdStore::ParseServerTime("2024-05-01T15:04:00"), std::nullopt);
}

class TimedOfferRun : public testing::Test, public Rig {
protected:
    using Rig::Run;

    TimerVideoAdStore& Offer(std::string address) {
        auto& offer = Root().AddChild("timed offer").Add<TimerVideoAdStore>(std::move(address));
        offer.minutes = 1;
        return offer;
    }
    // The first frame lets the offer send its request, the wait lasts until the reply is in, and
    // the second frame hands it over.
    void Answered() {
        Frame();
        HttpRequest::WaitForAll();
        Frame();
    }
};

TEST_F(TimedOfferRun, CountsDownOnceTheTimeServerAnswers) {
    LoopbackServer server(LoopbackServer::Answer("Wed 01 May 2024 3:04 PM +02:00"));
    TimerVideoAdStore& offer = Offer(server.Address("/now"));
    Answered();
    ASSERT_TRUE(offer.isCountingDown);
    Run(30);
    EXPECT_NEAR(offer.secondsRemaining, 30, 1);
    // 30 + 31 = 61 seconds, one past the minute set in Offer, which covers the tolerance of 1
    // above.
    Run(31);
    EXPECT_FALSE(offer.isCountingDown);
    EXPECT_TRUE(HasLogged("Performing action!"));
}

TEST_F(TimedOfferRun, NoCountdownWithoutAnAddressOrAReadableAnswer) {
    EXPECT_FALSE(Offer("").isCountingDown);
    // This reply arrives in order but holds no time, so it is the reading that fails and not the
    // fetch.
    LoopbackServer rubbish(LoopbackServer::Answer("teatime"));
    TimerVideoAdStore& unread = Offer(rubbish.Address());
    Answered();
    EXPECT_FALSE(unread.isCountingDown);
    LoopbackServer broken(LoopbackServer::Answer("", 500));
    TimerVideoAdStore& failed = Offer(broken.Address());
    Answered();
    EXPECT_FALSE(failed.isCountingDown);
    EXPECT_TRUE(HasLogged("Failed to fetch time from"));
}

}  // namespace
}  // namespace forecourt
