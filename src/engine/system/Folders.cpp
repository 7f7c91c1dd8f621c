#include "engine/system/Folders.h"

#include <memory>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/system/StartupError.h"

namespace forecourt {
namespace {

std::filesystem::path Take(char* folder, const char* what) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(folder, SDL_free);
    if (!owned) throw StartupError(fmt::format("Cannot find {}: {}", what, SDL_GetError()));
    return owned.get();
}

}  // namespace

std::filesystem::path ShippedDataFolder() { return Take(SDL_GetBasePath(), "the game's folder") / "data"; }

std::filesystem::path SystemUserFolder() {
    return Take(SDL_GetPrefPath(nullptr, "forecourt"), "a folder for saved games");
}

}  // namespace forecourt
