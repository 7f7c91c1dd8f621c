#include "game/core/SaveManager.h"

#include <bit>
#include <utility>

#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "engine/system/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/ServiceSettings.h"

namespace forecourt {
namespace {

constexpr std::string_view gameKey = "GameDataFile", layoutKey = "OfficeDataFile";

struct KeptAsideThisRun {
    bool isUntold = false, isPreferencesTold = false;
};

/// Keeps a text that cannot be read beside the saved game, where it can still be looked into.
void KeepAside(std::string_view key, std::string text) {
    if (text.empty()) return;
    SaveManager::NoteKeptAside();
    if (!files::KeepAside(files::UserPath(key), text))
        Preferences::SetString(std::string(key) + ".unreadable", std::move(text));
}

/// Takes a stored text out of the way of the next save.
void SetAside(std::string_view key) {
    KeepAside(key, Preferences::GetString(key));
    Preferences::DeleteKey(key);
}

GameData ConvertLegacyFile() {
    const files::Path file = EventManager::GetLegacySavePath();
    if (!files::Exists(file)) return {};
    const Result<std::string> text = files::Read(file);
    const Result<GameData> game = text ? ParseRecord<GameData>(SaveManager::LockFile(*text)) : Failure{text.Error()};
    if (!game) {
        Log::Error("ERROR :{}", game.Error());
        return {};
    }
    if (!SaveManager::SaveGameData(*game)) return *game;
    if (const Result<> removed = files::Remove(file); !removed) Log::Warning("{}", removed.Error());
    return *game;
}

}  // namespace

Result<> SaveManager::SaveGameData(GameData game) {
    Preferences::SetString(layoutKey, std::exchange(game.officeData.officeParts, {}));
    Preferences::SetString(gameKey, WriteRecord(game));
    return Preferences::Save();
}

GameData SaveManager::LoadGameData() {
    const std::string text = Preferences::GetString(gameKey);
    if (text.empty()) return ConvertLegacyFile();

    Result<GameData> game = ParseRecord<GameData>(text);
    if (!game) {
        Log::Error("ERROR :{}", game.Error());
        SetAside(gameKey);
        SetAside(layoutKey);
        return {};
    }
    if (std::string layout = Preferences::GetString(layoutKey); !layout.empty())
        game->officeData.officeParts = std::move(layout);
    return std::move(*game);
}

void SaveManager::KeepLayoutAside(std::string_view text) { KeepAside(layoutKey, std::string(text)); }

Result<> SaveManager::RemoveAllData() {
    Preferences::DeleteAll();
    return SaveGameData({});
}

void SaveManager::NoteKeptAside() { PerRun<KeptAsideThisRun>().isUntold = true; }

bool SaveManager::TakeKeptAside() {
    KeptAsideThisRun& kept = PerRun<KeptAsideThisRun>();
    const bool preferences = Preferences::WasUnreadable() && !std::exchange(kept.isPreferencesTold, true);
    return std::exchange(kept.isUntold, false) || preferences;
}

std::string SaveManager::LockFile(std::string_view text) {
    // The key is combined with 16-bit units, but the file is UTF-8. A digit only touches a unit's lowest six bits,
    // which UTF-8 keeps in a character's last byte; the first unit of a surrogate pair has them in the two before.
    const std::string& key = ServiceSettings::Get().legacySaveKey;
    std::string result(text);
    if (key.empty()) return result;
    std::size_t unit = 0;
    const auto nextDigit = [&] { return key[unit++ % key.size()] & 0x3F; };
    for (std::size_t at = 0; at < result.size();) {
        const std::size_t length = std::clamp(std::countl_one(static_cast<unsigned char>(result[at])), 1, 4);
        if (at + length > result.size()) break;
        if (length == 4) {
            const int digit = nextDigit();
            result[at + 1] ^= static_cast<char>(digit >> 2);
            result[at + 2] ^= static_cast<char>((digit & 3) << 4);
        }
        at += length;
        result[at - 1] ^= static_cast<char>(nextDigit());
    }
    return result;
}

}  // namespace forecourt
