/*
 * Takes a race from the creation of both cars to the green light, through four states: set-up,
 * waiting for the engine, rolling up to the line, and the lights. Each state's OnEnter starts a
 * routine on the manager, and that routine moves the manager to the next state when its steps are
 * done. The last two states also have an OnTick that feeds the pedals and measures raceControl.
 * Routines and ticks meet in the shared race data, where the ticks update the timers and flags
 * that RaceStartCondition reads. Rolling up can also lead straight to End, when the player stays
 * too far forward for too long.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "game/cars/Car.h"
#include "game/cars/CarInputController.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/Car_Driver.h"
#include "game/core/EventManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/Statistics.h"
#include "game/player/InputReader.h"
#include "game/race/DragRaceInterface.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/race/DragRaceSceneObjects.h"
#include "game/race/DragRaceStates.h"
#include "kits/localization/Format.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

using enum StateID::DragRaceStateID;

DragRaceState::DragRaceState(DragRaceManager& manager) : manager(manager), data(manager.dragRaceGameData) {}

namespace {

DragRaceManagerPanel* PanelOf(const DragRaceGameData& data) {
    return data.canvasSettings ? data.canvasSettings->panel.Get() : nullptr;
}

void ShowPart(TextPartBase* part, bool on) {
    if (part) part->Show(on);
}

void FeedPedals(const DragRaceGameData& data) {
    Car* car = data.dragRaceCarData.myCar;
    if (!car) return;
    const InputReader::CarInput& input = data.dragRaceInput.input->carInput;
    car->CarInput().InputGas(input.gas);
    car->CarInput().InputBrake(input.brake);
}

/// The race's part of the scene around the car: the label over it is put this high, in heights of its body.
float BodyHeight(const Car& car) {
    const Collider* body = car.GetNode().GetInChildren<Collider>();
    // A car without a collider counts as 1.4 high, so its label still gets a height.
    return body ? body->WorldBounds().Size().y : 1.4f;
}

}  // namespace

// Set-up

void DragRaceSetupState::OnEnter() { manager.Start(SetupRace()); }

Car* DragRaceSetupState::CreateCar(const CarData& record, const Node& pose) {
    const Vec3 ahead = pose.ToWorld({0, 0, spawnAhead});
    return CarTemplates::Create(record, ahead, pose.EulerAngles());
}

Routine DragRaceSetupState::SetupRace() {
    SettingsData& settings = data.settingsData;
    DragRaceCarData& cars = data.dragRaceCarData;
    VehicleOptions& options = PerRun<VehicleOptions>();
    // The player's choice is stored before automatic gears are switched off; the other way round,
    // false would be stored every time.
    if (settings.dragRaceGearController) settings.dragRaceGearController->gearValue = options.automaticGear;
    options.automaticGear = false;

    DragRaceSceneData* record = DragRaceSceneData::Find();
    manager.sceneData = record;
    if (!record || !settings.myStartPos || !settings.aiStartPos) {
        Log::Error("A race needs the record that the town makes, and both start poses");
        // Leaving here reaches neither WaitEngine nor CloseLoadingPanel, so the race stays in
        // set-up.
        co_return;
    }
    cars.myData = record->myData;
    cars.aiData = record->aiData;
    Car* mine = CreateCar(cars.myData, *settings.myStartPos);
    Car* rival = CreateCar(cars.aiData, *settings.aiStartPos);
    if (!mine || !rival) co_return;
    cars.myCar = mine;
    cars.aiCar = rival;
    if (auto* body = rival->GetNode().Get<RigidBody>()) body->SetInterpolated(false);

    if (settings.carParent && settings.racePoint) {
        settings.carParent->SetParent(*settings.racePoint);
        mine->GetNode().SetParent(*settings.carParent);
        rival->GetNode().SetParent(*settings.carParent);
    }

    if (CanvasSettings* canvas = data.canvasSettings) {
        const auto label = [](const std::string& address, Car& car) -> DragRaceCarCanvas* {
            Node& node = car.GetNode();
            Node* made = Templates::Instantiate(
                address, node, {node.Position() + Vec3(0, labelHeight * BodyHeight(car), 0), Quat(1, 0, 0, 0)});
            return made ? made->GetInChildren<DragRaceCarCanvas>() : nullptr;
        };
        if (DragRaceCarCanvas* player = label(canvas->playerCanvasTemplate, *mine)) {
            player->UpdatePlayerNameText();
            player->GetNode().SetActive(false);
            manager.playerCanvas = player;
        }
        if (DragRaceCarCanvas* ai = label(canvas->aiCanvasTemplate, *rival)) {
            ai->UpdateAINameText();
            ai->LookAtText();
            manager.aiCanvas = ai;
        }
    }

    mine->GetCarSetupController().SetupDragRace(cars.myData);
    rival->GetCarSetupController().SetupDragRace(cars.aiData);
    // Stored before SetRandomAIPowerValue, which returns without a roll while either controller is
    // unset.
    cars.myController = mine->vehicleController;
    cars.aiController = rival->vehicleController;
    for (VehicleController* controller : {cars.myController.Get(), cars.aiController.Get()})
        if (controller) controller->useDamage = false;
    SetRandomAIPowerValue();
    EnableCarDriver(*mine);
    EnableCarDriver(*rival);

    // The loading panel is closed only after this wait and the state change, so set-up stays
    // behind it.
    co_await Seconds{setupSeconds};
    manager.SetDragRaceState(WaitEngine);
    SceneLoader::CloseLoadingPanel();
}

void DragRaceSetupState::SetRandomAIPowerValue() {
    const DragRaceCarData& cars = data.dragRaceCarData;
    if (!cars.myController || !cars.aiController) return;
    data.opponentData.aiPower =
        RollRivalPower(cars.myController->maxSpeed, cars.aiController->maxSpeed, data.opponentData.aiPowerVector,
                       data.generalData.minimumDifficultyPercentage);
}

void DragRaceSetupState::EnableCarDriver(Car& car) {
    if (car.carSettings && car.carSettings->driver) car.carSettings->driver->GetNode().SetActive(true);
}

// The engine

DragRaceWaitEngineState::DragRaceWaitEngineState(DragRaceManager& manager, Node* selectedStartCamera)
    : DragRaceState(manager), selectedStartCamera(selectedStartCamera) {}

void DragRaceWaitEngineState::OnEnter() { manager.Start(WaitEngineStart()); }

// Without a camera or a rig the result is 0, which makes the intro wait in WaitEngineStart drop
// out.
float DragRaceWaitEngineState::FindAnimationDuration() const {
    const Animator* rig = selectedStartCamera ? selectedStartCamera->GetInChildren<Animator>() : nullptr;
    return rig ? rig->LongestClipSeconds() : 0;
}

// Must run before UpdateTorques, so that the settings keep the engines' own figures rather than
// the raised ones.
void DragRaceWaitEngineState::SaveTorques() {
    SettingsData& settings = data.settingsData;
    const DragRaceCarData& cars = data.dragRaceCarData;
    if (cars.myController) settings.myInitialTorque = cars.myController->maxEngineTorque;
    if (cars.aiController) settings.aiInitialTorque = cars.aiController->maxEngineTorque;
}

void DragRaceWaitEngineState::UpdateTorques() {
    const DragRaceCarData& cars = data.dragRaceCarData;
    // Adds to what is there, so a second call would raise it again: with 50 extra, 400 becomes
    // 450, then 500.
    for (VehicleController* controller : {cars.myController.Get(), cars.aiController.Get()})
        if (controller) controller->maxEngineTorque += data.generalData.additionalTorque;
}

Routine DragRaceWaitEngineState::WaitEngineStart() {
    const DragRaceCarData& cars = data.dragRaceCarData;
    if (VehicleController* rival = cars.aiController) {
        // NGear stays set while the rival's engine runs and is cleared by StartRace at the green
        // light.
        rival->NGear = true;
        rival->StartEngine();
    }
    DragRaceManagerPanel* panel = PanelOf(data);
    if (panel) panel->StartWaitAnim();
    if (data.settingsData.dollyCam) data.settingsData.dollyCam->SetActive(true);
    // The wait ends a second before the longest clip does: a 5 second clip gives 4, and a clip of
    // 1 second or less gives no wait at all.
    if (const float intro = FindAnimationDuration() - 1; intro > 0) co_await Seconds{intro};

    CanvasSettings* canvas = data.canvasSettings;
    if (canvas && canvas->helperSlots) canvas->helperSlots->SetActiveHelpers(true);
    if (panel && cars.myCar) panel->EndWaitAnim(*cars.myCar);
    // The loop after this checks once a frame and has no time limit, so the race waits until the
    // player's engine runs.
    if (canvas) ShowPart(canvas->startEnginePart, true);
    while (!cars.myController || !cars.myController->engineRunning) co_await EndOfFrame{};
    if (canvas && canvas->helperSlots) canvas->helperSlots->SetActiveHelpers(true);
    co_await Seconds{engineSeconds};

    SaveTorques();
    UpdateTorques();
    manager.SetDragRaceState(Prepare);
}

// Rolling up to the line

void DragRacePrepareState::OnEnter() { manager.Start(PrepareRace()); }

void DragRacePrepareState::OnExit() { Log::Info("Both cars are at the line"); }

Routine DragRacePrepareState::PrepareRace() {
    CanvasSettings* canvas = data.canvasSettings;
    DragRaceManagerPanel* panel = PanelOf(data);
    if (canvas) ShowPart(canvas->startEnginePart, false);
    if (panel) panel->OpenPrepareRacePanel(true);
    if (canvas) ShowPart(canvas->moveRaceLinePart, true);
    if (data.settingsData.dragRaceCamera) data.settingsData.dragRaceCamera->SetStartCam();
    // OnTick runs alongside and updates the flags and timers that this condition reads; the
    // routine itself changes none of them.
    co_await Until{[this] { return RaceStartCondition(); }};
    if (panel) {
        panel->OpenStartEngine(false);
        panel->OpenPendingPanel(true);
    }
    manager.SetDragRaceState(Pending);
}

bool DragRacePrepareState::IsAIArrived() const { return data.opponentData.isAIArrived; }
bool DragRacePrepareState::IsPlayerHasEliminateRisk() const { return data.generalData.hasEliminateRisk; }
// Either is enough: an unbroken wait near the line, or the general timer running out wherever the
// car is. RaceStartCondition still holds the race back while there is a risk of elimination.
bool DragRacePrepareState::AmIReadyForRace() const {
    return myRaceLineWaitTime >= data.generalData.raceLineWaitTime || data.generalData.generalTimer <= 0;
}
bool DragRacePrepareState::RaceStartCondition() const {
    return IsAIArrived() && AmIReadyForRace() && !IsPlayerHasEliminateRisk();
}

void DragRacePrepareState::OnTick() {
    const float seconds = Time::Delta();
    SettingsData& settings = data.settingsData;
    GeneralData& general = data.generalData;
    CanvasSettings* canvas = data.canvasSettings;

    settings.raceControl = data.CalculateRaceControl();
    // hasEliminateRisk still has its value from the previous tick here, as it is updated further
    // down. Leaving the zone for a single tick puts the wait back to 0, so only time spent in it
    // without a break counts.
    if (settings.raceControl < slowDownZone && !general.hasEliminateRisk) {
        if (canvas) ShowPart(canvas->moveRaceLinePart, false);
        if (canvas) ShowPart(canvas->slowDownPart, true);
        myRaceLineWaitTime += seconds;
    } else {
        if (canvas) ShowPart(canvas->slowDownPart, false);
        myRaceLineWaitTime = 0;
    }

    if (Car* rival = data.dragRaceCarData.aiCar)
        PlayInitialCarAnimations(*rival, rivalRollSpeed, rivalRollReach, rivalWheelDegrees);

    // The timer may dip below 0 for one tick and is set to 0 on the next: 0.01 less 0.016 is
    // -0.006. The text shows 0 for that tick, and the cast drops fractions, so 4.9 reads 4.
    general.generalTimer = general.generalTimer <= 0 ? 0 : general.generalTimer - seconds;
    if (canvas && canvas->raceTimerPart)
        DragRaceManager::DisplayLocalizedText(
            *canvas->raceTimerPart,
            Format(canvas->raceTimeLocalizedText, static_cast<int>(std::max(general.generalTimer, 0.f))));

    DragRaceManagerPanel* panel = PanelOf(data);
    // Below forgivenessLine the elimination time runs down tick by tick; coming back restores the
    // full eliminatePlayerTime, so short oversteps don't add up. The risk flag is set before the
    // check, which keeps RaceStartCondition false on the tick that eliminates the player.
    if (settings.raceControl < general.forgivenessLine) {
        general.hasEliminateRisk = true;
        if (panel) panel->OpenReturnRacePanel(true);
        settings.currentEliminateTime -= seconds;
        CheckEliminatePlayer();
    } else {
        settings.currentEliminateTime = general.eliminatePlayerTime;
        if (panel) panel->OpenReturnRacePanel(false);
        general.hasEliminateRisk = false;
    }

    // No state gives the car its pedals after this, so an eliminated player's car stays on full brake.
    if (general.playerEliminated) {
        if (Car* car = data.dragRaceCarData.myCar) {
            car->CarInput().InputGas(0);
            car->CarInput().InputBrake(1);
        }
    } else {
        FeedPedals(data);
    }
}

// Moves the car along z by setting its position, without using its engine. Arrival is tested
// before the step and the flag isn't cleared here, so the car halts for good once it is past the
// mark.
void DragRacePrepareState::PlayInitialCarAnimations(Car& animatedCar, float target, float timeReach,
                                                    float wheelRotateSpeed) {
    SettingsData& settings = data.settingsData;
    if (settings.raceStartPoint) settings.actualRaceStartPoint = settings.raceStartPoint->Position();
    Node& node = animatedCar.GetNode();
    // With the line at z 100 and an offset of 3, the rival has arrived once it is beyond 97.
    if (node.Position().z > settings.actualRaceStartPoint.z - data.generalData.raceStartOffset)
        data.opponentData.isAIArrived = true;
    if (data.opponentData.isAIArrived) return;
    const float seconds = Time::Delta();
    // A timeReach of 0 would be divided by below; when no time has passed there is nothing to
    // move.
    if (seconds * timeReach == 0) return;
    const Vec3 at = node.Position();
    // The speed is constant for given arguments: a target of 5 with a timeReach of 10 gives 5 *
    // 0.5 = 2.5 a second, and the clamp keeps it from exceeding the target.
    node.SetPosition({at.x, at.y, at.z + seconds * target * std::clamp(target / timeReach, 0.f, 1.f)});
    if (animatedCar.vehicleController) RotateAllWheels(*animatedCar.vehicleController, wheelRotateSpeed);
}

// The angle is per second, scaled by the frame time. Multiplying on the right turns each wheel
// about its own axis, on top of the rotation it already has.
void DragRacePrepareState::RotateAllWheels(VehicleController& carController, float wheelRotateSpeed) {
    const Quat turn = AngleAxis(wheelRotateSpeed * Time::Delta(), axis::right);
    for (const Ref<Node>& wheel : carController.wheelNodes)
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * turn);
}

void DragRacePrepareState::CheckEliminatePlayer() {
    SettingsData& settings = data.settingsData;
    DragRaceManagerPanel* panel = PanelOf(data);
    if (settings.currentEliminateTime <= 0) {
        data.generalData.playerEliminated = true;
        data.generalData.winnerIsPlayer = false;
        if (panel) panel->OpenReturnRacePanel(false);
        EndMyRace();
        return;
    }
    const CanvasSettings* canvas = data.canvasSettings;
    // The cast drops fractions: 2.7 seconds left reads as 2, and the last second as 0.
    if (canvas && canvas->returnToRaceText)
        canvas->returnToRaceText->SetText(
            Format(canvas->eliminateTimeLocalizedText, static_cast<int>(settings.currentEliminateTime)));
}

void DragRacePrepareState::EndMyRace() { manager.SetDragRaceState(End); }

// The lights

void DragRacePendingState::OnEnter() { manager.Start(PendingRace()); }

Routine DragRacePendingState::PendingRace() {
    CanvasSettings* canvas = data.canvasSettings;
    DragRaceManagerPanel* panel = PanelOf(data);
    PendingPanel* lights = panel ? panel->pendingPanel.Get() : nullptr;
    if (canvas) ShowPart(canvas->slowDownPart, false);
    if (panel) panel->OpenPrepareRacePanel(false);
    if (panel && panel->prepareRacePanel) panel->prepareRacePanel->SetActive(false);
    if (lights) lights->SetTrafficLights(true, false, false);
    if (DragRaceAudio* sound = data.settingsData.dragRaceAudio) sound->PlayRaceStartAudio();
    co_await Seconds{firstLightSeconds};
    if (lights) lights->SetTrafficLights(false, true, false);
    // The random length keeps the green light from being timed by counting.
    co_await Seconds{Random().Range(secondLightLeast, secondLightMost)};
    if (lights) lights->SetTrafficLights(false, false, true);
    StartRace();
    // The steps from here on come after StartRace has set the Race state, so the green light stays
    // up while the race is already running.
    co_await Seconds{greenSeconds};
    if (panel) panel->OpenPendingPanel(false);
}

// The pedals work during the lights, so the player can set off too early. Falling below
// forgivenessLine then sets the penalty flag once, and a myTime still at 0 takes the current time;
// a time already set is kept.
void DragRacePendingState::OnTick() {
    FeedPedals(data);
    SettingsData& settings = data.settingsData;
    GeneralData& general = data.generalData;
    settings.raceControl = data.CalculateRaceControl();
    if (settings.raceControl >= general.forgivenessLine || general.isPlayerTimePenal) return;
    general.isPlayerTimePenal = true;
    if (general.myTime == 0) general.myTime = static_cast<float>(Time::Now());
}

// The routine calls this once at the green light and OnTick doesn't, so a race isn't counted twice
// in the statistics.
void DragRacePendingState::StartRace() {
    if (EventManager::Get().AddStats.IsSet()) EventManager::Get().AddStats(SteamStatsID::dragRace_totalRace);
    if (VehicleController* rival = data.dragRaceCarData.aiController) rival->NGear = false;
    if (DragRaceWomanController* starter = data.settingsData.dragRaceWomanController) starter->PlayRaceStartAnimation();
    if (DragRaceManagerPanel* panel = PanelOf(data)) panel->OpenRacePanel(true);
    manager.SetDragRaceState(Race);
    if (DragRaceBarrierController* barrier = data.settingsData.dragRaceBarrierController)
        barrier->PlayRaceStartBarrierAnimation();
}

}  // namespace forecourt
