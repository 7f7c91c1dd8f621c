/*
 * Runs the race itself and then its result. On each tick the race state drives both cars, measures
 * what is left of the strip and raises isMyEnd and isAIEnd; BookCrossings then notes which car was
 * seen over the line first, in isPlayerExceed or isAIExceed. When both cars are over, EndMyRace
 * switches to the end state, whose routine pauses, picks the winner from those flags and times,
 * fills in the result and books it. Everything passes through the data shared with the manager, so
 * the order of the steps within a tick and within the routine matters.
 */
#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Label.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "game/cars/Car.h"
#include "game/cars/CarInputController.h"
#include "game/cars/NewCameraFollowPlayer.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/SaveID.h"
#include "game/core/Statistics.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/player/InputReader.h"
#include "game/race/DragRaceInterface.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/race/DragRaceSceneObjects.h"
#include "game/race/DragRaceStates.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

using enum StateID::DragRaceStateID;

namespace {

// Null when there is no canvas or it has no panel, so callers test the result.
DragRaceManagerPanel* PanelOf(const DragRaceGameData& data) {
    return data.canvasSettings ? data.canvasSettings->panel.Get() : nullptr;
}

// A part that the screen does not have is skipped, which spares callers a check for each text.
template <class Part>
void Write(const Ref<Part>& part, std::string text) {
    if (part) part->SetText(std::move(text));
}

template <class Part>
void Show(const Ref<Part>& part, bool on) {
    if (part) part->Show(on);
}

// The sign is dropped and the fraction cut off, so a car rolling back at -42.8 reads 42. A missing
// controller reads as 0.
int Speed(const VehicleController* controller) {
    return controller ? static_cast<int>(std::abs(controller->Speed())) : 0;
}

void AddStat(SteamStatsID stat) {
    if (EventManager::Get().AddStats.IsSet()) EventManager::Get().AddStats(stat);
}

}  // namespace

// The race

void DragRaceRaceState::OnEnter() {
    // Keeps the start moment for now; BookCrossings later turns the same field into a duration. A
    // moment that is already set is kept.
    if (data.generalData.myTime == 0) data.generalData.myTime = static_cast<float>(Time::Now());
}

