/*
 * Runs the ad code against HouseAdNetwork, whose faults and consent answers the tests set, and
 * checks what reaches the screen, the rewards and the game's time. Ask() requests an ad,
 * SitThrough() ends it, and the frames run in between move loading and waiting on. Restart() has
 * to be followed by Launch(), which puts the services and AdsManager back. The last test covers
 * the singleton base on its own.
 */
#include <gmock/gmock.h>

#include "content/scenes/Services.h"
#include "engine/canvas/Inspection.h"
#include "engine/input/Input.h"
#include "engine/system/HttpRequest.h"
#include "game/core/KellScenes.h"
#include "game/monetization/AdController.h"
#include "game/monetization/AdmobManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/CountryChecker.h"
#include "game/monetization/GenericSingletonClass.h"
#include "services/ads/HouseAd.h"
#include "services/ads/HouseAdNetwork.h"
#include "support/LoopbackServer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using enum AdFormat;
using Fault = HouseAdNetwork::Fault;
using testing::ElementsAre;

// Run is named again because testing::Test has a member of that name too, which would make a plain
// Run() ambiguous.
class Ads : public testing::Test, public Rig {
protected:
    using Rig::Run;

    Ads() { Launch(); }

    void Launch() {
        AddServices();
        Root().AddChild("Ads").Add<AdsManager>();
    }
    static HouseAdNetwork& Network() { return *HouseAdNetwork::Instance(); }
    static std::vector<std::string> UnitsOnScreen() {
        std::vector<std::string> units;
        for (const HouseAd* ad : Network().Ads())
            if (ad->IsOnScreen()) units.push_back(ad->order.unitId);
        return units;
    }
    static bool Shows(std::string_view widget) { return !inspection::FindAll(widget).empty(); }

    // An app-open ad has no call of its own: it answers the game's return from a pause, so pausing
    // and resuming asks for it.
    void Ask(AdFormat format) {
        if (format == Interstitial) AdsManager::ShowInterStitial("test");
        if (format == Rewarded) AdsManager::ShowRewardedAd("test", Root(), [this] { ++rewards; });
        if (format != AppOpen) return;
        for (const bool isPaused : {true, false}) Input::PauseChanged()(isPaused);
    }
    // Stops just short of the video's end, closes interstitial and app-open ads by hand and waits
    // until the screen is free. A failed assertion leaves only this function, not the test.
    void SitThrough() {
        Run(HouseAd::videoSeconds - .1f);
        for (HouseAd* ad : Network().Ads())
            if (ad->order.format == Interstitial || ad->order.format == AppOpen) ad->Close();
        ASSERT_TRUE(RunUntil([] { return !Network().IsScreenTaken(); }));
    }
    /// From now on, notes when each load of that format begins.
    std::vector<double>& LoadsOf(AdFormat format) {
        // All formats write to the same list, so it has to be cleared before another one is
        // watched.
        Network().loadBegan.Add([this, format](AdFormat loaded) {
            if (loaded == format) loads.push_back(Time::RealNow());
        });
        return loads;
    }

    int rewards = 0;
    std::vector<double> loads;
};

TEST_F(Ads, FullScreenAdsKeepTheirDistance) {
    // The gaps lie 0.2 s either side of a limit. An interstitial is refused within 10 s of any of
    // the three formats; a rewarded ad only within 2 s of another rewarded one; an app-open ad
    // within 10 s, except after a rewarded one.
    const struct {
        AdFormat first, second;
        float secondsBetween;
        bool shows;
    } cases[] = {
        {Interstitial, Interstitial, 9.8f, false},
        {Interstitial, Interstitial, 10.2f, true},
        {Rewarded, Interstitial, 9.8f, false},
        {Rewarded, Interstitial, 10.2f, true},
        {AppOpen, Interstitial, 9.8f, false},
        {Rewarded, Rewarded, 1.8f, false},
        {Rewarded, Rewarded, 2.2f, true},
        {Interstitial, Rewarded, 0, true},
        {Interstitial, AppOpen, 9.8f, false},
        {Interstitial, AppOpen, 10.2f, true},
        {AppOpen, AppOpen, 9.8f, false},
        {AppOpen, AppOpen, 10.2f, true},
        {Rewarded, AppOpen, 0, true},
    };
    for (const auto& [first, second, secondsBetween, shows] : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(second) << " " << secondsBetween << " s after " << NameOf(first));
        Restart();
        Launch();
        Run(3);
        Ask(first);
        ASSERT_TRUE(Network().IsScreenTaken());
        SitThrough();
        Run(secondsBetween);
        // The first return after an ad never shows one, so it is used up here and the second
        // return tests the distance.
        if (second == AppOpen) {
            Ask(AppOpen);
            EXPECT_FALSE(Network().IsScreenTaken()) << "the first return after an ad is spared";
        }
        Ask(second);
        EXPECT_EQ(Network().IsScreenTaken(), shows);
    }
}

