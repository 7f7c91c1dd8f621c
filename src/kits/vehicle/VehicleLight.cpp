/*
 * Switches a car's lamps between dark, dim and bright, keeping the glow of the body and the
 * ticking of the indicators in step. Init comes first: it finds the light on the node, the side an
 * indicator sits on and the one audio source that the car's indicators share. After that Open and
 * Close set light, sound and glow together, and IndicatorCheck calls one or the other to blink.
 */
#include "kits/vehicle/VehicleLight.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace forecourt {
namespace {

/// The light's intensity is given as the makers of lamps give it; a `Light` of 1 is about the sun's.
constexpr float intensityPerUnit = 1 / 250'000.f;
constexpr Color dark{0, 0, 0, 1};
constexpr std::string_view indicatorSoundName = "Indicator Sound AudioSource";

/// The relay that every indicator of the car ticks on: one under the controller, found or made.
AudioSource& IndicatorSound(VehicleController& controller) {
    Node& car = controller.GetNode();
    // The first indicator to get here makes the source and later ones find it by name, so the
    // controller's clip must be set before.
    if (Node* found = car.Find(indicatorSoundName))
        if (AudioSource* source = found->Get<AudioSource>()) return *source;
    return car.AddChild(std::string(indicatorSoundName))
        .Add<AudioSource>(Sound{.clip = controller.indicatorClip,
                                .spatialBlend = 1,
                                .minDistance = 1,
                                .maxDistance = 3,
                                .group = audioGroup::vehicles});
}

}  // namespace

void VehicleLight::Init(VehicleController& controller) {
    carController = controller;
    _light = GetNode().Get<Light>();
    // A lamp begins dark, so that the first blink of an indicator lights it.
    if (_light && !isOn) _light->SetEnabled(false);
    if (lightType == LightType::IndicatorLeft || lightType == LightType::IndicatorRight) {
        const Vec3 local = controller.GetNode().ToLocal(GetNode().Position());
        // A lamp exactly on the centre line, x = 0, counts as left.
        myIndicator = local.x > 0 ? VehicleController::IndicatorsOn::Right : VehicleController::IndicatorsOn::Left;
        if (!indicatorSound) indicatorSound = IndicatorSound(controller);
    }
}

void VehicleLight::Open(bool isBig) {
    isOn = true;
    if (_light) {
        _light->SetEnabled(true);
        // With the default values dim gives 50,000 / 250,000 = 0.2, and bright gives 4.
        _light->intensity = (isBig ? highLight : lowLight) * intensityPerUnit;
    }
    if (indicatorSound && !indicatorSound->IsPlaying()) indicatorSound->Play();
    if (useEmission && _light) Glow(_light->color * (isBig ? highMultiplier : lowMultiplier));
}

void VehicleLight::Close() {
    isOn = false;
    if (_light) _light->SetEnabled(false);
    if (indicatorSound && indicatorSound->IsPlaying()) indicatorSound->Stop();
    if (useEmission) Glow(dark);
}

void VehicleLight::UpdateLight(Color color) {
    if (!_light) return;
    _light->color = color;
    if (useEmission) Glow(_light->IsEnabled() ? color * lowMultiplier : dark);
}

void VehicleLight::IndicatorCheck(VehicleController::IndicatorsOn mode) {
    using enum VehicleController::IndicatorsOn;
    const bool isLit = _light ? _light->IsEnabled() : isOn;
    // Repeated calls with the same mode toggle a matching lamp, lit to dark and back, which is the
    // blink. Off matches neither side, so it puts the lamp out.
    if ((mode != All && mode != myIndicator) || isLit)
        Close();
    else
        Open(false);
}

void VehicleLight::Glow(Color color) {
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer) renderer->GetMaterial(emissionColorID).emission = Color{color.r, color.g, color.b, 1};
}

}  // namespace forecourt
