/*
 * Derives the settings and legacy save paths from GetGameSavePath, so that moving that folder
 * moves both; screenshots have a folder of their own.
 */
#include "game/core/EventManager.h"

#include "engine/system/Files.h"

namespace forecourt {

files::Path EventManager::GetPhotoDataPath() { return files::UserPath("ScreenShots"); }
files::Path EventManager::GetGameSavePath() { return files::UserPath("Data"); }
files::Path EventManager::GetSettingsSaveJson() { return GetGameSavePath() / "Settings.json"; }
files::Path EventManager::GetLegacySavePath() { return GetGameSavePath() / "gamesaves.vtp23"; }

}  // namespace forecourt
