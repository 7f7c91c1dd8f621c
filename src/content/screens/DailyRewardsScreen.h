#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class DailyRewards;

/// The calendar of daily prizes over the main menu, hidden until it is opened.
Widget DailyRewardsScreen(DailyRewards& calendar);

}  // namespace forecourt
