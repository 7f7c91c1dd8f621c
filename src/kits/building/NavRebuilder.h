#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Single.h"

namespace forecourt {

class BuildingPart;
class NavSurface;

/// Bakes the walkable surfaces of a building again after each change to it: a part set down or taken away, or a
/// layout loaded. Paths know of the change when `rebuilt` is raised.
class NavRebuilder final : public Behaviour, public Single<NavRebuilder> {
public:
    std::vector<Ref<NavSurface>> surfaces;

    /// Raised once for each rebuild, when its last surface is done.
    Event<> rebuilt;

    void Rebuild();

private:
    void OnWake() override;
    void OnEnable() override;
    Routine RebuildWhenGone();
};

}  // namespace forecourt
