#include "kits/building/NavRebuilder.h"

#include <memory>

#include "engine/navigation/NavSurface.h"
#include "engine/system/Log.h"
#include "kits/building/LayoutSaver.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {

void NavRebuilder::OnWake() {
    BecomeInstance();
    Rebuild();
}

void NavRebuilder::OnEnable() {
    if (LayoutSaver* saver = LayoutSaver::Instance())
        Listen(saver->loaded, [this](int count, float) {
            if (count > 0) Rebuild();
        });
    if (PartRegistry* registry = PartRegistry::Instance()) {
        Listen(registry->placing, [this](BuildingPart& part) {
            if (part.state == PartState::Placed) Rebuild();
        });
        Listen(registry->destroying, [this](BuildingPart&) { Start(RebuildWhenGone()); });
    }
}

Routine NavRebuilder::RebuildWhenGone() {
    // A part is told of before it goes, while its solids still stand.
    co_await EndOfFrame{};
    Rebuild();
}

void NavRebuilder::Rebuild() {
    std::erase_if(surfaces, [](const Ref<NavSurface>& surface) { return !surface; });
    if (surfaces.empty()) {
        Log::Warning("The path rebuilder on {} has no walkable surfaces to rebuild", GetNode().Path());
        return;
    }
    // Each surface reports its own part of this rebuild; the last of them to do so ends it.
    auto waitingFor = std::make_shared<std::size_t>(surfaces.size());
    const Ref<NavRebuilder> self(this);
    for (const Ref<NavSurface>& surface : surfaces)
        surface->Rebuild([waitingFor, self] {
            if (--*waitingFor == 0 && self) self->rebuilt();
        });
}

}  // namespace forecourt
