#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class GameSaver;
class UI_Manager;

/// The clock, the cash, what needs attention, and the few buttons of a walk through town.
Widget Hud(UI_Manager& ui);
/// The cross-hair and the prompt under it. It wants a canvas that keeps its middle in the middle of the window.
Widget Sights(UI_Manager& ui);
Widget Tooltip(UI_Manager& ui);
Widget SavingSign(GameSaver& saver);
Widget Notifications();
/// The junkyard's job, over the dealer who gives it: how many rust cars are still to smash.
Widget JunkyardMission(UI_Manager& ui);
/// The player's cash, kept up to date.
Widget CashPill();

}  // namespace forecourt
