/*
 * Switches the listed materials between their night glow and black.
 */
#include "game/town/NightLightManager.h"

#include "engine/render/MeshRenderer.h"

namespace forecourt {

void MaterialObj::SetGlowing(bool on) const {
    constexpr Color dark{0, 0, 0, 1};
    if (!renderer) return;
    // The weight multiplies the alpha too: .5 at the default weight of 5 becomes 2.5.
    renderer->GetMaterial(matID).emission =
        on ? nightColor.Shaded(nightWeight).WithAlpha(nightColor.a * nightWeight) : dark;
}

void NightLightManager::EnableEmission(bool enabled) {
    for (const MaterialObj& material : materials) material.SetGlowing(enabled);
}

}  // namespace forecourt
