/*
 * Connects the game's ad events to the analytics service and hands out the remote values it
 * fetches. Listeners are attached on enabling; the first frame registers the remote entries,
 * starts the service and then starts the ads. `sendAnalytics` records whether the service started,
 * and the event methods send nothing while it is false. `analyticsType` further decides which of
 * the two kinds of ad event goes out.
 */
#include "game/monetization/NorvAnalysisManager.h"

#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Program.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceSettingsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "services/analytics/Analytics.h"
#include "services/remote/RemoteValues.h"

namespace forecourt {
namespace {

// A text value comes back as its bare content, without the quotes that `Write` would put round it;
// other values are written out as JSON.
std::string TextOf(const Json& value) { return value.IsText() ? value.AsText() : value.Write(); }

void OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a new message");
    if (!message.title.empty() || !message.body.empty()) Log::Info("Title: {}\nBody: {}", message.title, message.body);
    if (!message.data.empty()) Log::Info("Message data:");
    for (const auto& [key, value] : message.data) Log::Info("{}: {}", key, value);
}

}  // namespace

void NorvAnalysisManager::OnWake() {
    // A second manager gives way by destroying its whole node, along with whatever else is on it.
    if (!BecomeInstance()) GetNode().Destroy();
}

void NorvAnalysisManager::OnEnable() {
    AdController::Events& ads = AdController::GetEvents();
    // The lambda's parameter type picks the `AdAnalysis` overload; a bare pointer to the
    // overloaded method would be ambiguous.
    Listen(ads.bannerLoaded, [this](AdController::BannerAdTypes type) { AdAnalysis(type); });
    Listen(ads.fullScreenShown, [this](AdController::AdType type) { AdAnalysis(type); });
    Listen(ads.revenuePaid, [this](std::string_view, const AdInfo& adInfo) { PaidAdAnalytics(adInfo); });
    Listen(AdsManager::EventSent(), &NorvAnalysisManager::CustomEvent);
}

void NorvAnalysisManager::OnFirstFrame() {
    // The entries are added before `FetchFireBase` is called, so they are in the list when
    // `FetchDataAsync` walks it. Without a `DeviceSettingsManager` on this node neither is added.
    if (auto* device = GetNode().Get<DeviceSettingsManager>()) {
        remote_Data.push_back({"Device_Settings", [device](const Json& rules) {
                                   device->deviceSettingsJson = TextOf(rules);
                                   Log::Info("Android Ads Settings Fetched Sucessfully Data: {}",
                                             device->deviceSettingsJson);
                               }});
        remote_Data.push_back({"LowEndDevices", [](const Json& list) {
                                   Log::Info("Low End Devices Ads Settings Fetched Sucessfully Data: {}", TextOf(list));
                               }});
    }
    StartService();
    if (sendAnalytics) FetchFireBase();
    OnFirebaseInitialized();
    // Ads start even when the analytics service did not, since nothing above returns early.
    if (AdController* ads = AdController::Instance()) ads->StartAdController();
}

void NorvAnalysisManager::StartService() {
    Log::Info("Checking Dependencies");
    Analytics& service = PerRun<Analytics>();
    sendAnalytics = static_cast<bool>(service.Start());
    if (!sendAnalytics) return Log::Warning("=================> Firebase Initialization Failed =================>");
    Listen(service.tokenReceived, [] { Log::Info("Received a registration token"); });
    Listen(service.messageReceived, OnMessageReceived);
    Log::Info("=================> Firebase Initialized Successfully =================>");
}

// A refused event is logged and dropped, not tried again. This method does not test
// `sendAnalytics` itself, so its callers do that first.
void NorvAnalysisManager::Send(std::string_view name, Json::Members parameters) const {
    if (const Result<> sent = PerRun<Analytics>().LogEvent(name, std::move(parameters)); !sent)
        Log::Warning("{}", sent.Error());
}

void NorvAnalysisManager::CustomEvent(std::string_view eventName) {
    if (!sendAnalytics) return;
    Log::Info("Norv_Firebase_{}", eventName);
    Send(eventName);
}

