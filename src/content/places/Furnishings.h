#pragma once

#include "content/models/Site.h"

namespace forecourt {

/// What the player may furnish in the office and in the house, drawn in every variant on the node of `area`, each
/// look on a node of its own to be shown and hidden: "<part> <variant>" for models, "<part> paint" for what is
/// repainted, "item <item>" for market items, and "view", "room <room> view", "part <part> view" and
/// "item <item> view" where the cameras go. `area` has the frame of the room's site.
void FurnishOffice(const Site& area);
void FurnishHouse(const Site& area);

}  // namespace forecourt
