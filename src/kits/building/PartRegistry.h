#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Single.h"
#include "kits/building/BuildingPart.h"

namespace forecourt {

/// Every kind of part a building can have, and every part that stands. Parts are made, set down and taken away
/// only through it, so that whoever pays, saves or bakes paths hears of each one.
class PartRegistry final : public Behaviour, public Single<PartRegistry> {
public:
    /// In the order the shop and the picker show them.
    std::vector<PartKind> kinds;
    /// What new parts are put under.
    Ref<Node> parent;

    /// Raised for a part the player set down, and for a preview as it is made (its `state` tells them apart).
    Event<BuildingPart&> placing;
    /// Raised for each part a layout load sets down.
    Event<BuildingPart&> placingDuringLoad;
    /// Raised before a part goes, placed or preview.
    Event<BuildingPart&> destroying;

    const PartKind* FindKind(std::string_view identifier) const;
    /// Placed parts, in the order they came.
    const std::vector<Ref<BuildingPart>>& Parts();
    /// Whether it is counted among the placed parts.
    bool IsRegistered(const BuildingPart& part) const;

    /// Builds a part of that kind under `parent` at a pose of the world, in the given state, and raises `placing` or
    /// `placingDuringLoad`.
    BuildingPart& Place(const PartKind& kind, const Pose& pose, Vec3 scale = Vec3(1),
                        PartState state = PartState::Placed, bool isLoading = false);
    /// Turns a preview into a placed part where it stands, and raises `placing`.
    void Settle(BuildingPart& part);

    /// Counts a part that was not made here, such as one of the scene's own, as placed.
    void Register(BuildingPart& part);
    /// Forgets it without destroying it.
    void Unregister(BuildingPart& part);
    /// Raises `destroying`, forgets the part and destroys its node.
    void Destroy(BuildingPart& part);

private:
    void OnWake() override { BecomeInstance(); }

    std::vector<Ref<BuildingPart>> parts;
};

}  // namespace forecourt