TEST_F(Ads, FailedLoadsBackOffUntilOneSucceeds) {
    for (const AdFormat format : {Interstitial, Rewarded, AppOpen}) {
        SCOPED_TRACE(NameOf(format));
        Restart();
        Launch();
        LoadsOf(format).clear();
        const auto nextWait = [&] {
            // The time between the last two load starts, less what the failed load itself took, is
            // the wait. An earlier start has to be in the list already, hence the short run before
            // the first call.
            EXPECT_TRUE(RunUntil([&, count = loads.size()] { return loads.size() > count; }, 70));
            return loads.back() - loads.at(loads.size() - 2) - HouseAd::loadSeconds;
        };
        Network().FaultOf(format) = Fault::FailsToLoad;
        Run(.5f);
        for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(nextWait(), seconds, .1);

        Network().FaultOf(format) = Fault::None;
        Run(3);
        Ask(format);
        // Set while the ad is still showing, so the load that replaces it fails; the wait is 2 s
        // again because the success ended the doubling.
        Network().FaultOf(format) = Fault::FailsToLoad;
        SitThrough();
        EXPECT_NEAR(nextWait(), 2, .1);
    }
}

TEST_F(Ads, VideoThatNeverLoadsIsAskedForAgainAfterAMinute) {
    Network().FaultOf(Rewarded) = Fault::NeverAnswers;
    LoadsOf(Rewarded);
    Run(59);
    // At 59 s the first load still counts as under way, so asking begins no other; past the
    // minute, asking again does.
    Ask(Rewarded);
    Run(2);
    EXPECT_TRUE(Shows("alert"));
    EXPECT_EQ(loads.size(), 1u);
    Ask(Rewarded);
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, VideoThatFailsToShowSaysSoAndHoldsNothing) {
    Network().FaultOf(Rewarded) = Fault::FailsToShow;
    Run(3);
    Ask(Rewarded);
    Run(6);
    EXPECT_TRUE(Shows("alert"));
    EXPECT_FALSE(Time::IsPaused());
    EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, StartingAgainDoublesNothing) {
    Run(3);
    int starts = 0, payments = 0;
    AdController::GetEvents().maxSdkInitializationAddition.Add([&] { ++starts; });
    AdController::GetEvents().revenuePaid.Add([&](std::string_view, const AdInfo&) { ++payments; });
    // The counters were added after the first start, so 1 means that the second start reported
    // once. Handlers registered twice would make payments or rewards 2.
    AdController::Instance()->StartAdController();
    Run(3);
    Ask(Rewarded);
    SitThrough();
    EXPECT_THAT((std::array{starts, payments, rewards}), ElementsAre(1, 1, 1));
}

TEST_F(Ads, RewardGoesWithItsOwner) {
    Run(3);
    Node& owner = Root().AddChild("owner");
    AdsManager::ShowRewardedAd("test", owner, [this] { ++rewards; });
    ASSERT_TRUE(Network().IsScreenTaken());
    // A reward may refer to things that go with its owner, so it must not run once the node is
    // destroyed, even if the video is watched.
    owner.Destroy();
    SitThrough();
    EXPECT_EQ(rewards, 0);
}

TEST_F(Ads, ScaleThatWasSetBehindAnAdHoldsAfterIt) {
    Run(3);
    Ask(Interstitial);
    Time::SetScale(.5f);
    // Behind the ad time stands still whatever the scale; the 0.5 is kept and takes effect when
    // the ad is gone.
    Frame();
    EXPECT_EQ(Time::Delta(), 0);
    SitThrough();
    Frame();
    EXPECT_FLOAT_EQ(Time::Delta(), frameSeconds / 2);
}

