#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "kits/vehicle/VehicleLight.h"

namespace forecourt {

class MeshRenderer;

/// Where one kind of lamp glows on a car's body.
class CarLightObj {
public:
    VehicleLight::LightType id = VehicleLight::LightType::HeadLight;
    std::vector<Ref<MeshRenderer>> rendererLods;
    /// The glowing material's slot.
    int matID = 0;
};

}  // namespace forecourt
