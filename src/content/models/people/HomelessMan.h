#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace forecourt {

class Node;

/// He sits on a sheet of cardboard with his belongings, at the first of `places` until the next morning.
void AddHomelessMan(Node& parent, const std::vector<Ref<Node>>& places);

}  // namespace forecourt
