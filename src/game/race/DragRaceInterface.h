#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/cars/DrivePanel.h"
#include "game/core/NameContainer.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Car;
class DragRaceManager;
class Element;
class Label;
class Picture;
class VehicleController;

/// One value of the race's screen, in the text on or under its node.
class TextPartBase : public Behaviour {
public:
    Ref<Label> partText;

    void SetText(std::string value);
    void SetZeroText() { SetText("0"); }
    void Show(bool on);

private:
    void OnWake() override;
};

// Each names the value that it shows.

class StartEnginePart final : public TextPartBase {};
class MoveRaceLinePart final : public TextPartBase {};
class SlowDownPart final : public TextPartBase {};
/// The start timer while rolling up.
class RaceTimerPart final : public TextPartBase {};
/// The race clock.
class RaceTimePart final : public TextPartBase {};
class AISpeedResultPart final : public TextPartBase {};
class PlayerSpeedResultPart final : public TextPartBase {};
class AITimeResultPart final : public TextPartBase {};
class PlayerTimeResultPart final : public TextPartBase {};
class PlayerTimePenalResultPart final : public TextPartBase {};
/// A rival has no jump start to pay for: nothing writes it.
class AITimePenalResultPart final : public TextPartBase {};
/// The stake.
class BetResultPart : public TextPartBase {};
/// What was won or lost.
class TotalBetResultPart final : public BetResultPart {};
class TotalBetLabelPart final : public TextPartBase {};
/// Won or lost.
class RaceResultPart final : public TextPartBase {};
class PlayerNamePart final : public TextPartBase {};
class AINamePart final : public TextPartBase {};

/// A car's time and speed at the finish, following it until it crosses.
class DragRaceResultCanvasBase : public Behaviour {
public:
    Ref<Label> raceTimeText, carSpeedText;

    void UpdateTexts(const std::string& totalRaceTime, int carSpeed);
};
class PlayerResultCanvas final : public DragRaceResultCanvasBase {};
class AIResultCanvas final : public DragRaceResultCanvasBase {};

/// The three start lights, on the screen and on the tree at the line.
class PendingPanel final : public Behaviour {
public:
    std::array<Ref<Node>, 3> trafficLights, treeLights;

    void SetTrafficLights(bool firstAmber, bool secondAmber, bool green);
};

/// The result view: it hides the dashboard, asks for a rating after the first race only, and keeps the banner away.
class EndPanel final : public Behaviour {
public:
    Ref<Node> vehicleUI;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// How much of the strip one car has covered.
class DistanceSlider final : public Behaviour {
public:
    Ref<DragRaceManager> dragRaceManager;
    Ref<Picture> slider;
    float maxValue = 1, value = 0;

    void UpdateDistanceSlider(float covered);

private:
    void OnFirstFrame() override;
};

class DragRaceDistancePanel final : public Behaviour {
public:
    Ref<DistanceSlider> playerDistanceSlider, aiDistanceSlider;

    void SetSlidersActive(bool on);

private:
    void OnFirstFrame() override { SetSlidersActive(false); }
};

/// The driver's name over a car, which does not turn with it.
class DragRaceCarCanvas final : public Behaviour {
public:
    Ref<Label> driverNameText;
    NameContainer& nameContainer = NameContainer::Profile();

    void UpdateAINameText();
    void UpdatePlayerNameText();
    void SetCarParent(Node& car);
    void LookAtText();
    void DisableText();

private:
    void OnLateUpdate() override { LookAtText(); }
};

/// How well an upshift was timed, for a second.
class DragRaceShiftUI final : public Behaviour {
public:
    static constexpr float showSeconds = 1;

    /// Late, good, best.
    std::array<Ref<Node>, 3> shiftingTexts;

    /// At an upshift, in thousands of revolutions a minute.
    void ControlShiftingUI(float maxEngineRpm, float currentEngineRpm);
    void EnableShifting(bool late, bool good, bool best);

private:
    Routine Showing(bool late, bool good, bool best);
};

/// Which keys or buttons start the engine, shift, back up and fire the nitrous, for the device in use.
class DragRaceHelperSlots final : public Behaviour {
public:
    /// What shows them.
    Ref<Node> hints;
    std::vector<DriveKeyPrompt> prompts;

