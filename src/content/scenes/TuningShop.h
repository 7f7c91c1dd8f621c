#pragma once

namespace forecourt {

class Node;

/// Makes the town's tuning bay work: its master, the trigger that notices the car, its cameras, the plate on its
/// stand, the sound of the tools, its prices and its panel.
void AddTuningShop(Node& root);

}  // namespace forecourt
