#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// Makes the paint booth of the workshops work: its master, the trigger that notices the car, the camera, the spray
/// and the panel.
void AddPaintShop(Node& root, UI_Manager& ui);

}  // namespace forecourt
