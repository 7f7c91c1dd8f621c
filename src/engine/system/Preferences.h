#pragma once

#include <string>
#include <string_view>

#include "engine/system/Result.h"

namespace forecourt {

/// The player's stored numbers and texts, the saved game among them: "preferences.json" in the user folder.
/// Changes are held in memory until `Save` or the end of the run. A store that cannot be read is set aside.
class Preferences {
public:
    // A key that is missing, or holds a text where a number is asked for or the other way round, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes everything, or nothing. A failure is logged as a warning; after one, the end of the run writes nothing
    /// either, so a player who was told that saving failed finds the earlier game.
    static Result<> Save();
    /// Whether the store on the disk could not be read when this run began, and was set aside.
    static bool WasUnreadable();
};

}  // namespace forecourt
