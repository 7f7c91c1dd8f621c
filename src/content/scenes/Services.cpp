/*
 * Sets up the services that last beyond a scene, and the advert and leaderboard screens that
 * belong to one. AddServices puts up the canvases for alerts and house ads, fills in whichever
 * services the run lacks with local ones, and then adds the components that go under the kept
 * node. AddAdBreaks and AddLeaderboard are given a root instead and mount their screens there.
 */
#include "content/scenes/Services.h"

#include "content/models/props/Adverts.h"
#include "content/screens/AdScreens.h"
#include "content/screens/Canvases.h"
#include "content/screens/HouseAdScreens.h"
#include "content/screens/LeaderboardScreen.h"
#include "engine/scene/Scenes.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/ServiceSettings.h"
#include "game/monetization/AdController.h"
#include "game/monetization/CountryChecker.h"
#include "game/monetization/DeviceChecks.h"
#include "game/monetization/DeviceSettingsManager.h"
#include "game/monetization/ImersiveAdsRc.h"
#include "game/monetization/InGameAd.h"
#include "game/monetization/KellUserData.h"
#include "game/monetization/Kell_LeaderboardDisplayer.h"
#include "game/monetization/Kell_SteamCloud.h"
#include "game/monetization/MemoryManager.h"
#include "game/monetization/MyAdmobManager.h"
#include "game/monetization/NorvAnalysisManager.h"
#include "game/monetization/NorvSessionAnalyticsManager.h"
#include "game/monetization/TenjinSdkInitializer.h"
#include "game/ui/TutorialManager.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/ads/NativeAds.h"
#include "services/alerts/NativeAlert.h"
#include "services/analytics/Analytics.h"
#include "services/attribution/Attribution.h"
#include "services/device/DeviceServices.h"
#include "services/feedback/FeedbackSender.h"
#include "services/remote/RemoteValues.h"
#include "services/review/ReviewService.h"

namespace forecourt {
namespace {

/// Gives the run the local service, unless it has been handed another.
template <class Service, class Local>
void Supply(const auto&... args) {
    // Local is built only when no Service is found, so one installed beforehand stays in place and
    // the arguments go unused.
    if (!FindPerRun<Service>()) Install<Service>(std::make_unique<Local>(args...));
}

}  // namespace

void AddServices() {
    // The controller added further down doubles as the mark that this has run, so a later call
    // adds nothing while it exists.
    if (AdController::Instance()) return;
    Node& kept = Scenes::Kept();
    AddCanvas(kept, "Alerts", CanvasOrder::Alerts).Add<NativeAlert>(AlertScreen);
    AddCanvas(kept, "House Ads", CanvasOrder::Ads)
        .Add<HouseAdNetwork>(HouseAdNetwork::Look{HouseAdScreen, AdInspectorScreen, ConsentScreen});

    const ServiceSettings& settings = ServiceSettings::Get();
    // The services are installed before the components below are added, so that those can find
    // them from the start.
    Supply<Analytics, JournalAnalytics>();
    Supply<Attribution, JournalAttribution>();
    Supply<RemoteValues, JsonRemoteValues>(settings.remoteConfigAddress);
    Supply<NativeAdsSdk, HousePosters>(props::HouseAdPosters);
    Supply<ReviewService, InstantReview>();
    // True if either address is set: a country address alone is enough.
    Supply<DeviceServices, DesktopServices>(!settings.remoteConfigAddress.empty() || !settings.countryAddress.empty());
    // The web form is chosen only when it has an address to send to; otherwise the journal takes
    // its place.
    if (settings.feedback.address.empty())
        Supply<FeedbackSender, JournalFeedback>();
    else
        Supply<FeedbackSender, WebFormFeedback>(settings.feedback);

    kept.AddChild("Services", [&](Node& services) {
        services.Add<CountryChecker>(settings.countryAddress);
        services.Add<AdController>();
        services.Add<DeviceSettingsManager>();
        services.Add<HapticFeedbackManager>();
        services.Add<Norv_NotificationPermission>();
        auto& banners = services.Add<MyAdmobManager>();
        // InitializeAdMob is left to the analysis manager's event and is not called here. The ad
        // manager has to exist before it can be subscribed.
        banners.Listen(services.Add<NorvAnalysisManager>().OnFirebaseInitialized, &MyAdmobManager::InitializeAdMob);
        services.Add<NorvSessionAnalyticsManager>().SwitchAll(true);
        services.Add<TenjinSdkInitializer>();
        services.Add<MemoryManager>();
        services.Add<MemoryAdviceHandler>();
        // No store client is started: the profile stays as it is, and the leaderboard is not shown.
        services.Add<KellUserData>();
        services.Add<Kell_SteamCloud>();
    });
}

Kell_LeaderboardDisplayer& AddLeaderboard(Node& root) {
    return MountRuled(AddCanvas(root, "Leaderboard", CanvasOrder::Settings), LeaderboardScreen);
}

void AddAdBreaks(Node& root) {
    auto& ads = MountRuled(AddCanvas(root, "Ad Breaks", CanvasOrder::AdBreak), AdBreakScreen);
    // These are looked up once and stored, so whatever they are to find must already be under the
    // root.
    ads.TM = root.GetInChildren<TutorialManager>();
    ads.autoSaveSystem = root.GetInChildren<AutoSaveSystem>();
    ads.imersiveAdsRc = root.GetInChildren<ImersiveAdsRc>();
    // At yields a reference, so this node has to exist; the two below come from Find, which gives
    // a null pointer when there is no such node.
    ads.skipDay = root.At("skip day");
    ads.envSuperCars = root.Find("super cars on show");
    ads.speedTestTruck = root.Find("track lorry");
}

}  // namespace forecourt
