#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

class AudioSource;
class Light;
class MeshRenderer;

/// One light of a car, dim or bright, that may also make a part of the body glow.
class VehicleLight final : public Behaviour {
public:
    enum class LightType { HeadLight, BrakeLight, ReverseLight, IndicatorLeft, IndicatorRight, InLight };

    Ref<VehicleController> carController;
    bool isOn = false;
    LightType lightType = LightType::HeadLight;
    /// For an indicator: the side it sits on.
    VehicleController::IndicatorsOn myIndicator = VehicleController::IndicatorsOn::Left;
    Ref<Light> _light;
    /// How strongly the glowing material shines, dim and bright.
    float lowMultiplier = 5, highMultiplier = 10;
    /// The light's intensity, dim and bright.
    float lowLight = 50000, highLight = 1000000;
    Ref<AudioSource> indicatorSound;
    bool useEmission = false;
    /// The renderers that carry the glowing material, and its index on each.
    std::vector<Ref<MeshRenderer>> renderers;
    int emissionColorID = 0;

    void Init(VehicleController& controller);
    void Open(bool isBig);
    void Close();
    void UpdateLight(Color color);
    void IndicatorCheck(VehicleController::IndicatorsOn mode);

private:
    void Glow(Color color);
};

}  // namespace forecourt
