#pragma once

#include <string>
#include <string_view>

#include "engine/system/Result.h"
#include "game/core/GameData.h"

namespace forecourt {

/// Keeps the saved game in the preferences.
class SaveManager {
public:
    static Result<> SaveGameData(GameData game);
    /// A new game when there is none. One that cannot be read is copied aside first.
    static GameData LoadGameData();
    /// Copies an office layout that cannot be read out of the way of the next save.
    static void KeepLayoutAside(std::string_view text);
    /// Forgets every preference and stores a new game.
    static Result<> RemoveAllData();

    /// Marks that something of the player's that could not be read was kept aside in this run.
    static void NoteKeptAside();
    /// Whether anything was kept aside in this run that the player has not been told of yet; asking tells.
    static bool TakeKeptAside();

    /// Scrambles a text as early versions stored it, or unscrambles it.
    static std::string LockFile(std::string_view text);
};

}  // namespace forecourt
