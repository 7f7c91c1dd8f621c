/*
 * Carries one drag race from its first frame to the way back to the town, by owning the race
 * states and turning player input, language changes and ad rewards into calls on the states'
 * shared data and the cars. OnFirstFrame lays the ground: it draws the strip's length, builds the
 * states over dragRaceGameData and enters Setup. After that the race moves on through
 * SetDragRaceState, and ShiftUp looks at the current state to decide whether a press counts. Once
 * the race is over, the percentage reward builds on the earning that the end state wrote into
 * sceneData.
 */
#include "game/race/DragRaceManager.h"

#include <cmath>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarCam.h"
#include "game/cars/CarInputController.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/core/KellHelper.h"
#include "game/core/SceneLoader.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceChecks.h"
#include "game/player/InputReader.h"
#include "game/race/DragRaceInterface.h"
#include "game/race/DragRaceSceneData.h"
#include "game/race/DragRaceSceneObjects.h"
#include "game/race/DragRaceStates.h"
#include "game/ui/DisplayLocalizedText.h"
#include "kits/localization/Localization.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {

using enum StateID::DragRaceStateID;

// Set in the constructor because OnEnable reads through this pointer without a null check.
DragRaceManager::DragRaceManager() { dragRaceGameData.dragRaceInput.input = &PerRun<InputReader>(); }

DragRaceManager::~DragRaceManager() = default;

void DragRaceManager::OnWake() {
    SettingsData& settings = dragRaceGameData.settingsData;
    settings.dragRaceCamera = GetNode().Get<DragRaceCameraController>();
    aiResultCanvas = Scenes::Find<AIResultCanvas>();
    playerResultCanvas = Scenes::Find<PlayerResultCanvas>();
    if (settings.dragRaceCamera) settings.dragRaceCamera->EqualizeDragRaceGameData(*this);
}

void DragRaceManager::OnEnable() {
    InputReader::CarInput& car = dragRaceGameData.dragRaceInput.input->carInput;
    Listen(car.startStopEngine, &DragRaceManager::StartEngine);
    Listen(car.gearUp, &DragRaceManager::ShiftUp);
    Listen(car.gearDown, &DragRaceManager::ShiftDown);
    Listen(Localization::LanguageChanged(), [this] { LocalizeText(); });
}

void DragRaceManager::OnFirstFrame() {
    if (Event<DragRaceManager*>& open = EventManager::UIEvents().OpenDragRacePanel; open.IsSet()) open(this);
    dragRaceGameData.ApplyRemoteConfig();
    AdjustEndDistance();
    SettingsData& settings = dragRaceGameData.settingsData;
    // The camera is chosen before the states are built, as DragRaceWaitEngineState takes it in its
    // constructor.
    if (settings.dragRaceInitialCamera) selectedStartCamera = settings.dragRaceInitialCamera->EnableRandomStartCamera();
    if (CanvasSettings* canvas = dragRaceGameData.canvasSettings)
        canvas->InitDragRaceResultCanvas(playerResultCanvas, aiResultCanvas);

    // The reference is taken before the move, since the pointer is null afterwards. The state
    // itself stays where it is, so the raw pointers assigned below remain valid for as long as the
    // map holds its entry; they own nothing.
    const auto add = [this](StateID::DragRaceStateID id, auto state) -> auto& {
        auto& made = *state;
        states[id] = std::move(state);
        return made;
    };
    dragRaceSetupState = &add(Setup, std::make_unique<DragRaceSetupState>(*this));
    dragRaceWaitEngineState = &add(WaitEngine, std::make_unique<DragRaceWaitEngineState>(*this, selectedStartCamera));
    dragRacePrepareState = &add(Prepare, std::make_unique<DragRacePrepareState>(*this));
    dragRacePendingState = &add(Pending, std::make_unique<DragRacePendingState>(*this));
    dragRaceRaceState = &add(Race, std::make_unique<DragRaceRaceState>(*this));
    dragRaceEndState = &add(End, std::make_unique<DragRaceEndState>(*this));
    // Entered only when the map is complete, because a switch to an id without an entry is
    // ignored.
    SetDragRaceState(Setup);

    LocalizeText();
    // The end state writes an earning only for a cash win, so with a car at stake there is no sum
    // to take the ten per cent from.
    if (sceneData && sceneData->betIsCar && watchVideo2x) watchVideo2x->SetActive(false);
}

// The finish camera moves with the drawn distance, so the two agree: with limits of 300 and 500, a
// draw of 420 sets endDis to 420 and puts the camera at 420 along its parent's third axis.
void DragRaceManager::AdjustEndDistance() {
    GeneralData& general = dragRaceGameData.generalData;
    general.endDis = Random().Range(general.minimumEndRaceLine, general.maximumEndRaceLine);
    if (DragRaceEndCameraController* finish = dragRaceGameData.settingsData.dragRaceEndCamera)
        finish->GetNode().SetLocalPosition({-2.95f, 0, general.endDis});
}

// An id that has no entry in the map leaves the current state running.
void DragRaceManager::SetDragRaceState(StateID::DragRaceStateID id) {
    if (const auto found = states.find(id); found != states.end()) SetState(*found->second);
}

// Finds the id by comparing addresses with the machine's current state. The result is empty when
// none matches, as before OnFirstFrame has filled the map.
std::optional<StateID::DragRaceStateID> DragRaceManager::CurrentStateID() const {
    for (const auto& [id, state] : states)
        if (state.get() == CurrentState()) return id;
    return std::nullopt;
}

// The same input event is named for stopping too, but a running engine is left alone here.
void DragRaceManager::StartEngine() {
    Log::Info("Start Engine!");
    VehicleController* controller = dragRaceGameData.dragRaceCarData.myController;
    if (controller && !controller->engineRunning) controller->StartEngine();
}

