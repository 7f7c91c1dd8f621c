#pragma once

#include <string>

#include "engine/input/Input.h"

// Working controls by path, as a device would. Each takes effect with the next frame.

namespace forecourt::hands {

inline void Set(std::string path, float value, int device = 0) {
    Input::Push(input::ControlChanged{std::move(path), value, device});
}
inline void Hold(std::string path) { Set(std::move(path), 1); }
inline void Release(std::string path) { Set(std::move(path), 0); }

inline void Tap(const std::string& path) {
    Hold(path);
    Release(path);
}

}  // namespace forecourt::hands
