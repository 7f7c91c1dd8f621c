#pragma once

#include <string>
#include <vector>

namespace forecourt {

/// The texts on the screens shown now that do not fit their boxes, in any language or at any of the screen sizes that
/// the game is made for, one line each. No time passes, and the game is left in the language and at the size that it
/// had.
std::vector<std::string> Misfits();

}  // namespace forecourt
