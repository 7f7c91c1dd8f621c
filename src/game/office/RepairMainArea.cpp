/*
 * Offers the lifts to the rest of the game through EventManager: the group itself, the placing of
 * a car, and which lifts are free. Both calls go by position in repairAreas, so the flags and the
 * ids match only while that order is kept.
 */
#include "game/office/RepairMainArea.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/RepairArea.h"

namespace forecourt {

void RepairMainArea::OnEnable() {
    EventManager& events = EventManager::Get();
    Provide(events.RepairMainArea, [this] { return this; });
    Listen(events.AddCarToRepairArea, &RepairMainArea::AddCarToRepairArea);
    Provide(events.GetEmptyRepairArea, [this] { return GetEmptyRepairArea(); });
}

void RepairMainArea::AddCarToRepairArea(Car& car, int id) {
    // An id out of range, an empty entry or a lift without a carParent leaves the car where it is.
    if (id < 0 || id >= std::ssize(repairAreas) || !repairAreas[id] || !repairAreas[id]->carParent) return;
    Node& node = car.GetNode();
    if (auto* body = node.Get<RigidBody>()) body->SetInterpolated(false);
    node.SetPose(repairAreas[id]->carParent->GetPose());
}

std::vector<bool> RepairMainArea::GetEmptyRepairArea() const {
    std::vector<bool> empty;
    for (const Ref<RepairArea>& area : repairAreas) {
        // A missing lift still gets its flag, as not free; skipping it would shift the ids after
        // it.
        empty.push_back(area && area->IsEmpty());
        Log::Info("v{}", empty.back() ? "True" : "False");
    }
    return empty;
}

}  // namespace forecourt
