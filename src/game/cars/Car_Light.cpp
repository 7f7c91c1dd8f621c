#include "game/cars/Car_Light.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace forecourt {

void Car_Light::OnWake() {
    if (!light) light = GetNode().Get<Light>();
}

void Car_Light::OnUpdate() {
    if (!light) return;
    // A light switched off with its node is as dark as one switched off itself.
    const bool isOn = light->IsLive();
    if (isOn == setup) return;
    setup = isOn;
    if (!renderer) return;
    const Color glow = isOn ? light->color * multiplier : Color{0, 0, 0, 1};
    renderer->GetMaterial(emissionColorID).emission = Color{glow.r, glow.g, glow.b, 1};
}

}  // namespace forecourt
