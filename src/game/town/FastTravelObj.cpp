/*
 * Opens the travel panel with this stop as its subject, reports the click and calls Hide(true) on
 * the ads.
 */
#include "game/town/FastTravelObj.h"

#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/monetization/ImersiveAdsRc.h"

namespace forecourt {

void FastTravelObj::OnInteract() {
    EventManager::UIEvents().OpenTravelPanel(this);
    Report("bus_stop_clk", "tutorial_bus_stop_clk");
    ImersiveAdsRc::Hide(true);
}

}  // namespace forecourt
