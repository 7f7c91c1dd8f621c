/*
 * Draws the state of the driven car as dials, lamps and texts. `Init` for a car sets up what
 * depends on that car, then passes its controller to the second `Init`, which shows a first
 * reading and opens the panel. From then on `OnUpdate` takes a new `DashboardReading` each frame
 * and hands it to `Show`, which draws from that reading alone and never asks the controller.
 */
#include "game/cars/DrivePanel.h"

#include <cmath>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/input/Actions.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarCam.h"
#include "game/cars/CarManager.h"
#include "game/cars/VehicleDashboard.h"
#include "game/player/InputReader.h"

namespace forecourt {
namespace {

/// The dials sweep three quarters of a turn, from the lower left to the lower right.
constexpr float dialStart = -135, dialSweep = 270;

// A maximum of zero or less gives 0 instead of a division by it. A value of 250 out of 200 stops
// at 1, so no needle leaves its dial.
float Share(float value, float most) { return most > 0 ? std::clamp(value / most, 0.f, 1.f) : 0; }

void ShowDial(Picture& dial, Element& needle, float share) {
    dial.SetFill(share * dialSweep / 360);
    needle.rotation = dialStart + share * dialSweep;
}

}  // namespace

DashboardReading DashboardReading::Of(const VehicleController& controller, double seconds) {
    using enum VehicleController::IndicatorsOn;
    const auto mode = controller.indicatorsOn;
    // Lit for the first half of each blink period. With a `blinkSeconds` of .4, second 1.0 is .2
    // into its period and lit, second 1.3 is .5 in and dark. Both sides share this clock, so they
    // flash together.
    const bool isLitNow =
        controller.engineRunning && std::fmod(seconds, 2.0 * DrivePanel::blinkSeconds) < DrivePanel::blinkSeconds;
    return {
        .speed = std::abs(controller.Speed()),
        .maxSpeed = controller.maxSpeed,
        .rpm = controller.EngineRPM(),
        .maxRpm = controller.maxRPM,
        .gear = controller.CurrentGear(),
        .fuel = Share(controller.fuelTank, controller.fuelTankCapacity),
        .nos = controller.NosLeft(),
        .hasNos = controller.useNOS,
        .hasABS = controller.ABS,
        .hasESP = controller.ESP,
        .leftIndicator = isLitNow && (mode == Left || mode == All),
        .rightIndicator = isLitNow && (mode == Right || mode == All),
        .lowBeam = controller.lowBeamHeadLightsOn,
        .highBeam = controller.highBeamHeadLightsOn,
        .engineRunning = controller.engineRunning,
        .notUsable = controller.carIsNotUsable,
    };
}

std::string DashboardReading::GearName(int gear) { return gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear); }

DrivePanel::DrivePanel() {
    showCursor = false;
    inputType = InputType::Car;
    useGamePanel = true;
}

void DrivePanel::Init(Car& driven) {
    car = driven;
    // Away from the town the car is not left: the way back is the pause menu's.
    const CarManager* manager = CarManager::Instance();
    const bool canLeave = !manager || manager->gameMode == GameMode::Normal;
    for (const DriveKeyPrompt& prompt : prompts)
        if (prompt.action == "Car/ExitCar" && prompt.row) prompt.row->SetActive(canLeave);
    // Hidden for every car first, so that one without a dashboard does not keep the deck buttons
    // of the car before it.
    for (const Ref<Element>& deck : {upperFloorButton, lowerFloorButton})
        if (deck) deck->SetActive(false);
    if (VehicleDashboard* dashboard = driven.vehicleDashboard) {
        dashboard->upperFloorButton = upperFloorButton;
        dashboard->lowerFloorButton = lowerFloorButton;
        dashboard->Init(driven);
    }
    if (driven.vehicleController) Init(*driven.vehicleController);
}

void DrivePanel::Init(VehicleController& driven) {
    controller = driven;
    // Forgetting the camera and showing the background belong together: `FollowCamera` does
    // nothing while the camera is the one remembered, so with no camera at all the background
    // stays as it is set here.
    filmedBy = nullptr;
    if (carUIBg) carUIBg->SetActive(true);
    ShowKeys();
    // Drawn before opening, so that the panel does not appear with the last car's figures.
    Show(DashboardReading::Of(driven, Time::Now()));
    Open();
}

void DrivePanel::ControlFloor(bool isUpper) {
    VehicleDashboard* dashboard = car ? car->vehicleDashboard.Get() : nullptr;
    if (!dashboard) return;
    isUpper ? dashboard->UpperFloorControl() : dashboard->LowerFloorControl();
}

// Only `carNotUsable` may be left unset; the other elements are used without a check and must be
// there before the first reading.
void DrivePanel::Show(const DashboardReading& reading) {
    const float speedShare = Share(reading.speed, reading.maxSpeed);
    ShowDial(*speedDial, *speedNeedle, speedShare);
    ShowDial(*rpmDial, *rpmNeedle, Share(reading.rpm, reading.maxRpm));
    // Adding a half before the cut rounds to the nearest: 49.6 shows 50 and 49.4 shows 49. It
    // relies on the speed never being negative, which `Of` sees to.
    speedText->SetText(std::to_string(static_cast<int>(reading.speed + .5f)));
    gearText->SetText(DashboardReading::GearName(reading.gear));
    fuelBar->SetFill(reading.fuel);

    ABSImage->SetActive(reading.hasABS);
    ESPImage->SetActive(reading.hasESP);
    nosButton->SetActive(reading.hasNos);
    NosSlider->SetActive(reading.hasNos);
    nosBar->SetFill(reading.nos);

    // A lamp that is off stays in view, dimmed, whereas equipment the car lacks is hidden above.
    const auto light = [this](Element& lamp, bool on, Color colour) { lamp.SetColor(on ? colour : dimColor); };
    light(*leftIndicator, reading.leftIndicator, litColor);
    light(*rightIndicator, reading.rightIndicator, litColor);
    light(*lowBeam, reading.lowBeam, litColor);
    light(*highBeam, reading.highBeam, beamColor);
    light(*engineLight, reading.engineRunning, litColor);
    if (carNotUsable) carNotUsable->SetActive(reading.notUsable);
}

// The value stays on the controller until the next call, so each press needs its release.
void DrivePanel::HoldNos(bool held) {
    if (controller) controller->nos = held ? 1.f : 0.f;
}

void DrivePanel::ShowKeys() {
    // Keys rebound while the dashboard was away show at once.
    for (const DriveKeyPrompt& prompt : prompts)
        if (prompt.key) prompt.key->Refresh();
}

// Acts only when the camera changes. Having no camera counts as a view from outside.
void DrivePanel::FollowCamera() {
    const CarManager* manager = CarManager::Instance();
    CarCam* camera = manager ? manager->currentCam.Get() : nullptr;
    if (camera == filmedBy.Get()) return;
    filmedBy = camera;
    // From the driver's seat the car's own dials are in view, and the drawn ones would cover them.
    if (carUIBg) carUIBg->SetActive(!camera || camera->isOutCam);
}

void DrivePanel::OnUpdate() {
    FollowCamera();
    // Once the controller is gone, the last reading stays on the dials.
    if (controller) Show(DashboardReading::Of(*controller, Time::Now()));
}

}  // namespace forecourt
