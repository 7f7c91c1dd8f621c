#pragma once

#include <vector>

#include "game/office/OfficeSign.h"

namespace forecourt::office {

/// The letters of the office's sign, a to z with the dotless "ı" for an i, and 0 to 9: each a face that takes the
/// sign's colour over a dark back, a hundredth of a unit high, facing +z.
std::vector<OfficeSign::LetterModel> SignLetters();

}  // namespace forecourt::office
