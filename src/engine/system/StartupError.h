#pragma once

#include <stdexcept>

namespace forecourt {

/// Something the game cannot run without is missing: a display, OpenGL ES 3, a font, a data file.
/// The message names the cause for the player; `main` prints it and exits with a failure.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace forecourt
