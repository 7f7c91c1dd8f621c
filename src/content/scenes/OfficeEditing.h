#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// Office edit mode as the player sees and works it: the flying camera high over the office, the view over the
/// plots, the editor's interface on the town's canvas, and the panels that follow the placer. It wires them into
/// the office's edit-mode manager, which the building's own wiring has made.
void AddOfficeEditing(Node& root, UI_Manager& ui);

}  // namespace forecourt
