#include "game/ui/UI_Manager.h"

#include "engine/canvas/Element.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/core/SceneLoader.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/Feedback.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

template <class Subject, class Panel>
void UI_Manager::OpensFor(Event<Subject*>& event, State itsState, const Ref<Panel>& panel) {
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
    Listen(EventManager::PlayerEvents().MyTransform, [this](Node& node) { player = node; });
}

void UI_Manager::OnFirstFrame() {
    if (gameMode != GameMode::Normal) return;
    SetMainState(State::Game);
    mainState = MainState::Game;
}

void UI_Manager::MakeCurrent(UI_PanelBase& panel, State itsState) {
    currentBasePanel = panel;
    SetMainState(itsState);
}

void UI_Manager::SetMainState(State next) {
    if (std::exchange(state, next) == next) return;
    const auto showCrossHair = [this](bool on) {
        if (miniPanels.crossHair) miniPanels.crossHair->SetActive(on);
    };
    if (state == State::Game) {
        currentBasePanel = gamePanel;
        showCrossHair(true);
        gamePanel->Open();
    }
    if (state == State::DriveCar || state == State::Tablet) showCrossHair(false);
    if (state == State::Pause) OpenCursor(true);
    UpdatePanel();
}

void UI_Manager::UpdatePanel() {
    if (!currentBasePanel) return;
    currentBasePanel->UpdatePanel();
    gamePanel->GetNode().SetActive(currentBasePanel->useGamePanel);
}

void UI_Manager::ClosePanel() {
    mainState = MainState::Game;
    if (state == State::Game) return;
    if (currentBasePanel) currentBasePanel->GetNode().SetActive(false);
    SetMainState(State::Game);
}

void UI_Manager::OpenCursor(bool isFree) { Input::SetPointerCaptured(!isFree); }

void UI_Manager::ClickEscape() {
    if (currentBasePanel) currentBasePanel->Back();
}

void UI_Manager::NotEnoughCash() {
    Notify("ui_no_cash");
    AdsManager::Vibrate();
}

void UI_Manager::NotEnoughSkills() {
    AdsManager::Vibrate();
    Notify("ui_no_skills");
}

void UI_Manager::GoMainMenu() {
    Time::SetScale(1);
    if (!IsTutorial()) AutoSaveSystem::SaveGame();
    SceneLoader::LoadScene(KellScenes::MainMenu);
    Report("Pause_Home_Clk", "tutorial_pause_mainmenu");
}

}  // namespace forecourt
