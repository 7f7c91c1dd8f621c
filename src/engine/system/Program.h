#pragma once

#include <string_view>

namespace forecourt {

/// Such as "1.4.0".
std::string_view ProgramVersion();
/// The name that stores and services know the game by.
std::string_view ProgramIdentifier();

}  // namespace forecourt
