#pragma once

#include <string>

#include <SDL.h>

// Private to `SdlDevices`. A control that the game has no name for gives an empty path.

namespace forecourt::sdl {

std::string KeyPath(SDL_Scancode key);
std::string MouseButtonPath(int button);
std::string PadButtonPath(int button);
std::string PadAxisPath(int axis);

}  // namespace forecourt::sdl
