#pragma once

#include "content/models/Site.h"

namespace forecourt {

/// A marked bay where cars that the player might buy are inspected: a frame on the ground, a sign and a tool chest;
/// the point "inspected car" where the car stands, nose to the site's -z; and under "inspection area", shown only
/// while a car is there, the inspector and the camera that watches.
void BuildInspectionBay(const Site& site);

}  // namespace forecourt
