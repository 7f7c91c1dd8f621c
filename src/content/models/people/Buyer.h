#pragma once

#include "engine/math/Math.h"

namespace forecourt {

class Customer;
class Node;

/// Somebody of the town who has come to buy a car: a figure that walks on the walkable surfaces and can be talked to.
Customer& AddBuyer(Node& parent, Vec3 position, float yaw);

}  // namespace forecourt
