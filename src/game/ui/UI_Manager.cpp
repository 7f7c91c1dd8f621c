/*
 * Keeps one screen current at a time and sets the cursor, input mode, blur and HUD to suit it.
 * Events registered in OnEnable mostly lead to MakeCurrent, which records the panel and calls
 * SetMainState, and that has UpdatePanel apply the panel's settings. ClosePanel leads back to the
 * HUD, while the pause menu lies over whatever is current and leaves its state alone. ViewCover
 * adds to the counts that keep the HUD and cross-hair hidden while something else holds the view.
 */
#include "game/ui/UI_Manager.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyPanel.h"
#include "game/cars/CarPanel.h"
#include "game/cars/CarSellPanel.h"
#include "game/cars/Customer.h"
#include "game/cars/DrivePanel.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/core/SceneLoader.h"
#include "game/core/SettingsManager.h"
#include "game/core/TimeManager.h"
#include "game/core/VolumeManager.h"
#include "game/devtools/DevPanel.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceChecks.h"
#include "game/monetization/ImersiveAdsRc.h"
#include "game/monetization/InGameAd.h"
#include "game/player/InputManager.h"
#include "game/player/InputReader.h"
#include "game/town/BuyHousePanel.h"
#include "game/town/HomelessPanel.h"
#include "game/town/TravelPanel.h"
#include "game/town/WaypointPanel.h"
#include "game/ui/CircleMenu.h"
#include "game/ui/Feedback.h"
#include "game/ui/InfoPanel.h"
#include "game/ui/PausePanel.h"
#include "game/ui/SkillPanel.h"

