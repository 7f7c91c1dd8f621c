#include "game/office/ElevatorTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/office/OfficeElevator.h"

namespace forecourt {
namespace {

/// What stands on a platform may sink this far into it on its springs, or float this far over it.
constexpr float footing = .15f;

Bounds SolidsOf(const Node& platform) {
    Bounds solids;
    for (const Collider* collider : platform.GetAllInChildren<Collider>())
        if (!collider->IsTrigger()) solids.Include(collider->WorldBounds());
    return solids;
}

}  // namespace

void ElevatorTrigger::OnTriggerEnter(Collider& other) {
    if (IsInTheWay(other)) officeElevator->ElevatorBlocked();
}

void ElevatorTrigger::OnTriggerStay(Collider& other) {
    // What stood there before the descent began entered while nothing was to be stopped.
    if (officeElevator && officeElevator->IsDescending() && IsInTheWay(other)) officeElevator->ElevatorBlocked();
}

bool ElevatorTrigger::IsInTheWay(const Collider& other) const {
    // Only what moves: the ground and the walls are no obstacle, whatever the room under the platforms reaches.
    if (!officeElevator || !other.GetBody() || other.GetNode().IsWithin(officeElevator->GetNode())) return false;
    return !IsRiding(other);
}

bool ElevatorTrigger::IsRiding(const Collider& other) const {
    const Bounds rider = other.WorldBounds();
    for (const Ref<Node>& platform : officeElevator->platforms) {
        if (!platform) continue;
        const Bounds deck = SolidsOf(*platform);
        const bool isOver = rider.max.x > deck.min.x && rider.min.x < deck.max.x && rider.max.z > deck.min.z &&
                            rider.min.z < deck.max.z;
        if (isOver && rider.min.y > deck.max.y - footing) return true;
    }
    return false;
}

}  // namespace forecourt
