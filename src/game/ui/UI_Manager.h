#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"
#include "game/core/KellScenes.h"

namespace forecourt {

class BuyHousePanel;
class CarBuyPanel;
class CarPanel;
class CarSellPanel;
class CircleMenu;
class DevPanel;
class DrivePanel;
class Element;
class GamePanel;
class HomelessPanel;
class InfoPanel;
class Label;
class PausePanel;
class RigidBody;
class SkillPanel;
class SleepVideoPanel;
class Tablet;
class TabletMainPanel;
class TravelPanel;
class UI_PanelBase;
class WaypointPanel;

/// The scene's interface: which panel is current, the pause menu over it, and the widgets of the HUD.
class UI_Manager final : public Behaviour, public Single<UI_Manager> {
public:
    enum class State {
        None,
        Game,
        CarBuying,
        CarSelling,
        DriveCar,
        Tablet,
        Sleep,
        Travel,
        Repair,
        Info,
        CarInfo,
        Pause,
        CirclePanel,
        Demo,
        Wash,
        Paint,
        Decoration,
        Dev,
        Tuning,
        GasStation,
        Skill,
        BuyHouse,
        BlackJack,
        BlackMarket,
        Auction,
        DragRaceData,
        TopSpeedPanel,
        DragRacePanel,
        Homeless
    };
    /// The pause menu is a layer: the state and panel beneath it stay as they are.
    enum class MainState { None, Game, Pause };

    /// The small widgets of the HUD. Their owners drive them.
    struct MiniPanels {
        Ref<Element> crossHair;
        /// The prompt for what the player looks at, with its key and its text.
        Ref<Node> displayer;
        Ref<Label> promptKey, promptText;
        Ref<Label> clockText, dayText;
        Ref<Node> taxPanel, skillPointPanel;
        Ref<Label> skillPointText;
        /// Whether the office is open.
        Ref<Label> officeStateText;
        /// Shown while a buyer is at the office.
        Ref<Node> haveACustomerPanel;
        /// Which cars in the garage nobody can walk up to.
        Ref<Node> reachWarningPanel;
        Ref<Label> reachWarningText;
        /// Tells that the car market is open today.
        Ref<Node> carTradeAreaPanel;
        /// Whether the office needs its trash taken out.
        Ref<Node> clearPanel;
        Ref<Label> clearText;
        /// The auction's line: that a sale is on today, and its hour.
        Ref<Node> auctionPanel;
        Ref<Label> auctionTimeText;
    };

    GameMode gameMode = GameMode::Normal;
    MiniPanels miniPanels;
    /// All of the interface but the pause menu: the HUD with the panels, and the marks that lie on the view.
    Ref<Element> mainPanel, sights;
    Ref<Node> PlayerMobileInputs, CarMobileInputs;
    /// The touch buttons of the hand items, shown while each is in hand.
    Ref<Node> _HammerButton, _BeerButton, _GunButton, _SpongeButton;
    /// The junkyard's reward-car banner, its mission pop-up, and the smashed-car counter (whose label holds the
    /// count's text).
    Ref<Node> JunkYardRewardCar, goToJunkYardPanel, junkCarCounting;
    /// The HUD's description block, hidden while the tablet is in hand.
    Ref<Node> description;
    /// The walker, or the car being driven.
    Ref<Node> player;

    Ref<Element> tooltip;
    Ref<SleepVideoPanel> watchVideoSleep;
    /// The rewarded-video store, a pop-up shown by activating it.
    Ref<Node> videoAdStore;
    Ref<DevPanel> devPanel;

    Ref<GamePanel> gamePanel;
    Ref<PausePanel> pausePanel;
    Ref<TravelPanel> travelPanel;
    Ref<BuyHousePanel> buyHousePanel;
    Ref<HomelessPanel> homelessPanel;
    Ref<WaypointPanel> waypointPanel;
    Ref<InfoPanel> infoPanel;
    Ref<SkillPanel> skillPanel;
    Ref<DrivePanel> drivePanel;
    Ref<CarPanel> carInfoPanel;
    Ref<CarBuyPanel> carBuyPanel;
    Ref<CarSellPanel> carSellPanel;
    Ref<CircleMenu> circleMenu;
    /// The tablet's screen, which the tablet takes into its hands.
    Ref<TabletMainPanel> tabletPanel;
    Ref<forecourt::Tablet> tablet;

    State GetState() const { return state; }
    MainState GetMainState() const { return mainState; }
    void SetMainState(State next);
    /// Puts the current panel's settings into effect.
    void UpdatePanel();
    void ClosePanel();
    static void OpenCursor(bool isFree);
    void ClickEscape();
    void OpenPausePanel(bool open);
    void ClickSkillPanel();
    void OpenSkillPanel(bool open);

    /// Makes a panel answer its event from now on: it becomes the current panel, in that state, and is handed what the
    /// event brought, unless that is nothing. For panels that the scene mounts beside the manager's own.
    template <class Subject, class Panel>
    void Serve(Event<Subject*>& event, State itsState, Panel& panel) {
        Listen(event, [this, itsState, served = Ref<Panel>(panel)](Subject* subject) {
            if (!subject || !served) return;
            MakeCurrent(*served, itsState);
            served->Init(*subject);
        });
    }

    static void NotEnoughCash();
    static void NotEnoughSkills();
    void GoMainMenu();
    static void SaveGame();
    void SkipDay();
    /// The store button of the HUD.
    void OpenAdStore();
    /// The developer control: opens or closes the developer panel, from the game only.
    void ClickDeveloperPanel();
    /// Puts the player back on the lot, or the car that the player drives, at rest.
    void ResetMyPos();
    /// Half a second on, the body of what the player is (a car, as a rule) moves smoothly between physics steps again.
    void CarInterModeInSpeedTest();
    static void TurnCityFromTopSpeed();

    /// What a game that holds the view takes off the screen while it is played: the cross-hair and the prompt, or
    /// the HUD with them (a game that needs the cash shows its own).
    enum class Cover { Sights, Hud };
    /// Takes it off, or puts it back as the current panel has it. Covers add up; each is lifted once.
    void CoverView(Cover what, bool covered);
    /// Nothing can be aimed at or used then.
    bool AreSightsCovered() const { return sightsCovers > 0; }

private:
    void OnWake() override { BecomeInstance(); }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OpenTooltip(const std::optional<std::string>& text);

    /// Answers an event by making that panel current and handing it what the event brought, unless that is nothing.
    template <class Subject, class Panel>
    void OpensFor(Event<Subject*>& event, State itsState, const Ref<Panel>& panel);
    void MakeCurrent(UI_PanelBase& panel, State itsState);
    void ShowHud();
    void BringBack(Node& car, const Node& point);
    Routine InterpolateAgain(Ref<RigidBody> body);

    static constexpr float interpolateAgainAfter = .5f;

    int sightsCovers = 0, hudCovers = 0;
    State state = State::None;
    MainState mainState = MainState::None;
    Ref<UI_PanelBase> currentBasePanel;
};

/// Covers the view while its node is on: on a game's camera, or on a game held in the hands.
class ViewCover final : public Behaviour {
public:
    UI_Manager::Cover what = UI_Manager::Cover::Hud;
    Ref<UI_Manager> ui;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool covering = false;
};

}  // namespace forecourt