void DragRaceRaceState::OnTick() {
    const float seconds = Time::Delta();
    GeneralData& general = data.generalData;
    RaceData& race = data.raceData;
    SettingsData& settings = data.settingsData;
    const DragRaceCarData& cars = data.dragRaceCarData;
    CanvasSettings* canvas = data.canvasSettings;
    Car* mine = cars.myCar;
    Car* rival = cars.aiCar;
    // Leaves before the clock advances, so race time stands still unless both cars exist.
    if (!mine || !rival) return;
    const InputReader::CarInput& input = data.dragRaceInput.input->carInput;

    race.raceTime += seconds;
    if (canvas) Write(canvas->raceTimePart, std::to_string(RaceClockSeconds(race.raceTime)));
    if (DragRaceManagerPanel* panel = PanelOf(data)) panel->OpenPrepareRacePanel(false);
    if (canvas) Show(canvas->raceTimerPart, false);

    mine->CarInput().InputGas(input.gas);
    mine->CarInput().InputBrake(input.brake);

    // Covers a share of the remaining gap on each tick, so the camera closes in quickly at first
    // and then ever more slowly: with a share of 0.25, a height of 6 going to 2 becomes 5, then
    // 4.25. The clamp keeps a very long frame from overshooting the target. The manager's ShiftUp
    // is what sets isMoving.
    if (settings.isMoving && settings.driverCarCam) {
        NewCameraFollowPlayer& chase = *settings.driverCarCam;
        const float share = std::clamp(seconds * cameraEase, 0.f, 1.f);
        chase.height += (closeHeight - chase.height) * share;
        chase.defaultFOV += (wideView - chase.defaultFOV) * share;
    }

    for (DragRaceCarCanvas* label : {manager.playerCanvas.Get(), manager.aiCanvas.Get()})
        if (label) label->DisableText();
    if (auto* body = rival->GetNode().Get<RigidBody>()) body->SetInterpolated(true);

    DriveRival(seconds);

    // The crossing flags are only raised here, never lowered, so a finished car stays finished.
    // AIWin comes before BookCrossings and covers the case in which the player is already over: it
    // is the rival's arrival that then ends the race.
    race.myDis = data.DistanceToFinish(*mine);
    if (data.CalculateIsPlayerPassed()) general.isMyEnd = true;
    if (data.CalculateIsAIPassed()) {
        general.isAIEnd = true;
        AIWin();
    }
    BookCrossings();

    // Once the rival is over, its distance keeps the last value measured before the line, and its
    // slider stays there.
    if (!general.isAIEnd) {
        race.aiDis = data.DistanceToFinish(*rival);
        // The nitrous starts when the rival has covered rivalNitrousShare of the strip. With 400
        // to run and a share of 0.25, that is as soon as less than 300 remains.
        if (race.aiDis < general.endDis - general.endDis * rivalNitrousShare && cars.aiController) {
            cars.aiController->useNOS = true;
            rival->CarInput().InputNoS(1);
        }
    }
    // One press keeps the nitrous on for the rest of the race, for as long as there is any.
    if (input.nos > 0) mine->CarInput().InputNoS(1);

    // The texts are written before the times below are advanced, so they trail by one tick while a
    // car is racing and catch up once its time has stopped.
    if (canvas) {
        Write(canvas->aiTimeResultPart, FormatRaceTime(race.aiEndTime));
        Write(canvas->playerTimeResultPart, FormatRaceTime(race.myEndTime));
    }
    // The finish time follows the clock until the crossing is noticed, and so ends on the last
    // tick before it: if the clock reads 12.50 and then 12.52 on the crossing tick, 12.50 stays.
    // SelectWinner uses this value.
    if (!general.isAIEnd && !settings.isAIExceed) {
        race.aiEndTime = race.raceTime;
        if (manager.aiResultCanvas)
            manager.aiResultCanvas->UpdateTexts(FormatRaceTime(race.aiEndTime), Speed(cars.aiController));
    }
    if (!general.isMyEnd && !settings.isPlayerExceed) {
        race.myEndTime = race.raceTime;
        if (manager.playerResultCanvas)
            manager.playerResultCanvas->UpdateTexts(FormatRaceTime(race.myEndTime), Speed(cars.myController));
    }
    DistanceSlider();
}

// Holds the throttle at aiPower and delays each upshift. A wish to shift is noted in
// lastAIWantGear and stays noted, even if the controller stops asking, until a shift is made.
void DragRaceRaceState::DriveRival(float seconds) {
    OpponentData& rival = data.opponentData;
    const DragRaceCarData& cars = data.dragRaceCarData;
    VehicleController* controller = cars.aiController;
    if (!controller) return;
    cars.aiCar->CarInput().InputGas(rival.aiPower);
    if (const CanvasSettings* canvas = data.canvasSettings) {
        if (canvas->aiCarGearText) canvas->aiCarGearText->SetText(std::to_string(controller->CurrentGear()));
        // ShowCrossingSpeeds reads this label back as the rival's speed at the finish.
        if (canvas->aiSpeedText) canvas->aiSpeedText->SetText(std::to_string(Speed(controller)));
    }
    rival.aiWantGear = controller->WantsGearUp();
    if (rival.lastAIWantGear) {
        // With a delay of 0.5 and ticks of 0.25, two ticks fill the timer and the third makes the
        // attempt. A failed attempt has already reset the timer but leaves the wish standing, so
        // the rival waits the whole delay again.
        if (rival.aiGearTmpTime < rival.aiGearTime) {
            rival.aiGearTmpTime += seconds;
        } else {
            rival.aiGearTmpTime = 0;
            // A rival that drives with less power also misses more of its gears.
            if (KellHelper::GetBoolByRandom01(rival.aiPower)) {
                cars.aiCar->CarInput().InputGearUp();
                rival.lastAIWantGear = false;
            }
        }
    } else if (rival.aiWantGear) {
        rival.lastAIWantGear = true;
    }
}

