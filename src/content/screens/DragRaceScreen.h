#pragma once

#include "engine/canvas/Widget.h"
#include "engine/math/Color.h"

namespace forecourt {

class DragRaceCarCanvas;
class DragRaceManagerPanel;
class DragRaceResultCanvasBase;

/// The race's screen. Before the start: the engine's button and hint, the way to the line, the start timer, the
/// warning to get back behind the line, the keys, and the start lights. During the race: the clock, the shift grade,
/// how far both cars have come, and the rival's gear and speed. After it: both drivers' times and speeds, the penalty,
/// the stake and what it came to, two videos and the way back to the town.
Widget DragRaceScreen(DragRaceManagerPanel& panel);

/// The driver's name over a car, on a canvas standing in the world.
Widget DriverNameLabel(DragRaceCarCanvas& label);

/// A board over a lane at the finish: whose lane it is, the car's time and its speed.
Widget FinishLane(DragRaceResultCanvasBase& lane, Wording driver, Color accent);

}  // namespace forecourt
