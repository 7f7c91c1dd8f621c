#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace forecourt {

class Node;

inline constexpr int plateStyleCount = 14;
/// What a plate is laid out for; a longer text is drawn smaller.
inline constexpr int plateCharacters = 7;

/// A number plate, read from +z, centred on the origin. Plates of the same text and style share one mesh. A style
/// outside 0 to `plateStyleCount` - 1 draws the first.
const SharedMesh& PlateMeshOf(std::string_view text, int style);

/// The colours of a plate style, for a picture of it.
struct PlateColours {
    Color ground, ink;
};
PlateColours PlateColoursOf(int style);

/// Redraws a plate that `AddCarModel` made, with its text and its style.
void SetPlate(Node& plate, std::string_view text, int style);

}  // namespace forecourt
