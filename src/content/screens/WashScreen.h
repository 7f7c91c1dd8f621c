#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class HandCleaner;
class UI_Manager;
class WashPanel;

/// The wash's screen, at the side of the car that the bay's camera shows.
Widget WashScreen(WashPanel& panel);
/// Over the walk: the dirt of the panel that a cleaning tool is aimed at, and the touch buttons that hold each tool
/// down.
Widget HandWashControls(UI_Manager& ui, HandCleaner& sponge, HandCleaner& washer);

}  // namespace forecourt
