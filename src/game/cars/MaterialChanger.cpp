/*
 * Writes one float into every material slot of the renderers gathered when it was enabled, and
 * repeats this each frame.
 */
#include "game/cars/MaterialChanger.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace forecourt {

void MaterialChanger::OnEnable() {
    // The list is rebuilt on each enable; a renderer added below the node later is not touched
    // until the next one.
    _renderers.clear();
    for (MeshRenderer* renderer : GetNode().GetAllInChildren<MeshRenderer>()) _renderers.emplace_back(renderer);
}

void MaterialChanger::OnUpdate() {
    // A renderer moved away from under it since is left alone.
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (!renderer || !renderer->GetNode().IsWithin(GetNode())) continue;
        // At least one slot is written, so a renderer whose material list is empty still has slot
        // 0 set.
        const int slots = std::max<int>(1, static_cast<int>(renderer->Materials().size()));
        for (int slot = 0; slot < slots; ++slot) renderer->GetMaterial(slot).SetFloat(_changeMaterialSetting, _value);
    }
}

}  // namespace forecourt