    void SetActiveHelpers(bool on);
};

class DragRaceManagerPanel;
class StartEnginePanel;

/// Every part of the race's screen that the states reach.
class CanvasSettings final : public Behaviour {
public:
    /// The templates of the name labels over the cars.
    std::string playerCanvasTemplate, aiCanvasTemplate;
    Ref<DragRaceDistancePanel> dragRaceDistancePanel;
    Ref<DragRaceHelperSlots> helperSlots;
    Ref<AISpeedResultPart> aiSpeedResultPart;
    Ref<AITimeResultPart> aiTimeResultPart;
    Ref<PlayerTimeResultPart> playerTimeResultPart;
    Ref<PlayerSpeedResultPart> playerSpeedResultPart;
    Ref<PlayerTimePenalResultPart> playerTimePenalResultPart;
    Ref<TotalBetResultPart> totalBetResultPart;
    /// The warning whose text shows the elimination count-down.
    Ref<Node> returnToRace;
    Ref<Label> returnToRaceText;
    Ref<RaceTimerPart> raceTimerPart;
    Ref<MoveRaceLinePart> moveRaceLinePart;
    Ref<SlowDownPart> slowDownPart;
    Ref<StartEnginePart> startEnginePart;
    Ref<RaceTimePart> raceTimePart;
    Ref<BetResultPart> betResultPart;
    Ref<RaceResultPart> raceResultPart;
    Ref<TotalBetLabelPart> totalBetLabelPart;
    Ref<PlayerNamePart> playerNamePart;
    Ref<AINamePart> aiNamePart;
    Ref<DragRaceManagerPanel> panel;
    Ref<PlayerResultCanvas> playerResultCanvas;
    Ref<AIResultCanvas> aiResultCanvas;
    Ref<Label> aiSpeedText, aiCarGearText;
    /// The formats of the start timer and of the elimination count-down, in the current language.
    std::string raceTimeLocalizedText, eliminateTimeLocalizedText;

    void InitDragRaceResultCanvas(PlayerResultCanvas* player, AIResultCanvas* ai);
};

/// The race's one screen: its views come and go as the race goes on.
class DragRaceManagerPanel final : public UI_PanelBase {
public:
    DragRaceManagerPanel();

    Ref<Node> loadingPanel, mainPanel, controlsPanel;
    Ref<PendingPanel> pendingPanel;
    Ref<Node> startEnginePanel;
    /// The start-engine view's button, which is there only while the player's engine is off.
    Ref<Node> startEngineButton;
    /// The race view, with the clock and the shift grade.
    Ref<Node> racePanel;
    Ref<DragRaceShiftUI> dragRaceShiftUI;
    Ref<EndPanel> endPanel;
    Ref<Node> prepareRacePanel, returnRacePanel;
    /// The driving dashboard.
    Ref<DrivePanel> drivePanel;
    Ref<CanvasSettings> canvasSettings;
    Ref<DragRaceManager> manager;
    /// The on-screen car controls.
    Ref<Node> carMobileInputs;
    /// The two race videos, and the line that tells what they gave.
    Ref<Element> watchVideo2x, watchVideo10k;
    Ref<Label> doubleRewardText;

    void Init(DragRaceManager& manager);
    void StartWaitAnim();
    void EndWaitAnim(Car& car);
    void OpenStartEngine(bool on);
    void OpenPrepareRacePanel(bool on);
    void OpenPendingPanel(bool on);
    void OpenRacePanel(bool on);
    void OpenReturnRacePanel(bool on);
    void OpenMainPanel(bool on);
    void OpenEndPanel(bool on);
    void StartEngine();
    void ClosePendingPanel() { OpenPendingPanel(false); }
    void StartRace() { OpenRacePanel(true); }
    void EndRace();
    void Back() override {}
    void Close() override {}

private:
    void OnLateUpdate() override;
};

}  // namespace forecourt
