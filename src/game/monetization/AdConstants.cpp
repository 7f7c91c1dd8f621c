/*
 * Keeps the launch count and the rate prompt's flag in Preferences, and asks the device services
 * about the network and installed apps.
 */
#include "game/monetization/AdConstants.h"

#include <fmt/core.h>

#include "engine/system/Preferences.h"
#include "services/device/DeviceServices.h"

namespace forecourt {

void AdConstants::CountGameSession() { Preferences::SetInt("GameSession", getGameSession() + 1); }

int AdConstants::getGameSession() { return Preferences::GetInt("GameSession"); }

bool AdConstants::CanShowFirstAppOpen() {
    const int every = Get().firstAppOpenSession;
    // With 2, the counts 0, 2 and 4 give true, 1 and 3 false. Zero is tested first, as % by zero
    // is undefined.
    return every == 0 ? getGameSession() == 0 : every == -1 || getGameSession() % every == 0;
}

bool AdConstants::shouldDisplayRateMenu() { return Preferences::GetInt("RATE_KEY", 1) == 1; }

void AdConstants::userHasRatedApp() {
    // The 0 ends the rate prompt for good and is saved right away; a failed save is ignored.
    Preferences::SetInt("RATE_KEY", 0);
    (void)Preferences::Save();
}

bool AdConstants::shouldDisplayCPMenu() { return Preferences::GetInt("CP_Menu", 1) == 1; }

bool AdConstants::isInternetReachable() { return PerRun<DeviceServices>().IsReachable(); }

bool AdConstants::checkPackageAppIsPresent(std::string_view package) {
    return PerRun<DeviceServices>().IsInstalled(package);
}

std::string AdConstants::Colorize(std::string_view text, std::string_view color, bool bold) {
    return fmt::format("<color={}>{}{}{}</color>", color, bold ? "<b>" : "", text, bold ? "</b>" : "");
}

}  // namespace forecourt
