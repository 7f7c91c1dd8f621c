#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class Computer;
class Node;
class ShowCarPrice;
class Tablet_CarSaleSite;
class Tablet_PostPanel;

/// The sale site: the list of the player's cars, and the posting form of the one chosen. The tablet carries it too.
Widget CarSaleSite(Tablet_CarSaleSite& site);
/// A car's posting form.
Widget PostForm(Tablet_PostPanel& form);
/// Where an asking price lies among the car's price bands.
Widget PriceGauge(ShowCarPrice& gauge);

/// The computer's pages in a window over the view of its desk, on a canvas of their own that shows while it is in use.
void AddComputerScreen(Node& root, Computer& computer);

}  // namespace forecourt
