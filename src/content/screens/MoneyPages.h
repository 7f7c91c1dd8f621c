#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class BankPanel;
class Tablet_TaxPanel;

// Pages for the office computer and the tablet.
Widget BankPage(BankPanel& panel);
Widget TaxPage(Tablet_TaxPanel& panel);

}  // namespace forecourt