namespace forecourt {
namespace {

/// The keys are dead then, but the HUD's buttons may be in reach, and a screen would be left with the wrong controls.
bool AreControlsHeld() { return InputManager::CurrentInput() == InputType::Sleep; }

}  // namespace

template <class Subject, class Panel>
void UI_Manager::OpensFor(Event<Subject*>& event, State itsState, const Ref<Panel>& panel) {
    // The panel is captured by reference, so the handler reads what the field holds when the event
    // arrives. Pass a field that lives as long as the manager, not a temporary.
    Listen(event, [this, itsState, &panel](Subject* subject) {
        if (!subject || !panel) return;
        MakeCurrent(*panel, itsState);
        panel->Init(*subject);
    });
}

void UI_Manager::OnEnable() {
    UIEvents& events = EventManager::UIEvents();
    Provide(events.UIManager, [this] { return this; });
    Listen(events.OpenCursor, OpenCursor);
    Listen(events.ToGame, &UI_Manager::ClosePanel);
    Listen(events.OpenToolTip, &UI_Manager::OpenTooltip);
    OpensFor(events.OpenTravelPanel, State::Travel, travelPanel);
    OpensFor(events.OpenBuyHousePanel, State::BuyHouse, buyHousePanel);
    OpensFor(events.OpenDriveCarPanel, State::DriveCar, drivePanel);
    OpensFor(events.OpenCarInfoPanel, State::CarInfo, carInfoPanel);
    OpensFor(events.OpenCarBuyPanel, State::CarBuying, carBuyPanel);
    OpensFor(events.OpenCarSellPanel, State::CarSelling, carSellPanel);
    OpensFor(events.OpenCirclePanel, State::CirclePanel, circleMenu);
    Listen(events.OpenHomelessPanel, [this] {
        MakeCurrent(*homelessPanel, State::Homeless);
        homelessPanel->Open();
    });
    Listen(events.OpenWaypointPanel, [this](const Node* target, WaypointID id) {
        target ? waypointPanel->SetWaypoint(id) : waypointPanel->CloseWaypoint();
    });
    // Sleeping names no panel, so UpdatePanel applies the settings of the one already current.
    // False is ignored here; leaving sleep takes another change of state.
    Listen(events.OpenSleepPanel, [this](bool open) {
        if (open) SetMainState(State::Sleep);
    });
    Listen(events.OpenInfoPanel, [this](const Info& info) {
        MakeCurrent(*infoPanel, State::Info);
        infoPanel->Init(info);
    });
    Listen(events.OpenSkillPanel, &UI_Manager::OpenSkillPanel);
    if (gameMode == GameMode::Normal)
        Listen(PerRun<InputReader>().playerInput.playerSkillPanel, &UI_Manager::ClickSkillPanel);
    Listen(EventManager::PlayerEvents().MyTransform, [this](Node& node) { player = node; });
}

void UI_Manager::OnFirstFrame() {
    if (gameMode != GameMode::Normal) return;
    SetMainState(State::Game);
    mainState = MainState::Game;
}

// Coming from the game, the HUD is spared, since ShowHud decides by useGamePanel whether it stays.
// The caller still has to open or fill the new panel: nothing here switches its node on.
void UI_Manager::MakeCurrent(UI_PanelBase& panel, State itsState) {
    // Nothing else would ever take the earlier panel off the screen.
    if (currentBasePanel && currentBasePanel != &panel && state != State::Game)
        currentBasePanel->GetNode().SetActive(false);
    // Must be set before SetMainState, whose UpdatePanel would otherwise apply the earlier panel's
    // cursor and input mode.
    currentBasePanel = panel;
    SetMainState(itsState);
}

void UI_Manager::SetMainState(State next) {
    // A state that already holds ends the call without UpdatePanel. OpenPausePanel calls
    // UpdatePanel itself, as closing the menu leaves the state unchanged.
    if (std::exchange(state, next) == next) return;
    const auto showCrossHair = [this](bool on) {
        if (miniPanels.crossHair) miniPanels.crossHair->SetActive(on);
    };
    if (state == State::Game) {
        currentBasePanel = gamePanel;
        showCrossHair(!AreSightsCovered());
        // Switches the HUD on whatever the covers say; ShowHud, at the end of UpdatePanel, hides
        // it again if hudCovers is above 0.
        gamePanel->Open();
    }
    if (state == State::DriveCar || state == State::Tablet || state == State::BuyHouse) showCrossHair(false);
    if (state == State::Pause) OpenCursor(true);
    UpdatePanel();
}

void UI_Manager::UpdatePanel() {
    if (!currentBasePanel) return;
    currentBasePanel->UpdatePanel();
    VolumeManager::OpenUIBlur(currentBasePanel->useBlur);
    ShowHud();
}

void UI_Manager::ShowHud() {
    if (gamePanel && currentBasePanel) gamePanel->GetNode().SetActive(currentBasePanel->useGamePanel && hudCovers == 0);
}

// Either kind of cover hides the sights, but only Cover::Hud hides the HUD. With one of each on,
// sightsCovers is 2 and hudCovers 1; lifting the Hud cover leaves 1 and 0, so the HUD may return
// while the cross-hair stays off.
void UI_Manager::CoverView(Cover what, bool covered) {
    const int step = covered ? 1 : -1;
    // Stopping at 0 keeps a surplus lift from cancelling out the next cover.
    sightsCovers = std::max(0, sightsCovers + step);
    if (what == Cover::Hud) hudCovers = std::max(0, hudCovers + step);
    if (AreSightsCovered()) {
        if (miniPanels.crossHair) miniPanels.crossHair->SetActive(false);
        SetActive(miniPanels.displayer, false);
    } else if (state == State::Game && miniPanels.crossHair) {
        miniPanels.crossHair->SetActive(true);
    }
    ShowHud();
}

void ViewCover::OnEnable() {
    if (!ui) ui = UI_Manager::Instance();
    // The flag is raised only once a manager is found, so OnDisable never lifts a cover that was
    // not counted.
    if (ui && !std::exchange(covering, true)) ui->CoverView(what, true);
}

void ViewCover::OnDisable() {
    if (ui && std::exchange(covering, false)) ui->CoverView(what, false);
}

void UI_Manager::ClosePanel() {
    // Already in the game there is nothing to close, and taking the game panel down would leave the HUD hidden.
    if (state == State::Game) return;
    if (mainState == MainState::Pause) OpenPausePanel(false);
    mainState = MainState::Game;
    // Must come before SetMainState, which points currentBasePanel at the HUD; the other way
    // round, the HUD would be switched off and the closed screen left up.
    if (currentBasePanel) currentBasePanel->GetNode().SetActive(false);
    SetMainState(State::Game);
}

void UI_Manager::OpenCursor(bool isFree) { Input::SetPointerCaptured(!isFree); }

// Escape goes to the topmost layer: the pause menu if it is up, else the current panel, whose Back
// by default raises ToGame and so ends in ClosePanel. Walking, driving and drag racing open the
// pause menu instead.
void UI_Manager::ClickEscape() {
    if (mainState == MainState::Pause)
        pausePanel->Back();
    else if (state == State::Game || state == State::DriveCar || state == State::DragRacePanel || !currentBasePanel)
        OpenPausePanel(true);
    else
        currentBasePanel->Back();
}

// Pausing fades the rest of the interface to alpha 0, mutes the listener and stops time, but keeps
// state and currentBasePanel, so closing can bring the same screen back.
void UI_Manager::OpenPausePanel(bool open) {
    if (open && AreControlsHeld()) return;
    // Read before SetPause changes it: the banner is shown only when a pause really ended, not
    // when a close is asked for with none on.
    const bool wasPaused = InternetAvailabilityTestScript::IsPause();
    mainState = open ? MainState::Pause : MainState::Game;
    mainPanel->alpha = open ? 0 : 1;
    if (sights) sights->alpha = mainPanel->alpha;
    Audio::SetListenerVolume(open ? 0 : SettingsManager::Instance().settings.mainVolume);
    VolumeManager::OpenUIBlur(open);
    Time::SetScale(open ? 0 : 1);
    InternetAvailabilityTestScript::SetPause(open);
    ImersiveAdsRc::Hide(open);
    if (open) return pausePanel->Open();

    pausePanel->GetNode().SetActive(false);
    // Brings back the cursor, input mode and blur of the panel beneath, whose blur the call above
    // has just switched off.
    UpdatePanel();
    if (wasPaused && InGameAd::Instance()) AdsManager::ShowBannerAd(BannerAdTypes::BANNER);
    InternetAvailabilityTestScript::Check();
    AdsManager::HideBannerAd(BannerAdTypes::NATIVE);
    EventManager::AudioEvents().PlayUIClick();
}

void UI_Manager::ClickSkillPanel() {
    if (mainState == MainState::Game) state == State::Skill ? ClosePanel() : OpenSkillPanel(true);
}

void UI_Manager::OpenSkillPanel(bool open) {
    if (!open || state != State::Game || mainState != MainState::Game || AreControlsHeld()) return;
    MakeCurrent(*skillPanel, State::Skill);
    skillPanel->Init(*EventManager::SkillEvents().SkillManager());
}

void UI_Manager::OpenTooltip(const std::optional<std::string>& text) {
    tooltip->SetActive(text.has_value());
    if (text) tooltip->GetNode().GetInChildren<Label>()->SetText(*text);
}

void UI_Manager::OnLateUpdate() {
    if (!tooltip->IsActiveSelf()) return;
    if (state == State::Game && Input::IsPointerCaptured()) tooltip->SetActive(false);
    tooltip->MoveToPixel(Input::PointerPosition());
}

void UI_Manager::NotEnoughCash() {
    Notify("ui_no_cash");
    AdsManager::Vibrate();
}

void UI_Manager::NotEnoughSkills() {
    AdsManager::Vibrate();
    Notify("ui_no_skills");
}

// The time scale is put back before the load, because pausing left it at 0. A tutorial is left
// without saving.
void UI_Manager::GoMainMenu() {
    InternetAvailabilityTestScript::SetPause(false);
    Time::SetScale(1);
    if (!IsTutorial()) AutoSaveSystem::SaveGame();
    SceneLoader::LoadScene(KellScenes::MainMenu);
    Report("Pause_Home_Clk", "tutorial_pause_mainmenu");
}

void UI_Manager::SaveGame() {
    AutoSaveSystem::SaveGame();
    Report("Save_clk", "tutorial_Save_clk");
}

void UI_Manager::SkipDay() {
    if (state == State::DriveCar) return Notify("ui_exit_car_skip_day");
    AdsManager::ShowRewardedAd("Rewarded_skip_daybtn", *this, [] {
        EventManager::TimeEvents().TimeManager()->Sleep();
        Report("Skip_Day_Clk");
    });
}

void UI_Manager::OpenAdStore() {
    if (videoAdStore) videoAdStore->SetActive(true);
    Report("Store_Clk");
}

// Works as a toggle, but opens only from State::Game, so it cannot push another panel aside.
void UI_Manager::ClickDeveloperPanel() {
    if (mainState != MainState::Game || !devPanel) return;
    if (state == State::Dev) return ClosePanel();
    if (state != State::Game) return;
    MakeCurrent(*devPanel, State::Dev);
    devPanel->Open();
}

void UI_Manager::ResetMyPos() {
    InternetAvailabilityTestScript::SetPause(false);
    OpenPausePanel(false);
    // The pause hid the billboards, and a car brought back would otherwise leave them hidden for good.
    ImersiveAdsRc::Hide(false);
    const Node* point = Scenes::Root().Find("Player Respawn Pos");
    if (point && player && player->IsActive()) {
        if (player->Get<Car>()) return BringBack(*player, *point);
        player->SetPose(point->GetPose());
    }
    Report("Respawn_clk", "tutorial_Respawn_clk");
}

void UI_Manager::BringBack(Node& car, const Node& point) {
    // A teleported body keeps its speed, and the car would go on at it from the lot.
    if (auto* body = car.Get<RigidBody>()) {
        // Interpolation goes off before the jump, so that the body is not drawn sliding from the
        // old place to the new one.
        body->SetInterpolated(false);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    car.SetPose(point.GetPose());
    // Left uninterpolated, the car would judder for as long as it is driven on.
    CarInterModeInSpeedTest();
}

// Acts on player, not on a node passed in; this suits BringBack because ResetMyPos hands it the
// player's own node. Without a body no routine is started.
void UI_Manager::CarInterModeInSpeedTest() {
    if (player)
        if (auto* body = player->Get<RigidBody>()) Start(InterpolateAgain(*body));
}

Routine UI_Manager::InterpolateAgain(Ref<RigidBody> body) {
    co_await Seconds{interpolateAgainAfter};
    if (!body) co_return;
    body->SetInterpolated(true);
    Log::Info("Interpolation mode");
}

void UI_Manager::TurnCityFromTopSpeed() {
    InternetAvailabilityTestScript::SetPause(false);
    Time::SetScale(1);
    Report("Speed_test_back_To_Town");
    SceneLoader::LoadScene(KellScenes::City);
}

}  // namespace forecourt