TEST_F(Ads, StartScreenHasAnAdFromTheSecondLaunchOn) {
    // What marks the first launch outlasts Restart(), so the second pass gets an ad. After the
    // loop the root no longer has the start screen's name.
    for (const bool isFirst : {true, false}) {
        Root().name = SceneName(KellScenes::GameEntry);
        Run(3);
        EXPECT_EQ(Network().IsScreenTaken(), !isFirst);
        Restart();
        Launch();
    }
    Run(3);
    EXPECT_FALSE(Network().IsScreenTaken()) << "once the start screen is left";
}

TEST_F(Ads, CountryDecidesWhoServesTheBanner) {
    const struct {
        LoopbackServer::Reply reply;
        const char* unit;
        bool isError = false;
    } cases[] = {
        {LoopbackServer::Answer("RU\r\n"), "house-banner"},
        {LoopbackServer::Answer("ru"), "house-mobile-banner"},
        {LoopbackServer::Answer(" \n"), "house-mobile-banner"},
        {LoopbackServer::Answer("RU", 500), "house-mobile-banner", true},
        {"\x01\xff rubbish", "house-mobile-banner", true},
        {LoopbackServer::hang, "house-mobile-banner"},
    };
    // Only the exact letters RU, with white space trimmed, give house-banner; small letters, a
    // blank or failed answer and silence give the mobile one. Status 500 is a failure although its
    // body says RU.
    for (const auto& [reply, unit, isError] : cases) {
        SCOPED_TRACE(reply.value_or("hangs"));
        LoopbackServer server(reply);
        Restart();
        Launch();
        Run(2);
        // Shown once before the country is known and again after, so a banner left over from the
        // first call would make two units.
        AdsManager::ShowBannerAd(BannerAdTypes::BANNER);
        Root().Add<CountryChecker>(server.Address());
        EXPECT_EQ(server.Requests(1).at(0).path, "/country");
        if (reply) HttpRequest::WaitForAll();
        Frame();
        AdsManager::ShowBannerAd(BannerAdTypes::BANNER);
        Run(2);
        EXPECT_THAT(UnitsOnScreen(), ElementsAre(unit));
        EXPECT_EQ(TakeError("Error fetching country"), isError);
        AdsManager::HideBannerAd(BannerAdTypes::BANNER);
        EXPECT_THAT(UnitsOnScreen(), ElementsAre());
    }
}

TEST_F(Ads, MobileInterstitialReportsItsPlacementAndIsReplaced) {
    std::vector<std::string> events;
    const Subscription hearing = AdsManager::EventSent().Subscribe([&](auto event) { events.emplace_back(event); });
    auto& mobile = Root().Add<AdmobManager>();
    mobile.LoadInterstitialAd();
    Run(1);
    mobile.ShowInterstitialAd("Shop");
    SitThrough();
    EXPECT_THAT(events, ElementsAre("InterAd_Shop"));
    EXPECT_FALSE(mobile.IsInterReady());
    // No load is requested here: the ad that was shown has to be replaced without one.
    Run(1);
    EXPECT_TRUE(mobile.IsInterReady());
}

TEST_F(Ads, ConsentFormShowsOnlyWhenRequiredAndUpToDate) {
    const auto asks = [&] {
        AdmobManager::CollectConsent();
        Run(1);
        return Shows("agree");
    };
    EXPECT_FALSE(asks());
    Network().requiresConsent = true;
    Network().consentError = "no answer";
    EXPECT_FALSE(asks());
    EXPECT_TRUE(TakeError("no answer"));
    Network().consentError.clear();
    EXPECT_TRUE(asks());
}

TEST_F(Ads, InspectorTellsWhatIsLoaded) {
    Network().FaultOf(Rewarded) = Fault::FailsToLoad;
    Run(2);
    AdsManager::OpenAdInspector();
    Run(.5f);
    EXPECT_THAT(inspection::VisibleTexts(), testing::IsSupersetOf({"Interstitial (house-interstitial): ready",
                                                                   "Rewarded (house-rewarded): empty"}));
}

struct Service final : GenericSingletonClass<Service> {
    static constexpr const char* typeName = "Service";
};

TEST(GenericSingleton, IsMadeOnceAndKept) {
    Rig rig;
    Service& first = Service::Instance();
    // A second copy destroys itself and leaves the first in place, whose node is kept under
    // typeName.
    EXPECT_TRUE(rig.Root().AddChild("copy").Add<Service>().IsDestroyed());
    EXPECT_EQ(&Service::Instance(), &first);
    EXPECT_EQ(Scenes::Kept().Find("Service"), &first.GetNode());
}

}  // namespace
}  // namespace forecourt
