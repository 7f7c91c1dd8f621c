#pragma once

#include "game/core/KellScenes.h"

namespace forecourt {

class Node;
class UI_Manager;

/// The sounds that every scene's managers play for the rest: cash, clicks and the voices of a talk.
void AddSharedSounds(Node& managers);

/// What a scene away from the town needs for the player to drive a car there: the managers, the main camera, the car
/// manager with its cameras, the day's light, and an interface with the driving dashboard and a pause menu that leads
/// back to the town. The scene adds its own panels to the interface's canvas, the node of the returned manager.
UI_Manager& AddAwayBasics(Node& root, GameMode mode);

}  // namespace forecourt
