#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"

namespace forecourt {

class Light;
struct Material;

/// Changes the picture of the mesh on its node every few seconds, with a flicker of scan lines.
class Billboard final : public Behaviour {
public:
    struct AdvertList {
        TexturePtr Advert;
        Color LightColor;
    };

    std::vector<AdvertList> Adverts;
    /// Optional.
    Ref<Light> MainLight;
    float MinimumAdvertTime = 5, MaximumAdvertTime = 10;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    Routine Cycle();
    Material& Picture() const;

    /// The scan lines of a picture at rest.
    float Scans = 0;
    RandomStream random{Random().Next()};
};

}  // namespace forecourt
