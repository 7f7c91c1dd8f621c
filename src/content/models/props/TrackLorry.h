#pragma once

#include "content/models/Site.h"

namespace forecourt::props {

/// The lorry that takes cars to the track days: a red cab and a navy box body in the track's livery, 10 m long and
/// 2.5 m wide, facing +z with its middle on the site. It is solid.
void TrackLorry(const Site& site);

/// Its length and width.
inline constexpr Vec2 trackLorrySize{2.5f, 10.1f};

}  // namespace forecourt::props
