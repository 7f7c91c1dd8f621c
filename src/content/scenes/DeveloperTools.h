#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The developer canvas and panel, when the developer setting is on.
void AddDeveloperTools(Node& root, UI_Manager& ui);

}  // namespace forecourt
