#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class MeshRenderer;

/// A material that gives off light at night.
struct MaterialObj {
    Ref<MeshRenderer> renderer;
    int matID = 0;
    float nightWeight = 5;
    Color nightColor;

    void SetGlowing(bool on) const;
};

/// The town's glowing materials. Lamps and windows of the scenery follow the sky instead.
class NightLightManager final : public Behaviour, public Single<NightLightManager> {
public:
    std::vector<MaterialObj> materials;

    void EnableEmission(bool enabled);

private:
    void OnWake() override { BecomeInstance(); }
};

}  // namespace forecourt
