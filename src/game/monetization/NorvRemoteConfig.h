#pragma once

#include <string>
#include <vector>

#include "engine/system/PerRun.h"

namespace forecourt {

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
};

}  // namespace forecourt
