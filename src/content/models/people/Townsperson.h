#pragma once

#include <string>

#include "engine/math/Math.h"

namespace forecourt {

class Node;
class RandomPeople;

/// Somebody solid who stands about, and is somebody else each time they are switched on.
RandomPeople& AddTownsperson(Node& parent, std::string name, Vec3 position = {}, float yaw = 0);
/// The same, sitting on the seat at `seat`, which holds it up.
RandomPeople& AddSeatedTownsperson(Node& parent, std::string name, const Pose& seat);
/// Two to four of them in a ring round `place`, chatting.
void AddChattingGroup(Node& place);

}  // namespace forecourt
