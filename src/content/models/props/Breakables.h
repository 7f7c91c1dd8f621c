#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace forecourt::props {

/// Bursts into planks when somebody runs into it.
void FlimsyCrate(Node& place);
/// A pyramid of oil cans that fly apart when somebody walks into it.
void CanPyramid(Node& place);
/// Calls whenever something that moves by itself enters that box of `place`.
Node& Tripwire(Node& place, Vec3 from, Vec3 to, std::function<void()> tripped);

}  // namespace forecourt::props
