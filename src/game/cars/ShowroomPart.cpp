#include "game/cars/ShowroomPart.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarTrigger.h"

namespace forecourt {

void ShowroomPart::OnFirstFrame() { GetNode().SetLocalPosition({}); }

/// Any of a car's colliders: its body, its wheels or the volume by which bays know it.
bool ShowroomPart::IsCar(const Collider& other) const {
    const Node& node = other.GetNode();
    return node.Get<CarTrigger>() || node.GetInParents<Car>();
}

}  // namespace forecourt
