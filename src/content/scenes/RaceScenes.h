#pragma once

namespace forecourt {

class Node;

/// The airfield where a drag race is run: the strip, both cars, the race's interface and its cameras.
void BuildDragRaceScene(Node& root);

/// The top-speed tracks, in the forest and in the desert: the track, the car brought along, and the records.
void BuildTopSpeedScene(Node& root);
void BuildTopSpeed2Scene(Node& root);

}  // namespace forecourt