// The ad listeners stay attached whatever the setting, so the choice is made here for each event:
// an event goes out only when the service runs and `analyticsType` is the wanted one.
bool NorvAnalysisManager::SendsAdEvents(AnalyticsType wanted) const {
    if (sendAnalytics && analyticsType == AnalyticsType::NONE) Log::Info("No analytics sent");
    return sendAnalytics && analyticsType == wanted;
}

void NorvAnalysisManager::AdAnalysis(AdController::BannerAdTypes type) {
    // The enum value is the index, so the names must stay in the order of the enumerators.
    // `IDLE_NATIVE` has no name here and is filtered out before the lookup.
    constexpr std::string_view kinds[] = {"ad_banner", "ad_adaptive_banner", "ad_native"};
    if (type != AdController::BannerAdTypes::IDLE_NATIVE) AdAnalysis(kinds[static_cast<int>(type)]);
}

void NorvAnalysisManager::AdAnalysis(AdController::AdType type) {
    constexpr std::string_view kinds[] = {
        "ad_static",    "ad_interstitial", "ad_rewarded",     "ad_rewarded_interstitial",
        "ad_no_reward", "ad_app_open",     "ad_app_open_max", "ad_limited_interstitial"};
    AdAnalysis(kinds[static_cast<int>(type)]);
}

void NorvAnalysisManager::AdAnalysis(std::string_view kind) {
    // The program version is the parameter's name and the ad kind its value: version 1.2 showing a
    // banner sends `{"1.2": "ad_banner"}`.
    if (SendsAdEvents(AnalyticsType::ENGINE_ANALYTICS)) Send("Ads_Analysis", {{std::string(ProgramVersion()), kind}});
}

void NorvAnalysisManager::PaidAdAnalytics(const AdInfo& adInfo) {
    // Indexed by `AdFormat`, so the order must match that enum. A format added there without a
    // name here would leave a null pointer at the end.
    constexpr const char* formats[adFormatCount] = {"BANNER", "MREC", "APPOPEN", "INTERSTITIAL", "REWARDED"};
    if (!SendsAdEvents(AnalyticsType::ANALYTICS_SERVICE)) return;
    Send("ad_impression", {{"ad_platform", "House"},
                           {"ad_source", adInfo.networkName},
                           {"ad_unit_name", adInfo.unitId},
                           {"ad_format", formats[static_cast<int>(adInfo.format)]},
                           {"value", adInfo.revenue},
                           {"currency", "USD"}});
}

Routine NorvAnalysisManager::FetchDataAsync() {
    Result<Json> values;
    co_await PerRun<RemoteValues>().Fetch(values);
    if (values) {
        Log::Info("Fetch completed successfully!");
        // An entry is called when its name contains the fetched key, so the key may be the full
        // name or a part of it: `Device_Settings` and `Device` would both reach the first entry.
        // Several entries can answer to one key.
        for (const auto& [key, value] : values->AsObject())
            for (const FirebaseRemoteData& entry : remote_Data)
                if (entry.name.find(key) != entry.name.npos) entry.onFetched(value);
        // The registered entries have run by now, so listeners to this event find the device
        // settings already stored if they were fetched.
        AdController::GetEvents().onFirebaseRemoteConfigSuccess(*values);
        NorvRemoteConfig::Get().FetchRemoteVariables(*values);
    } else {
        Log::Warning("Fetch encountered an error. {}", values.Error());
    }
    // Reached after a failed fetch too, so whatever waits for the remote values is not held up by
    // an error.
    OnRemoteConfigInitialized();
}

void NorvAnalysisManager::OnGameAnalyticsInitialized() {
    Log::Info("GameAnalytics Initialized");
    if (AdController* ads = AdController::Instance()) ads->StartAdController();
}

void NorvAnalysisManager::setAdValue(const std::string& key, std::string value) {
    // The prefix keeps these values apart from other preferences and must match the one in
    // `getAdValue`: key `A` is stored as `tROASA`.
    Preferences::SetString("tROAS" + key, std::move(value));
}

std::string NorvAnalysisManager::getAdValue(const std::string& key) {
    // A key that was never stored reads as the text "0".
    return Preferences::GetString("tROAS" + key, "0");
}

}  // namespace forecourt
