#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class GasStationPanel;
class OfficePanel;

/// The office computer's page of tow slots: a card for each, with its price or its tick, and its buy and video buttons.
Widget TowSlotsPage(OfficePanel& panel);
/// The fuel pump's panel at the side: the tank's gauge with its needle, the price per unit, and the button to hold.
Widget GasStationScreen(GasStationPanel& panel);

}  // namespace forecourt
