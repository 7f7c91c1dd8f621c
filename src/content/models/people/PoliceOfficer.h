#pragma once

#include "engine/math/Math.h"

namespace forecourt {

class Node;
class Police;
class ThiefPolice;

/// The town's officer, who turns up about a theft: hidden until he is sent.
Police& AddPoliceOfficer(Node& parent, Vec3 at, float yaw);
/// A guard in the same uniform, walking the round of `path`'s children.
ThiefPolice& AddGuard(Node& parent, Node& path);

}  // namespace forecourt
