#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Light;
class MeshRenderer;

/// Makes a lamp's glass glow while its light is on, whoever switches the light.
class Car_Light final : public Behaviour {
public:
    /// The light of its own node unless set.
    Ref<Light> light;
    /// Whether the glass was last made to glow.
    bool setup = false;
    Ref<MeshRenderer> renderer;
    /// The glass's material slot on the renderer.
    int emissionColorID = 0;
    float multiplier = 5;

private:
    void OnWake() override;
    void OnUpdate() override;
};

}  // namespace forecourt
