#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class InfoPanel;
class PausePanel;
class SleepVideoPanel;
class TimeManager;

/// For a panel's `OnCancel`: lets the pad's cancel button do what escape does.
void PadGoesBack();

Widget PauseScreen(PausePanel& panel);
Widget InfoScreen(InfoPanel& panel);
/// The night between two days, with the day's money.
Widget SleepScreen(TimeManager& clock);
Widget EarlySleepOffer(SleepVideoPanel& panel);

}  // namespace forecourt
