#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/GameData.h"

namespace forecourt {

/// A copy of the saved game as the desktop store's cloud would keep it, read when it starts.
class Kell_SteamCloud final : public Behaviour {
public:
    GameData SteamStorage;
    /// A second copy, which only `Random` stamps.
    GameData LocalStorage;
    /// The last number that `Random` drew.
    float v = 0;

    void Load();
    void LoadEditor() { Load(); }
    /// Writes the copy back; the copy keeps its office layout, so that saving it again stores the same game.
    void Save() const;
    /// Stamps a save number from 0 to 999 into the second copy.
    void Random();

private:
    void OnFirstFrame() override { Load(); }
};

}  // namespace forecourt
