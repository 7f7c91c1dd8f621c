/*
 * Remembers the base textures of its bodies at the first frame, then puts the rust texture in
 * their place on S and the remembered ones back on D; S wins if both are pressed in one frame.
 */
#include "game/devtools/RustCar.h"

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"

namespace forecourt {
namespace {

constexpr const char* baseColour = "_BaseColorMap";

}  // namespace

void RustCar::OnFirstFrame() {
    for (Item& item : items) {
        item.backUpTex.clear();
        if (!item.body) continue;
        // Kept in material order, because OnUpdate uses the position in backUpTex as the slot
        // number.
        for (const Material& material : item.body->Materials())
            item.backUpTex.push_back(material.GetTexture(baseColour));
    }
}

void RustCar::OnUpdate() {
    const bool rust = Input::WasPressed("<Keyboard>/s"), restore = Input::WasPressed("<Keyboard>/d");
    if (!rust && !restore) return;
    for (Item& item : items) {
        if (!item.body) continue;
        for (int slot = 0; slot < static_cast<int>(item.backUpTex.size()); ++slot)
            item.body->GetMaterial(slot).SetTexture(
                baseColour, rust ? rustTexture : item.backUpTex[static_cast<std::size_t>(slot)]);
    }
}

}  // namespace forecourt
