/*
 * Holds copies of the game's save data, loading and writing one of them through `SaveManager`.
 */
#include "game/monetization/Kell_SteamCloud.h"

#include "engine/scene/Random.h"
#include "engine/system/Log.h"
#include "game/core/SaveManager.h"

namespace forecourt {

void Kell_SteamCloud::Load() { SteamStorage = SaveManager::LoadGameData(); }

void Kell_SteamCloud::Save() const {
    if (const Result<> saved = SaveManager::SaveGameData(SteamStorage); !saved)
        Log::Warning("The cloud copy of the game could not be saved: {}", saved.Error());
}

void Kell_SteamCloud::Random() {
    // The qualified name is needed because plain `Random` here means this method, not the engine's
    // generator.
    v = static_cast<float>(forecourt::Random().Range(0, 1000));
    LocalStorage.saveID = v;
}

}  // namespace forecourt
