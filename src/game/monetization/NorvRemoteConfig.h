#pragma once

#include <string>
#include <vector>

#include "engine/system/PerRun.h"

namespace forecourt {

class Json;

/// The switches that can be changed from afar, under these very keys. Read them at the moment of use.
struct NorvRemoteConfig {
    static NorvRemoteConfig& Get() { return PerRun<NorvRemoteConfig>(); }

    bool Use_AppOpen_Ad = true;
    /// Seconds.
    int Rate_us_popup = 60, adDelayTime_sdk = 10, tutorial_intertimerad = 120, gameplay_timer_ad = 120;
    /// The devices that get a detailed log.
    std::vector<std::string> deviceIds;
    int travel_price = 20;
    bool christmasEvent = false;
    bool Mrec_adbreak = true;

    // Whether an interstitial shows at that moment.
    bool Inter_cmptr_leave = true, Inter_skills_pnl_leave = true, Inter_drg_race_cmplt = true,
         Inter_repair_pnl_leave = true;
    bool buy_car = false, carSell = false, travelTo = false, collect_trash = false, pause_Ad = false, sleep = false,
         ContinueAd = false;

    /// Takes over the values that are given and of the right type.
    void FetchRemoteVariables(const Json& values);
    void SetLogStatus() const;

    void Fields(auto& field) {
        field("Use_AppOpen_Ad", Use_AppOpen_Ad);
        field("Rate_us_popup", Rate_us_popup);
        field("adDelayTime_sdk", adDelayTime_sdk);
        field("deviceIds", deviceIds);
        field("travel_price", travel_price);
        field("tutorial_intertimerad", tutorial_intertimerad);
        field("gameplay_timer_ad", gameplay_timer_ad);
        field("Inter_cmptr_leave", Inter_cmptr_leave);
        field("Inter_skills_pnl_leave", Inter_skills_pnl_leave);
        field("Inter_drg_race_cmplt", Inter_drg_race_cmplt);
        field("Inter_repair_pnl_leave", Inter_repair_pnl_leave);
        field("buy_car", buy_car);
        field("carSell", carSell);
        field("christmasEvent", christmasEvent);
        field("travelTo", travelTo);
        field("collect_trash", collect_trash);
        field("pause_Ad", pause_Ad);
        field("sleep", sleep);
        field("ContinueAd", ContinueAd);
        field("Mrec_adbreak", Mrec_adbreak);
    }
};

}  // namespace forecourt
