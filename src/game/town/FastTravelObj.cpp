#include "game/town/FastTravelObj.h"

#include "game/core/EventManager.h"
#include "game/core/Report.h"

namespace forecourt {

void FastTravelObj::OnInteract() {
    EventManager::UIEvents().OpenTravelPanel(this);
    Report("bus_stop_clk", "tutorial_bus_stop_clk");
}

}  // namespace forecourt
