/*
 * Drives the drag race's screens. The manager panel is the hub: Init links it with the race's
 * shared data and shows the loading view, EndWaitAnim swaps that for the dashboard and the start
 * prompt, StartEngine brings up the lights, and EndRace leaves the result alone on screen. The
 * smaller parts, such as distance bars, driver names, shift labels and key hints, show values
 * handed to them. Most views are optional references, and a missing one is skipped.
 */
#include "game/race/DragRaceInterface.h"

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/input/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/player/InputReader.h"
#include "game/race/DragRaceManager.h"
#include "kits/localization/Localization.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void TextPartBase::OnWake() {
    if (!partText) partText = GetNode().GetInChildren<Label>();
}

void TextPartBase::SetText(std::string value) {
    // A part on a view that has not shown yet has not woken.
    if (!partText) partText = GetNode().GetInChildren<Label>();
    if (partText) partText->SetText(std::move(value));
}

void TextPartBase::Show(bool on) { GetNode().SetActive(on); }

void DragRaceResultCanvasBase::UpdateTexts(const std::string& totalRaceTime, int carSpeed) {
    if (raceTimeText) raceTimeText->SetText(totalRaceTime + " s");
    if (carSpeedText) carSpeedText->SetText(std::to_string(carSpeed) + " km/h");
}

// The same three states go to two sets of lamps, so the panel's lights and the tree's cannot
// disagree.
void PendingPanel::SetTrafficLights(bool firstAmber, bool secondAmber, bool green) {
    const bool lit[] = {firstAmber, secondAmber, green};
    for (int light = 0; light < 3; ++light) {
        Show(trafficLights[light], lit[light]);
        Show(treeLights[light], lit[light]);
    }
}

void EndPanel::OnEnable() {
    Show(vehicleUI, false);
    constexpr std::string_view rated = "Rate";
    // The stored flag limits the rating prompt to the first time an end panel is shown, across
    // later runs too.
    if (Preferences::GetInt(rated) == 0) {
        AdsManager::ShowRateUs();
        Preferences::SetInt(rated, 1);
    }
    AdsManager::HideBannerAd(BannerAdTypes::BANNER);
}

// Pairs with the hiding in OnEnable, so the banner is away just while the result is up.
void EndPanel::OnDisable() { AdsManager::ShowBannerAd(BannerAdTypes::BANNER); }

void DistanceSlider::OnFirstFrame() {
    if (!dragRaceManager) dragRaceManager = Scenes::Find<DragRaceManager>();
    UpdateDistanceSlider(0);
}

void DistanceSlider::UpdateDistanceSlider(float covered) {
    // Read again on each call, because the race's length may be set after this bar has started.
    if (dragRaceManager) maxValue = dragRaceManager->dragRaceGameData.generalData.endDis;
    value = std::clamp(covered, 0.f, maxValue);
    // 75 metres of 300 fill a quarter. A length of zero shows an empty bar rather than dividing by
    // it.
    if (slider) slider->SetFill(maxValue > 0 ? value / maxValue : 0);
}

void DragRaceDistancePanel::SetSlidersActive(bool on) {
    GetNode().SetActive(on);
    for (DistanceSlider* slider : {playerDistanceSlider.Get(), aiDistanceSlider.Get()})
        if (slider) slider->GetNode().SetActive(on);
}

void DragRaceCarCanvas::UpdateAINameText() {
    if (driverNameText) driverNameText->SetPlainText(nameContainer.GetRandomName());
}

void DragRaceCarCanvas::UpdatePlayerNameText() {
    if (driverNameText) driverNameText->SetPlainText(nameContainer.ShownName());
}

void DragRaceCarCanvas::SetCarParent(Node& car) { GetNode().SetParent(car); }

// A fixed world rotation, so the name does not turn with the car it hangs from. It holds until the
// car turns again, so it has to be repeated while the car moves.
void DragRaceCarCanvas::LookAtText() { GetNode().SetRotation(Quat(1, 0, 0, 0)); }

void DragRaceCarCanvas::DisableText() {
    // With the pill that it is written on.
    if (!driverNameText) return;
    Node& text = driverNameText->GetNode();
    (text.Parent() ? *text.Parent() : text).SetActive(false);
}

void DragRaceShiftUI::ControlShiftingUI(float maxEngineRpm, float currentEngineRpm) {
    const std::optional<ShiftGrade> grade = GradeShift(maxEngineRpm, currentEngineRpm);
    // With no grade the labels stay as they are.
    if (!grade) return;
    EnableShifting(grade == ShiftGrade::Late, grade == ShiftGrade::Good, grade == ShiftGrade::Best);
}

void DragRaceShiftUI::EnableShifting(bool late, bool good, bool best) { Start(Showing(late, good, best)); }

