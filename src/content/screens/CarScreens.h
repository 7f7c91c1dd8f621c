#pragma once

#include "engine/canvas/Widget.h"
#include "engine/scene/Ref.h"

namespace forecourt {

class CarDamagePanel;
class CarInformationPanel;
class CarPanel;

/// A car's data sheet, for a panel of any screen about a car.
Widget CarSheet(CarInformationPanel& sheet);
/// A car's body panels from above, for a panel of any screen about a car.
Widget DamageMap(CarDamagePanel& map);
/// The damage map drawn at `scale` of its plan, in a box `height` high, bound to `map`: for under a car's sheet.
Widget SmallDamageMap(Ref<CarDamagePanel>& map, float scale, float height);
/// A car of the player's: its sheet at the left, its damage at the right, and the car between them.
Widget CarInfoScreen(CarPanel& panel);

}  // namespace forecourt
