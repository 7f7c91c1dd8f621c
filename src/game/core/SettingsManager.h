#pragma once

#include "engine/system/Result.h"
#include "game/core/Settings.h"

namespace forecourt {

/// Keeps the player's options in their file and puts them into effect.
class SettingsManager {
public:
    /// The first call of a run loads the options.
    static SettingsManager& Instance();

    Settings settings;

    void LoadSettings();
    /// The defaults, in the device's language, when there is no file or it cannot be read.
    static Settings Load();
    static Result<> Save(const Settings& settings);
    /// Writes and applies. A failed write is told to the player.
    void SaveSettings();
    void UpdateSettings();
};

}  // namespace forecourt
