#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Color.h"
#include "game/ui/InputDisplayer.h"
#include "game/ui/UI_PanelBase.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

class Car;
class CarCam;
class Element;
class Label;
class Picture;

/// What the dashboard shows of a car at one moment.
struct DashboardReading {
    /// km/h
    float speed = 0, maxSpeed = 250;
    float rpm = 0, maxRpm = 7000;
    /// -1 reverse, 0 neutral, 1 and up.
    int gear = 1;
    /// 0 to 1.
    float fuel = 1, nos = 1;
    bool hasNos = false, hasABS = false, hasESP = false;
    /// Whether the arrow is lit at this moment of its blinking.
    bool leftIndicator = false, rightIndicator = false;
    bool lowBeam = false, highBeam = false;
    bool engineRunning = false, notUsable = false;

    /// The car's controller, with the indicators blinking on `seconds`.
    static DashboardReading Of(const VehicleController& controller, double seconds);
    /// "R", "N" or the gear's number.
    static std::string GearName(int gear);
};

/// A key prompt of the dashboard: the key of an input action for the device in use.
struct DriveKeyPrompt {
    std::string action;
    Ref<InputKeyDisplayer> key;
    /// The key with what it does.
    Ref<Node> row;
};

/// The dashboard while the player drives: speed, engine speed, gear, fuel, the driving aids, the lights and the car's
/// keys. Escape opens the pause menu and leaving the car hands back to the game, so it closes neither itself.
class DrivePanel final : public UI_PanelBase {
public:
    static constexpr float blinkSeconds = .5f;

    DrivePanel();

    Ref<Car> car;
    /// What the dashboard reads.
    Ref<VehicleController> controller;
    /// Told while the car will not start.
    Ref<Node> carNotUsable;
    /// The dashboard's ground, and the aids and nitrous that only some cars have.
    Ref<Node> carUIBg, ABSImage, ESPImage, nosButton, NosSlider;
    Ref<Label> speedText, gearText;
    /// Dials filled over three quarters of a turn, their needles, and bars.
    Ref<Picture> speedDial, rpmDial, fuelBar, nosBar;
    Ref<Element> speedNeedle, rpmNeedle;
    /// Tell-tales, lit or dim.
    Ref<Element> leftIndicator, rightIndicator, lowBeam, highBeam, engineLight;
    /// The carrier truck's buttons that let each deck's ramp down and raise it, which its dashboard shows.
    Ref<Element> upperFloorButton, lowerFloorButton;
    Color litColor, dimColor, beamColor;
    std::vector<DriveKeyPrompt> prompts;

    void Init(Car& car);
    /// Reads that controller from now on.
    void Init(VehicleController& controller);
    void Show(const DashboardReading& reading);
    /// The nitrous button held down or let go.
    void HoldNos(bool held);
    /// A deck button of the driven truck pressed.
    void ControlFloor(bool isUpper);
    void Close() override {}
    void Back() override {}

private:
    void OnUpdate() override;
    /// The keys of the device last used, when it has changed since they were shown.
    void ShowKeys();
    void FollowCamera();

    Ref<CarCam> filmedBy;
};

}  // namespace forecourt
