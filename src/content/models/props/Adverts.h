#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace forecourt::props {

/// Hangs the adverts of the town's businesses on every "billboard" among the children of `boards`, to show in turn.
void HangAdverts(Node& boards);
/// The game's own ads for its places, the size of a billboard's picture.
std::vector<TexturePtr> HouseAdPosters();

}  // namespace forecourt::props