// Books only the first crossing, and only once: each block shuts out the other for good. The car
// that comes second gets no flag here.
void DragRaceRaceState::BookCrossings() {
    const GeneralData& general = data.generalData;
    SettingsData& settings = data.settingsData;
    const DragRaceCarData& cars = data.dragRaceCarData;
    // The rival is seen over first also when both cross in the same frame.
    if (general.isAIEnd && !settings.isAIExceed && !settings.isPlayerExceed) {
        settings.isAIExceed = true;
        ShowCrossingSpeeds();
        FadeSounds(*cars.aiCar, rivalFadedVolume);
    }
    if (!settings.isPlayerExceed && general.isMyEnd && !general.isAIEnd) {
        settings.isPlayerExceed = true;
        // Turns the start moment into the time taken: started at 100 and over at 114 gives 14.
        // This must happen just once, and before PlayerWin, which adds the penalty to it.
        data.generalData.myTime = static_cast<float>(Time::Now()) - general.myTime;
        ShowCrossingSpeeds();
        FadeSounds(*cars.myCar, playerFadedVolume);
        PlayerWin();
    }
}

// The player's speed is read from the controller, the rival's from the text that DriveRival keeps
// up to date; without that label it is given as 0.
void DragRaceRaceState::ShowCrossingSpeeds() {
    const CanvasSettings* canvas = data.canvasSettings;
    if (!canvas) return;
    Write(canvas->playerSpeedResultPart, std::to_string(Speed(data.dragRaceCarData.myController)));
    Write(canvas->aiSpeedResultPart, canvas->aiSpeedText ? canvas->aiSpeedText->GetText() : "0");
}

// Each source fades from its own present volume, so loud and quiet ones arrive at the same level
// together after fadeSeconds.
void DragRaceRaceState::FadeSounds(Car& car, float volume) {
    for (AudioSource* source : car.GetNode().GetAllInChildren<AudioSource>())
        tween::Value(*source, source->Volume(), volume, fadeSeconds,
                     [source](float level) { source->SetVolume(level); });
}

// Does nothing while the player is still racing, so a rival that finishes first does not cut the
// race short.
void DragRaceRaceState::AIWin() {
    if (data.generalData.isMyEnd) PlayerWin();
}

// Means that the player has finished, not that the race is won; SelectWinner decides that later.
// It can run twice, at the player's crossing and again at the rival's, and the total comes out the
// same: 14 seconds with a penalty of 2 gives 16 both times.
void DragRaceRaceState::PlayerWin() {
    GeneralData& general = data.generalData;
    general.playerTotalTimeResult = general.myTime + (general.isPlayerTimePenal ? general.playerTimePenalAmount : 0);
    if (DragRaceEndCameraController* finish = data.settingsData.dragRaceEndCamera)
        finish->EnableRandomEndCamera(data.dragRaceCarData.myCar ? &data.dragRaceCarData.myCar->GetNode() : nullptr);
    if (DragRaceManagerPanel* panel = PanelOf(data)) panel->OpenMainPanel(false);
    EndMyRace();
}

void DragRaceRaceState::EndMyRace() {
    if (const CanvasSettings* canvas = data.canvasSettings; canvas && canvas->dragRaceDistancePanel)
        canvas->dragRaceDistancePanel->GetNode().SetActive(false);
    // A player who finishes first waits here for the rival. The switch happens in the middle of
    // OnTick, whose remaining steps still run afterwards.
    if (data.generalData.isMyEnd && data.generalData.isAIEnd) manager.SetDragRaceState(End);
}

// The sliders show ground covered, while the race data holds ground left: 400 in all with 150 to
// go is passed on as 250.
void DragRaceRaceState::DistanceSlider() {
    const CanvasSettings* canvas = data.canvasSettings;
    DragRaceDistancePanel* distances = canvas ? canvas->dragRaceDistancePanel.Get() : nullptr;
    if (!distances) return;
    distances->SetSlidersActive(true);
    const float endDis = data.generalData.endDis;
    if (distances->playerDistanceSlider)
        distances->playerDistanceSlider->UpdateDistanceSlider(endDis - data.raceData.myDis);
    if (distances->aiDistanceSlider) distances->aiDistanceSlider->UpdateDistanceSlider(endDis - data.raceData.aiDis);
}

