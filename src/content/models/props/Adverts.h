#pragma once

#include "engine/scene/Node.h"

namespace forecourt::props {

/// Hangs the adverts of the town's businesses on every "billboard" among the children of `boards`, to show in turn.
void HangAdverts(Node& boards);

}  // namespace forecourt::props
