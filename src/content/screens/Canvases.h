#pragma once

#include <string>

namespace forecourt {

class Node;

/// The canvases on the screen, from back to front.
enum class CanvasOrder {
    Sights,
    Game,
    /// The office computer's pages, over the HUD while the player sits at it.
    Computer = 10,
    Pause = 20,
    Settings = 40,
    Loading = 60,
    Notifications = 70,
    /// The keys that a pad types with, over whatever screen holds the field.
    ScreenKeys = 72,
    AdBreak = 75,
    Ads = 80,
    Alerts = 100
};

/// A node with a canvas in the game's theme on it.
Node& AddCanvas(Node& parent, std::string name, CanvasOrder order);

}  // namespace forecourt
