#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/ISaveable.h"

namespace forecourt {

class AudioSource;
class Button;
class Car;
class CarSettings;
class Collider;
class Computer;
class Label;
class NavmeshPathDraw;
class Office;
class Outline;
class Tablet_PostPanel;
class TimeManager;
class TownCarSpawner;
class WaypointManager;

/// The kinds of step of the first day, and of what the game reports to it.
enum class TutorialID {
    None,
    CollectTrash,
    UpdateSign,
    TravelTo,
    BuyCar,
    ToSell,
    OpenOffice,
    Customer,
    OnSell,
    Sleep,
    END
};

/// The name of a kind as the data and the text keys spell it.
std::string_view NameOf(TutorialID id);

/// The guided first day of a new game: which step is current, the panel that says what to do, and everything the
/// town shows, hides, locks or points at for each step. The rest of the game reports what the player did through
/// `EventManager::InteractTutorialItem`; a step counts only reports of its own kind. It ends at the main menu.
class TutorialManager final : public Behaviour, public ISaveable {
public:
    struct TutorialItem {
        TutorialID id = TutorialID::None;
        /// From "tut_" and the kind's name in lower case.
        std::string title;
        std::string desc;
        std::string localizationKey;
        int totalCount = 1;
        int currentCount = 0;
        bool showCount = true;

        bool IsDoneTutorial() const { return currentCount >= totalCount; }
    };

    /// Where the steps of the first day are authored.
    static constexpr std::string_view dataFile = "tutorial.json";
    static constexpr std::string_view skipPlacement = "Rewarded_ad_watch_tutorial_Skip";
    /// The step whose leaving may show an interstitial.
    static constexpr int trashStep = 0;

    bool isTutorial = false;
    int tutorialIndex = -1;
    std::vector<TutorialItem> tutorials = LoadSteps();
    /// Leaves a new game as it is, for working on the town.
    bool isEditor = false;

    // The panel.
    Ref<Node> tutorialPanel;
    Ref<Label> tutorialTitleText, tutorialText;
    Ref<Node> tutorialPanelRewarded;
    Ref<AudioSource> source;
    Ref<Node> tutorialWakeUp, tutorialWakeUpSign;

    // What the steps point at.
    Ref<Node> bedPos, officePos, busStationPos;
    Ref<WaypointManager> wayPointManager;
    Ref<Node> tutColliders;
    Ref<Collider> doorCollider, computer;
    Ref<Node> dontSellButton, blackMarketMan;
    Ref<Button> officeEditModeButton;
    Ref<Computer> activeComputer;
    Ref<Tablet_PostPanel> postPanel;
    Ref<Node> bin, watchVideo;
    Ref<Outline> containerOutline, bedOutline;
    Ref<forecourt::TimeManager> timeManager;
    Ref<TownCarSpawner> CarSpawner;
    Ref<NavmeshPathDraw> myCarNavPath, officeToBusPath, officeToBusPath2, busStopToContainer;
    /// Becomes the first car's own guide to the carport once it is known.
    Ref<NavmeshPathDraw> carToOfficePath;
    Ref<Node> navMesh, navMeshObj, navMeshComponents;
    Ref<CarSettings> carSettings;
    Ref<Node> mycar;
    std::vector<Ref<Node>> objsToOffOnTutorial;
    Ref<Node> exitCarBtn, officeParkingParticles, parkingCube;
    /// The office's one-off trash piles of the first morning.
    Ref<Node> restoreObjs;
    Ref<Office> office;

    /// The authored steps, each with its count at 0.
    static std::vector<TutorialItem> LoadSteps();

    /// While loading a new game, before its clock is set.
    void InitTutorial();
    /// Soon after a new game has loaded: the wake-up screen, then the first step.
    void StartNewGameTut();
    void StartTutorial();
    void InteractTutorialItem(TutorialID id);
    void NextTutorial();
    void CheckTutorial();
    void SetupTutorial();
    void UpdateTutorialPanel();
    void UpdateText();
    void DoneTutorials();
    /// The skip button: a video, then the skip.
    void TutorialSkipClick();
    void SkipTutorials();
    void ExitCar(Car& car);
    void RotateCamTowardTarget(const Node& target);
    void EnableOutlineBusStop(bool active);
    // Called by the town's triggers.
    void StartPathContainer();
    void SetNeighbourHoodCamPos();
    void WaitForStopNavMesh();
    /// Walking to the neighbourhood counts as riding there; either way the look turns to the first car.
    void ArriveInNeighbourhood();
    /// The first car driven out of the carport before it is posted: its guide and the carport's marks come back.
    void CarLeftCarport();
    /// The button shown in the carport: gets out of the tutorial car.
    void ExitCarButton();

    /// The current step, or nothing before the first and after the last.
    const TutorialItem* Current() const;
    /// The instruction of the current step as the panel shows it, with the keys of the player's device.
    std::string Instruction() const;

    std::string_view DataID() const override { return "Tutorial"; }
    bool IsWorkingData() const override { return isWorkingData; }
    void Save(GameData& game) override;
    void Load(const GameData& game) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    Routine EndingRoutine();
    Routine CustomerRoutine();
    Routine ClearCarControl(Ref<Car> car);
    void FindTutorialCar();
    /// Takes that car as the first day's car, with the guide to the carport.
    void AdoptCar(Car& car);
    Office* TheOffice() const;
    void SpawnBuyers();
    /// Brings buyers again while the posted car waits with none: the office was closed, or they left.
    void KeepBuyersComing();
    bool IsCurrent(TutorialID id) const;

    bool isWorkingData = false;
    float buyerlessSeconds = 0;
    /// Whether the panel last named the on-screen buttons.
    bool namedByTouch = false;
};

}  // namespace forecourt
