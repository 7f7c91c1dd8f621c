#pragma once

#include "engine/math/Math.h"

namespace forecourt {

class Employee;
class Node;

/// The homeless man, taken on at the office: a figure that walks the walkable surfaces, carries trash in both hands
/// and washes cars with a sponge or a pressure washer. He is dressed plainly until he learns to wash, then in overalls
/// and a cap, and with the washer also a tool belt. He is made hidden, for the office to show once he is hired.
Employee& AddHiredMan(Node& parent, const Pose& pose);

}  // namespace forecourt
