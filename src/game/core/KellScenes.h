#pragma once

#include <array>

namespace forecourt {

enum class KellScenes { GameEntry, MainMenu, City, DragRace_Airport, TopSpeed, TopSpeed2 };

/// What the engine knows the scene by.
constexpr const char* SceneName(KellScenes scene) {
    constexpr std::array names{"GameEntry", "MainMenu", "City", "DragRace_Airport", "TopSpeed", "TopSpeed2"};
    return names[static_cast<int>(scene)];
}

/// The kind of scene that a car, an interface or a pause menu belongs to.
enum class GameMode { Normal, DragRace, TopSpeed };

}  // namespace forecourt