// The end

void DragRaceEliminateState::OnEnter() { Log::Info("Eliminate state entered"); }
void DragRaceEliminateState::OnTick() { Log::Info("Eliminate state ticked"); }
void DragRaceEliminateState::OnExit() { Log::Info("Eliminate state left"); }

// Entering only starts the routine; the result unfolds over the following seconds.
void DragRaceEndState::OnEnter() { manager.Start(SetupEndRace()); }

// Being first over the line is necessary but not enough, because the penalty counts: 14 seconds
// plus 2 is compared as 16 with a rival's 15.
void DragRaceEndState::SelectWinner() {
    const GeneralData& general = data.generalData;
    // Only a player seen over the line first can win: one who crossed after the rival kept the start moment as the
    // time, which the comparison must not be left to decide.
    data.generalData.winnerIsPlayer = !general.playerEliminated && data.settingsData.isPlayerExceed &&
                                      PlayerWinsOnTime(general.playerTotalTimeResult, data.raceData.aiEndTime);
}

// Puts back the torques noted in settingsData, so that changes made to either engine during the
// race do not outlast it.
void DragRaceEndState::SetTorquesToInitialValues() {
    const DragRaceCarData& cars = data.dragRaceCarData;
    if (cars.myController) cars.myController->maxEngineTorque = data.settingsData.myInitialTorque;
    if (cars.aiController) cars.aiController->maxEngineTorque = data.settingsData.aiInitialTorque;
}

// The names, the input mode and the torques are settled at once. What depends on the winner
// follows after the pause.
Routine DragRaceEndState::SetupEndRace() {
    SettingsData& settings = data.settingsData;
    CanvasSettings* canvas = data.canvasSettings;
    DragRaceManagerPanel* panel = PanelOf(data);
    if (settings.dragRaceGearController)
        PerRun<VehicleOptions>().automaticGear = settings.dragRaceGearController->gearValue;
    if (canvas) {
        if (manager.aiCanvas && manager.aiCanvas->driverNameText)
            Write(canvas->aiNamePart, manager.aiCanvas->driverNameText->GetText());
        if (manager.playerCanvas && manager.playerCanvas->driverNameText)
            Write(canvas->playerNamePart, manager.playerCanvas->driverNameText->GetText());
    }
    if (panel) {
        panel->OpenRacePanel(false);
        // The result is worked with the pointer and the pad's focus, no longer with the car's controls.
        panel->showCursor = true;
        panel->inputType = InputType::GameUI;
        panel->UpdatePanel();
    }
    SetTorquesToInitialValues();
    co_await Seconds{resultSeconds};

    // Must come before anything below, since the record, the choice of texts and BookResult all
    // read winnerIsPlayer.
    SelectWinner();
    if (panel) panel->OpenEndPanel(true);
    DragRaceSceneData* record = manager.sceneData;
    const bool betIsCar = record && record->betIsCar;
    const float bet = record ? record->bet : 0;
    const DragRaceCarData& cars = data.dragRaceCarData;
    // A car race shows the two cars at stake on separate lines, the rival's first. Without a
    // record the stake counts as cash of zero.
    if (canvas)
        Write(canvas->betResultPart,
              betIsCar ? cars.aiData.GetName() + "\n " + cars.myData.GetName() : KellHelper::GetFormatWithDollar(bet));
    const GeneralData& general = data.generalData;
    if (record) record->isWinRace = general.winnerIsPlayer;

    // With hasEliminateRisk set, even a win on time is treated as a loss; BookResult applies the
    // same pair of conditions, and the two must stay in step.
    if (!general.winnerIsPlayer || general.hasEliminateRisk) {
        LoseGame();
        if (manager.watchVideo2x) manager.watchVideo2x->SetActive(false);
        AdsManager::CustomEvent("DragRace_lose");
    } else {
        if (canvas && canvas->raceResultPart)
            canvas->raceResultPart->SetText(Localization::Get("ui_dragRace_winRaceCondition"));
        CheckPlayerPenal();
        if (canvas) Write(canvas->totalBetLabelPart, Localization::Get("ui_dragRace_totalWin"));
        if (betIsCar) {
            AddStat(SteamStatsID::dragRace_wonCarCount);
            if (canvas) Write(canvas->totalBetResultPart, cars.aiData.GetName());
        } else {
            // The manager's GiveReward takes its percentage from this figure: a stake of 500 gives
            // 1000 here and a bonus of 100 there.
            if (record) record->earning = bet * 2;
            if (canvas) Write(canvas->totalBetResultPart, KellHelper::GetFormatWithDollar(bet * 2));
            AdsManager::CustomEvent("DrageRace_Win");
        }
    }
    BookResult();

    // An eliminated player has no valid result to compare, so the speeds and times of both cars
    // are shown as zero.
    if (general.playerEliminated && canvas) {
        Show(canvas->raceTimerPart, false);
        // The casts give the list a single element type; pointers to different part classes would
        // not form one.
        for (TextPartBase* part : {static_cast<TextPartBase*>(canvas->aiSpeedResultPart.Get()),
                                   static_cast<TextPartBase*>(canvas->aiTimeResultPart.Get()),
                                   static_cast<TextPartBase*>(canvas->playerSpeedResultPart.Get()),
                                   static_cast<TextPartBase*>(canvas->playerTimeResultPart.Get())})
            if (part) part->SetZeroText();
        // LoseGame has already run above, as elimination rules out a win. It only sets texts, so a
        // second run repeats them; a booking placed inside it would count twice.
        LoseGame();
    }
    if (NorvRemoteConfig::Get().Inter_drg_race_cmplt) {
        Log::Info("Inter_drg_race_cmplt called");
        AdsManager::ShowInterStitial("Inter_drg_race_cmplt");
    }
}

