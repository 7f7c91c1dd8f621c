#pragma once

#include "engine/canvas/Widget.h"
#include "engine/math/Color.h"

namespace forecourt {

class Computer;
class PanelOpener;
class Node;
class ShowCarPrice;
class Tablet_CarSaleSite;
class Tablet_PostPanel;

/// The accents of the web-like face that the computer and the tablet share.
namespace web {
inline constexpr Color navy = Rgb(0x27405F), red = Rgb(0xD2452F), green = Rgb(0x3FA266), track = Rgb(0xDCE2E8);
}

/// Opens that page of its switcher when pressed.
Widget OpensPage(PanelOpener& opener, int id, Widget widget);
/// A browser's address bar: a lock in that colour and the address, on a pill.
Widget AddressBar(Widget address, Color lock, Color background);

/// The sale site: the list of the player's cars, and the posting form of the one chosen. The tablet carries it too.
Widget CarSaleSite(Tablet_CarSaleSite& site);
/// A car's posting form.
Widget PostForm(Tablet_PostPanel& form);
/// Where an asking price lies among the car's price bands.
Widget PriceGauge(ShowCarPrice& gauge);

/// The computer's pages in a window over the view of its desk, on a canvas of their own that shows while it is in use.
void AddComputerScreen(Node& root, Computer& computer);

}  // namespace forecourt
