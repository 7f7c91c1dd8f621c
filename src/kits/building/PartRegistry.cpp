/*
 * Keeps the list of placed parts and raises an event as parts are made, settled or destroyed. A
 * preview is made by `Place` but joins the list only through `Settle` or `Register`.
 */
#include "kits/building/PartRegistry.h"

#include <algorithm>

#include "engine/scene/Scenes.h"

namespace forecourt {

// The pointer leads into `kinds` and is good until that list changes; of two kinds with one
// identifier the first is found.
const PartKind* PartRegistry::FindKind(std::string_view identifier) const {
    const auto found = std::ranges::find(kinds, identifier, &PartKind::identifier);
    return found == kinds.end() ? nullptr : &*found;
}

const std::vector<Ref<BuildingPart>>& PartRegistry::Parts() {
    std::erase_if(parts, [](const Ref<BuildingPart>& part) { return !part || part->IsDestroyed(); });
    return parts;
}

bool PartRegistry::IsRegistered(const BuildingPart& part) const {
    return std::ranges::any_of(parts, [&](const Ref<BuildingPart>& placed) { return placed.Get() == &part; });
}

BuildingPart& PartRegistry::Place(const PartKind& kind, const Pose& pose, Vec3 scale, PartState state, bool isLoading) {
    BuildingPart* part = nullptr;
    (parent ? *parent : Scenes::Root()).AddChild(kind.name, [&](Node& node) {
        node.SetPose(pose);
        node.SetLocalScale(scale);
        part = &node.Add<BuildingPart>(kind);
        part->state = state;
        if (kind.build) kind.build(node);
    });
    // Listed before the event, so that a listener that goes through `Parts` already finds it.
    if (state == PartState::Placed) parts.emplace_back(part);
    (isLoading ? placingDuringLoad : placing)(*part);
    return *part;
}

void PartRegistry::Settle(BuildingPart& part) {
    part.state = PartState::Placed;
    // A part that is still listed is not added twice, which would save it twice.
    if (!IsRegistered(part)) parts.emplace_back(&part);
    placing(part);
}

void PartRegistry::Register(BuildingPart& part) {
    part.state = PartState::Placed;
    if (!IsRegistered(part)) parts.emplace_back(&part);
}

void PartRegistry::Unregister(BuildingPart& part) {
    std::erase_if(parts, [&](const Ref<BuildingPart>& placed) { return !placed || placed.Get() == &part; });
}

// Listeners are told first, while the part is still listed and its node still stands.
void PartRegistry::Destroy(BuildingPart& part) {
    destroying(part);
    Unregister(part);
    part.GetNode().Destroy();
}

}  // namespace forecourt
