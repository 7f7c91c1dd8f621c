#pragma once

#include <filesystem>

namespace forecourt {

/// Where this run's files are: `PerRun<Folders>()`.
struct Folders {
    /// What ships with the game; only read.
    std::filesystem::path data;
    /// What belongs to the player: the saved game, options, photos, logs.
    std::filesystem::path user;
};

/// The `data` folder beside the running program.
std::filesystem::path ShippedDataFolder();
/// The folder that the system keeps for this player's files.
std::filesystem::path SystemUserFolder();

}  // namespace forecourt
