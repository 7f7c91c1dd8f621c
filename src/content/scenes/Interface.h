#pragma once

namespace forecourt {

class GameSaver;
class Node;
class TimeManager;
class UI_Manager;

/// The town's HUD, panels and pause menu, with their manager.
UI_Manager& AddTownInterface(Node& root, TimeManager& clock, GameSaver& saver);

}  // namespace forecourt