// A win books the stake alone, not the doubled sum shown on the screen: with 500 at stake, daily
// earning rises by 500, and a loss adds 500 to the spending. A stake of zero counts the race but
// books no money.
void DragRaceEndState::BookResult() {
    const DragRaceSceneData* record = manager.sceneData;
    const float bet = record ? record->bet : 0;
    const bool won = data.generalData.winnerIsPlayer && !data.generalData.hasEliminateRisk;
    AddStat(won ? SteamStatsID::dragRace_winCount : SteamStatsID::dragRace_loseCount);
    if (bet != 0) SaveID::Add(won ? SaveID::DailyEarning : SaveID::DailySpend, bet);
}

void DragRaceEndState::LoseGame() {
    CanvasSettings* canvas = data.canvasSettings;
    if (!canvas) return;
    Show(canvas->raceTimePart, false);
    if (RaceResultPart* result = canvas->raceResultPart) {
        if (result->partText) result->partText->SetColor(data.settingsData.conditionColor);
        result->SetText(Localization::Get("ui_dragRace_loseRaceCondition"));
    }
    CheckPlayerPenal();
    Write(canvas->totalBetLabelPart, Localization::Get("ui_dragRace_totalLose"));
    const DragRaceSceneData* record = manager.sceneData;
    // The loss is named by what is given up: the player's own car, or the stake with a minus sign
    // in front of the formatted amount.
    if (record && record->betIsCar)
        Write(canvas->totalBetResultPart, data.dragRaceCarData.myData.GetName());
    else
        Write(canvas->totalBetResultPart, "-" + KellHelper::GetFormatWithDollar(record ? record->bet : 0));
}

// Called for wins and losses alike, as a penalised player can still win. Without a penalty a plain
// 0 is written instead of a formatted time.
void DragRaceEndState::CheckPlayerPenal() {
    const GeneralData& general = data.generalData;
    if (const CanvasSettings* canvas = data.canvasSettings)
        Write(canvas->playerTimePenalResultPart,
              general.isPlayerTimePenal ? FormatRaceTime(general.playerTimePenalAmount) : "0");
}

}  // namespace forecourt
