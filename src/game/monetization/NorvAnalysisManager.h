#pragma once

#include <vector>

#include "engine/system/JsonValue.h"
#include "game/monetization/AdController.h"

namespace forecourt {

/// Starts the analytics service and then the ads, sends the game's events, and fetches the remote values.
class NorvAnalysisManager final : public Behaviour, public Single<NorvAnalysisManager> {
public:
    /// Which events about ads are sent: their kinds, their revenue, or neither.
    enum class AnalyticsType {
        ENGINE_ANALYTICS,
        ANALYTICS_SERVICE,
        SOCIAL_ANALYTICS,
        NONE,
        SERVICE_AND_GAME_ANALYTICS
    };

    /// Someone who wants the value of every remote key that is a part of `name`.
    struct FirebaseRemoteData {
        std::string name;
        std::function<void(const Json&)> onFetched;
    };

    AnalyticsType analyticsType = AnalyticsType::ANALYTICS_SERVICE;
    std::vector<FirebaseRemoteData> remote_Data;
    /// Raised whether or not all went well.
    Event<> OnFirebaseInitialized, OnRemoteConfigInitialized;

    /// An event before the service has started is lost.
    void CustomEvent(std::string_view eventName);
    void AdAnalysis(AdController::BannerAdTypes type);
    void AdAnalysis(AdController::AdType type);
    void PaidAdAnalytics(const AdInfo& adInfo);
    void FetchFireBase() { Start(FetchDataAsync()); }

    static void OnGameAnalyticsInitialized();
    static void setAdValue(const std::string& key, std::string value);
    static std::string getAdValue(const std::string& key);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void StartService();
    void AdAnalysis(std::string_view kind);
    bool SendsAdEvents(AnalyticsType wanted) const;
    void Send(std::string_view name, Json::Members parameters = {}) const;
    Routine FetchDataAsync();

    bool sendAnalytics = false;
};

}  // namespace forecourt
