#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class CarDamagePanel;
class CarInformationPanel;
class CarPanel;

/// A car's data sheet, for a panel of any screen about a car.
Widget CarSheet(CarInformationPanel& sheet);
/// A car's body panels from above, for a panel of any screen about a car.
Widget DamageMap(CarDamagePanel& map);
/// A car of the player's: its sheet at the left, its damage at the right, and the car between them.
Widget CarInfoScreen(CarPanel& panel);

}  // namespace forecourt
