/*
 * Returns two texts from macros that must be defined when this is compiled.
 */
#include "engine/system/Program.h"

namespace forecourt {

std::string_view ProgramVersion() { return FORECOURT_VERSION; }

std::string_view ProgramIdentifier() { return FORECOURT_IDENTIFIER; }

}  // namespace forecourt