// Shows the label of the grade given, in the order late, good, best, and hides all three after the
// wait. It runs as a routine so that the caller is not held up.
Routine DragRaceShiftUI::Showing(bool late, bool good, bool best) {
    const bool shown[] = {late, good, best};
    for (int grade = 0; grade < 3; ++grade) Show(shiftingTexts[grade], shown[grade]);
    co_await Seconds{showSeconds};
    for (const Ref<Node>& label : shiftingTexts) Show(label, false);
}

void DragRaceHelperSlots::SetActiveHelpers(bool on) {
    Show(hints, on);
    if (!on) return;
    // The prompts are refreshed each time they are shown, and not while they are hidden.
    for (const DriveKeyPrompt& prompt : prompts)
        if (prompt.key) prompt.key->Refresh();
}

void CanvasSettings::InitDragRaceResultCanvas(PlayerResultCanvas* player, AIResultCanvas* ai) {
    playerResultCanvas = player;
    aiResultCanvas = ai;
}

DragRaceManagerPanel::DragRaceManagerPanel() {
    // The player drives from this screen, whose start button the pointer can reach too.
    inputType = InputType::Car;
}

void DragRaceManagerPanel::OnLateUpdate() {
    // Before Init, or while the player's car has no controller, there is no engine to ask, and the
    // start button is shown.
    const VehicleController* mine = manager ? manager->dragRaceGameData.dragRaceCarData.myController.Get() : nullptr;
    if (startEngineButton) Show(startEngineButton, !mine || !mine->engineRunning);
}

void DragRaceManagerPanel::Init(DragRaceManager& raceManager) {
    manager = raceManager;
    Show(loadingPanel, true);
    // Linked both ways before the screen opens: the panel is reachable from the canvas settings,
    // and those from the race's shared data.
    if (canvasSettings) {
        canvasSettings->panel = *this;
        raceManager.dragRaceGameData.canvasSettings = canvasSettings;
    }
    Open();
}

void DragRaceManagerPanel::StartWaitAnim() { Show(loadingPanel, false); }

void DragRaceManagerPanel::EndWaitAnim(Car& car) {
    if (drivePanel) {
        drivePanel->Init(car);
        // The dashboard is a part of this screen here, and not a screen of its own.
        UpdatePanel();
    }
    Show(loadingPanel, false);
    Show(mainPanel, true);
    OpenStartEngine(true);
}

void DragRaceManagerPanel::OpenStartEngine(bool on) {
    // Shown whichever way the start prompt goes: closing the prompt must leave the player the
    // touch controls to drive with.
    Show(carMobileInputs, true);
    Show(startEnginePanel, on);
}

void DragRaceManagerPanel::OpenPrepareRacePanel(bool on) {
    Show(prepareRacePanel, on);
    // As with the touch inputs, closing the prepare view leaves the controls up.
    Show(controlsPanel, true);
}

void DragRaceManagerPanel::OpenPendingPanel(bool on) {
    if (pendingPanel) pendingPanel->GetNode().SetActive(on);
}

void DragRaceManagerPanel::OpenRacePanel(bool on) {
    Show(racePanel, on);
    // The keys have been learnt by the green light, and the race wants the room.
    if (on && canvasSettings && canvasSettings->helperSlots) canvasSettings->helperSlots->SetActiveHelpers(false);
}
void DragRaceManagerPanel::OpenReturnRacePanel(bool on) { Show(returnRacePanel, on); }
void DragRaceManagerPanel::OpenMainPanel(bool on) { Show(mainPanel, on); }

void DragRaceManagerPanel::OpenEndPanel(bool on) {
    if (on) Show(carMobileInputs, false);
    // After an elimination the views of the start are still up: the result stands alone.
    if (on) Show(mainPanel, false);
    // Activating the panel also runs its OnEnable, which hides the vehicle's display and the
    // banner. Closing it does not bring back the views hidden above.
    if (endPanel) endPanel->GetNode().SetActive(on);
}

void DragRaceManagerPanel::StartEngine() {
    // The start prompt gives way to the traffic lights, while the touch controls stay on.
    OpenStartEngine(false);
    OpenPendingPanel(true);
}

void DragRaceManagerPanel::EndRace() {
    OpenRacePanel(false);
    OpenMainPanel(false);
    // The result is put up before the advert is asked for, so it is already in place behind it.
    // The advert depends on the remote switch, the result does not.
    OpenEndPanel(true);
    if (NorvRemoteConfig::Get().Inter_drg_race_cmplt) {
        Log::Info("Inter_drg_race_cmplt called");
        AdsManager::ShowInterStitial("Inter_drg_race_cmplt");
    }
}

}  // namespace forecourt
