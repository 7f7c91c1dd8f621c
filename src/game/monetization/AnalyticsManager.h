/*
 * Accepts analytics calls and drops their arguments, so callers keep compiling and running while
 * nothing is sent. The methods share no state and may be called in any order.
 */
#pragma once

#include <string_view>

#include "game/monetization/GenericSingletonClass.h"

namespace forecourt {

/// An older way to analytics that stays for the calls that some screens were once bound to. Each does nothing.
class AnalyticsManager final : public GenericSingletonClass<AnalyticsManager> {
public:
    static constexpr const char* typeName = "AnalyticsManager";

    // The values count up from `FREE_COINS` at 0 to `DOUBLE_COINS` at 7. Inserting a name in the
    // middle would shift those after it for anyone who stores or binds the number.
    enum class rewardedstate {
        FREE_COINS,
        EXTRA_LIFE,
        POWER_INCREASE,
        HEALTH_INCREASE,
        UNLOCK_LEVEL,
        NO_VIDEO,
        UNLOCK_PLAYER,
        DOUBLE_COINS
    };
    // Numbered by position too, from 0 to 4, so a new state belongs at the end.
    enum class levelState { LEVEL_STARTED, LEVEL_ENDED, HIGH_LEVEL_STARTED, HIGH_LEVEL_ENDED, OTHER_MODES };

    bool TimeSpentAnalytics = true;

    void MoreGamesQuit() {}
    void MoreGamesCancel() {}
    void MoreGamesMore() {}
    void PrivacyPolicyConsentYes() {}
    void PrivacyPolicyConsentNo() {}
    void PrivacyPolicyDocumentReading() {}
    // The text is only borrowed for the length of the call. A body that wants to keep it must copy
    // it.
    void HouseAdsNameEvent(std::string_view) {}
    void HouseAds_SpecificGameEvent_Click(std::string_view, std::string_view) {}
    void otherads(int) {}
    void adsServed(std::string_view) {}
    void currentVersion() {}
    void GameStartStatus() {}
    void InternetConnection(bool) {}
    void characterUnlock(int) {}
    void characterDeath(int, int) {}
    void miniEvents(std::string_view, std::string_view) {}
    void userTimeSpent() {}
    void rewarded_watch(rewardedstate, int, int) {}
    void LevelStatus(levelState, int) {}
    void rateus() {}
    void moregames() {}
    void AdsLoadStatus(std::string_view) {}
    void InHouseLoadStatus(std::string_view) {}
    void languageSelect(std::string_view) {}
    void AutoFire(std::string_view, bool) {}
    void MatchesWon() {}
    void MatchesLoss() {}
    void crossPromotionAnalysis(std::string_view) {}
};

}  // namespace forecourt
