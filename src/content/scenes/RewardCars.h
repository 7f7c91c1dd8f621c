#pragma once

namespace forecourt {

class Node;

/// Makes the town's given cars work: the square's turning platforms where the calendar's cars appear and their
/// manager, the garage where the luxury car waits for the house's buyer, and the mat where a new game begins, once
/// the first day has set that place.
void AddRewardCars(Node& root, Node& town);

}  // namespace forecourt