void DragRaceManager::PendingRaceButtonClicked() {
    if (VehicleController* controller = dragRaceGameData.dragRaceCarData.myController) controller->StartEngine();
}

// Acts only in Race and Prepare. An empty state id equals neither, so a press before the states
// exist shifts nothing.
void DragRaceManager::ShiftUp() {
    const std::optional<StateID::DragRaceStateID> state = CurrentStateID();
    DragRaceCarData& cars = dragRaceGameData.dragRaceCarData;
    VehicleController* controller = cars.myController;
    if (!controller || !cars.myCar) return;
    const CanvasSettings* canvas = dragRaceGameData.canvasSettings;
    // The grade is taken before the gear changes, while the engine still turns at the speed at
    // which the player chose to shift. Both values are divided by 1000 because the display expects
    // thousands: 6500 goes in as 6.5.
    if (state == Race && canvas && canvas->panel && canvas->panel->dragRaceShiftUI)
        canvas->panel->dragRaceShiftUI->ControlShiftingUI(controller->maxRPM / 1000, controller->EngineRPM() / 1000);
    if (state != Race && state != Prepare) return;
    // With NGear set, this press only clears it; the gear input, the camera shake and isMoving
    // wait for the next press.
    if (controller->NGear) {
        controller->NGear = false;
        return;
    }
    dragRaceGameData.settingsData.isMoving = true;
    const DragRaceCameraController* cameras = dragRaceGameData.settingsData.dragRaceCamera;
    if (cameras && cameras->currentCam) cameras->currentCam->GearShake();
    cars.myCar->CarInput().InputGearUp();
}

// Unlike ShiftUp, this passes the input on in every state.
void DragRaceManager::ShiftDown() {
    if (Car* car = dragRaceGameData.dragRaceCarData.myCar) car->CarInput().InputGearDown();
}

// Lifts the pause and restores normal time before asking for the load; SceneLoad goes to the same
// scene without touching either.
void DragRaceManager::TurnScene() {
    InternetAvailabilityTestScript::SetPause(false);
    Time::SetScale(1);
    AdsManager::CustomEvent("Drag_race_returnToCity");
    SceneLoader::LoadScene(KellScenes::City);
}

void DragRaceManager::WatchVideoDoubleUp() {
    AdsManager::ShowRewardedAd("Rewarded_video_watch_10per_DragWin", *this, [this] { GiveReward(); });
}

// A stake of 500 that was won left an earning of 1000, so the bonus is 100 and the label shows
// 1100. Without a record both are zero.
void DragRaceManager::GiveReward() {
    const float earning = sceneData ? sceneData->earning : 0;
    const float bonus = earning * bonusPercent / 100;
    // The town's load would overwrite cash paid in here, so the town pays it in as it loads.
    GameSaver::ParkRewardedCash(bonus);
    Log::Info("Earning10%_{}", bonus);
    // Only the label is rounded down: an earning of 1005 parks 100.5 but shows 1105. The button
    // then goes, so that the reward cannot be asked for again from it.
    if (doubleRewardText) doubleRewardText->SetText(KellHelper::GetFormatWithDollar(std::floor(earning + bonus)));
    if (watchVideo2x) watchVideo2x->SetActive(false);
    AdsManager::CustomEvent("Rewarded_video_watch_10per_DragWin");
}

void DragRaceManager::WatchVideo10K() {
    AdsManager::ShowRewardedAd("Rewarded_video_watch_10KDragRace", *this, [this] { GiveReward10K(); });
}

void DragRaceManager::GiveReward10K() {
    // Replaces whatever the label showed with the 10,000 alone, not with a sum that includes the
    // earning.
    if (doubleRewardText) doubleRewardText->SetText(KellHelper::GetFormatWithDollar(tenThousand));
    GameSaver::ParkRewardedCash(tenThousand);
    if (_10kRewardVideoBtn) _10kRewardVideoBtn->SetActive(false);
    AdsManager::CustomEvent("Rewarded_video_watch_10KDragRace");
}

// When an interstitial is shown, the load is not started here and has to come from a separate call
// to SceneLoad.
void DragRaceManager::OptimizeSceneLoading() {
    if (AdsManager::Instance() && AdsManager::IsInterstitialAdAvailable()) {
        AdsManager::ShowInterStitial("SceneLoading");
        return;
    }
    Log::Info("No interstitial is ready: back to the town");
    SceneLoad();
}

void DragRaceManager::SceneLoad() {
    Log::Info("Loading the town");
    SceneLoader::LoadScene(KellScenes::City);
}

// Refreshes the stored formats as well as the visible timer, so that later users of the formats
// follow a language change. The timer's seconds are cut to a whole number: 2.9 is shown as 2.
void DragRaceManager::LocalizeText() {
    CanvasSettings* canvas = dragRaceGameData.canvasSettings;
    if (!canvas) return;
    canvas->raceTimeLocalizedText = Localization::Get("ui_dragRace_raceStartingTimer");
    canvas->eliminateTimeLocalizedText = Localization::Get("ui_dragRace_eliminate");
    if (canvas->raceTimerPart)
        DisplayLocalizedText(
            *canvas->raceTimerPart,
            Format(canvas->raceTimeLocalizedText, static_cast<int>(dragRaceGameData.generalData.generalTimer)));
}

void DragRaceManager::DisplayLocalizedText(TextPartBase& text, std::string content) {
    text.SetText({});
    // The namespace is needed: the bare name would find this member function, which hides the free
    // one.
    if (text.partText) forecourt::DisplayLocalizedText(*text.partText, std::move(content));
}

}  // namespace forecourt
