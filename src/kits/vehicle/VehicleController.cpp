#include "kits/vehicle/VehicleController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "kits/vehicle/CarEngineSoundLibrary.h"
#include "kits/vehicle/VehicleLight.h"

namespace forecourt {
namespace {

constexpr float displaySeconds = .3f, engineStartSeconds = 1, indicatorSeconds = .5f;

void OpenAll(const std::vector<VehicleLight*>& lights, bool isBig) {
    for (VehicleLight* light : lights) light->Open(isBig);
}
void CloseAll(const std::vector<VehicleLight*>& lights) {
    for (VehicleLight* light : lights) light->Close();
}

}  // namespace

void VehicleController::Init() {
    for (auto* list : {&allLights, &headLights, &brakeLights, &reverseLights, &IndicatorLights, &InLights})
        list->clear();
    for (VehicleLight* each : GetNode().GetAllInChildren<VehicleLight>()) {
        VehicleLight& light = *each;
        allLights.push_back(&light);
        using Type = VehicleLight::LightType;
        switch (light.lightType) {
            case Type::HeadLight: headLights.push_back(&light); break;
            case Type::BrakeLight: brakeLights.push_back(&light); break;
            case Type::ReverseLight: reverseLights.push_back(&light); break;
            case Type::InLight: InLights.push_back(&light); break;
            case Type::IndicatorLeft:
            case Type::IndicatorRight: IndicatorLights.push_back(&light); break;
        }
        light.Init(*this);
    }
}

void VehicleController::UpdateController() {
    SetEnabled(true);
    After(displaySeconds, [this] {
        if (!isBought) SetEnabled(false);
    });
}

void VehicleController::OnBuy() {
    isBought = true;
    SetEnabled(true);
    for (VehicleLight* light : allLights) light->GetNode().SetActive(true);
}

void VehicleController::StartEngine() {
    if (carIsNotUsable || engineRunning || isStarting) return;
    Start(EngineStart());
}

Routine VehicleController::EngineStart() {
    isStarting = true;
    onEngineStart();
    if (engineSounds && engineSounds->EngineStart && hornSound) hornSound->PlayOneShot(engineSounds->EngineStart);
    co_await Seconds{engineStartSeconds};
    isStarting = false;
    engineRunning = true;
    fuelInput = 1;
    co_await Seconds{engineStartSeconds};
}

void VehicleController::KillEngine() {
    if (!engineRunning) return;
    fuelInput = 0;
    engineRunning = false;
    CloseAll(allLights);
}

void VehicleController::KillOrStartEngine() {
    if (engineRunning)
        KillEngine();
    else
        StartEngine();
}

void VehicleController::ExitStop() {
    throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 1, boostInput = 0;
}

void VehicleController::SetCarNotUsable(bool notUsable) { carIsNotUsable = NGear = notUsable; }

void VehicleController::Repair() { carIsNotUsable = NGear = false; }

bool VehicleController::LightsObey() const { return canControl && !externalController && engineRunning; }

void VehicleController::OnLowBeamHeadlights() { SwitchBeam(lowBeamHeadLightsOn, highBeamHeadLightsOn, false); }
void VehicleController::OnHighBeamHeadlights() { SwitchBeam(highBeamHeadLightsOn, lowBeamHeadLightsOn, true); }

void VehicleController::SwitchBeam(bool& beam, bool& otherBeam, bool isBig) {
    if (!LightsObey()) return;
    otherBeam = false;
    beam = !beam;
    if (!beam) {
        CloseAll(InLights);
        CloseAll(headLights);
        if (brake < .1f) CloseAll(brakeLights);
        return;
    }
    OpenAll(InLights, false);
    OpenAll(headLights, isBig);
    for (VehicleLight* light : brakeLights)
        if (!light->isOn) light->Open(false);
}

void VehicleController::InputBrake(float value) {
    brake = value;
    if (!engineRunning) return;
    if (isBrake && value == 0) {
        isBrake = false;
        if (lowBeamHeadLightsOn || highBeamHeadLightsOn)
            OpenAll(brakeLights, false);
        else
            CloseAll(brakeLights);
    } else if (!isBrake && value > 0) {
        isBrake = true;
        OpenAll(brakeLights, true);
    }
}

void VehicleController::OpenLowLightForTuning(bool on) {
    if (on)
        OpenAll(headLights, false);
    else
        CloseAll(headLights);
}

void VehicleController::OnIndicatorRight() { SwitchIndicators(IndicatorsOn::Right); }
void VehicleController::OnIndicatorLeft() { SwitchIndicators(IndicatorsOn::Left); }
void VehicleController::OnIndicatorHazard() { SwitchIndicators(IndicatorsOn::All); }

void VehicleController::SwitchIndicators(IndicatorsOn mode) {
    if (!LightsObey()) return;
    if (mode == IndicatorsOn::All && indicatorsOn != IndicatorsOn::All)
        for (VehicleLight* light : IndicatorLights) light->IndicatorCheck(IndicatorsOn::Off);
    indicatorsOn = indicatorsOn == mode ? IndicatorsOn::Off : mode;
    indicatorTimer = 0;
    for (VehicleLight* light : IndicatorLights) light->IndicatorCheck(indicatorsOn);
}

void VehicleController::BlinkIndicators(float seconds) {
    if (!engineRunning || indicatorsOn == IndicatorsOn::Off) return;
    indicatorTimer += seconds;
    if (indicatorTimer <= indicatorSeconds) return;
    indicatorTimer = 0;
    for (VehicleLight* light : IndicatorLights) light->IndicatorCheck(indicatorsOn);
}

void VehicleController::OnHorn() {
    if (hornSound && hornClip) hornSound->PlayOneShot(hornClip);
}

void VehicleController::OnGearShiftUp() { ShiftTo(gear + 1); }
void VehicleController::OnGearShiftDown() { ShiftTo(gear - 1); }

void VehicleController::ShiftTo(int newGear) {
    newGear = std::clamp(newGear, -1, gearCount);
    if (newGear == gear) return;
    gear = newGear;
    if (steerWheel) steerWheel->Gear();
    if (gear < 0)
        OpenAll(reverseLights, false);
    else
        CloseAll(reverseLights);
}

void VehicleController::SetSuspension(float front, float rear) {
    frontSuspensionDistance = front;
    rearSuspensionDistance = rear;
}

float VehicleController::Speed() const { return 0; }
float VehicleController::EngineRPM() const { return engineRunning ? lowRPM : 0; }
int VehicleController::CurrentGear() const { return gear; }
float VehicleController::NosLeft() const { return 1; }
bool VehicleController::IsSkidding() const { return false; }

void VehicleController::OnUpdate() { BlinkIndicators(Time::Delta()); }

}  // namespace forecourt
