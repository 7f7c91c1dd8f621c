#include "game/ui/TutorialManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/input/Actions.h"
#include "engine/input/Rebinding.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/scene/Node.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CustomerManager.h"
#include "game/cars/TownCarSpawner.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/EventManager.h"
#include "game/core/GameData.h"
#include "game/core/GameSaver.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/TimeManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/InGameAd.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/office/Computer.h"
#include "game/office/Office.h"
#include "game/office/PanelOpener.h"
#include "game/office/Tablet_PostPanel.h"
#include "game/player/FirstPersonLook.h"
#include "game/player/GamePadIcons.h"
#include "game/player/InputManager.h"
#include "game/player/InputReader.h"
#include "game/seasons/ChristmasManager.h"
#include "game/town/NavmeshPathDraw.h"
#include "game/town/RandomPeople.h"
#include "game/town/WaypointManager.h"
#include "game/town/WaypointPanel.h"
#include "game/ui/DisplayLocalizedText.h"
#include "game/ui/InputDisplayer.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

using ID = TutorialID;

constexpr std::string_view names[] = {"None",       "CollectTrash", "UpdateSign", "TravelTo", "BuyCar", "ToSell",
                                      "OpenOffice", "Customer",     "OnSell",     "Sleep",    "END"};
constexpr float wakeUpSeconds = 3, carGuideDelay = 1, controlClearSeconds = .2f, customerSeconds = 3;
constexpr float navMeshFadeSeconds = 5;
/// The first morning's clock, and the evening that the bed step jumps to.
constexpr float morning = 7, evening = 20;
/// How long a posted car waits without a buyer before others come.
constexpr float buyerlessPatience = 8;

/// A step as the data file spells it.
struct StepData {
    std::string id, localizationKey, desc;
    int totalCount = 1;
    bool showCount = true;

    void Fields(auto& field) {
        field("id", id);
        field("localizationKey", localizationKey);
        field("desc", desc);
        field("totalCount", totalCount);
        field("showCount", showCount);
    }
};

struct StepsData {
    std::vector<StepData> steps;
    void Fields(auto& field) { field("steps", steps); }
};

ID IdNamed(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == std::end(names) ? ID::None : static_cast<ID>(found - std::begin(names));
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

/// The on-screen button of the action, in words, for a player who plays by touch.
std::string OnScreenButtonName(std::string_view action) {
    if (action == "Player/Interact") return Localization::Get("touch_button_use");
    if (action == "Car/ExitCar") return Localization::Get("touch_button_exit_car");
    return Localization::Get("touch_button_on_screen");
}

/// What the prompts show for the action, in words: a key's name, or the name of the pad's picture.
std::string ControlName(std::string_view action) {
    if (InputReader::IsByTouch()) return OnScreenButtonName(action);
    const Device device = PerRun<InputReader>().device;
    const Binding* binding = PromptBinding(Actions::Find(action), device);
    if (!binding) return std::string(action);
    const InputManager* manager = InputManager::Instance();
    const PadSprite* picture = PadPicture(manager ? manager->gamePadIcons.get() : nullptr, device, *binding);
    return picture ? picture->name : binding->DisplayName();
}

/// Puts the key or button of the player's device in place of each "{Map/Action}".
std::string WithControls(std::string text) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string_view name = std::string_view(text).substr(open + 1, close - open - 1);
        if (name.find('/') == std::string_view::npos) continue;
        const std::string key = KellHelper::Bold(ControlName(name));
        text.replace(open, close - open + 1, key);
    }
    return text;
}

template <class T>
void ShowNodeOf(const Ref<T>& behaviour, bool on) {
    if (behaviour) behaviour->GetNode().SetActive(on);
}

void Enable(const Ref<Collider>& collider, bool on) {
    if (collider) collider->SetEnabled(on);
}

void Enable(const Ref<Outline>& outline, bool on) {
    if (outline) outline->SetEnabled(on);
}

void SetTimeLocked(bool locked) { EventManager::TimeEvents().LockTime(locked); }

void ShowSkipDay(bool on) {
    if (InGameAd* ads = InGameAd::Instance()) SetActive(ads->skipDay, on);
}

void OutlineOfficeChair(bool on) {
    if (InGameAd* ads = InGameAd::Instance(); ads && ads->officeChair)
        if (Outline* chair = ads->officeChair->Get<Outline>()) chair->SetEnabled(on);
}

void MarkTutorialEnd() {
    Preferences::SetInt("isTutorialEnd", 1);
    AdsManager::isTutorialEnd() = true;
    if (InGameAd* ads = InGameAd::Instance()) SetActive(ads->speedTestTruck, true);
}

void GoMainMenu() {
    if (UI_Manager* ui = UI_Manager::Instance()) ui->GoMainMenu();
}

}  // namespace

std::string_view NameOf(TutorialID id) { return names[static_cast<int>(id)]; }

std::vector<TutorialManager::TutorialItem> TutorialManager::LoadSteps() {
    std::vector<TutorialItem> steps;
    for (const StepData& step : LoadData<StepsData>(dataFile).steps) {
        const ID id = IdNamed(step.id);
        if (id == ID::None) Log::Warning("The first day has a step of no known kind: {}", step.id);
        steps.push_back({.id = id,
                         .desc = step.desc,
                         .localizationKey = step.localizationKey,
                         .totalCount = step.totalCount,
                         .showCount = step.showCount});
    }
    return steps;
}

void TutorialManager::OnEnable() {
    Provide(EventManager::Get().TutorialManager, [this] { return this; });
    Listen(EventManager::Get().InteractTutorialItem, &TutorialManager::InteractTutorialItem);
    Listen(EventManager::PlayerEvents().ExitCar, &TutorialManager::ExitCar);
    Listen(Localization::LanguageChanged(), [this] {
        if (isTutorial) UpdateText();
    });
    // The panel names the keys of the device in use, which may change or be rebound at any time.
    const auto renameKeys = [this] {
        if (tutorialPanel && tutorialPanel->IsActiveSelf()) UpdateTutorialPanel();
    };
    Listen(PerRun<InputReader>().deviceChanged, renameKeys);
    Listen(Rebinding::Ended(), [renameKeys](bool) { renameKeys(); });
}

void TutorialManager::OnUpdate() {
    if (!isTutorial) return;
    // The lesson names the on-screen button to a player who plays by touch, and the key to any other.
    if (const bool byTouch = InputReader::IsByTouch(); byTouch != namedByTouch) {
        namedByTouch = byTouch;
        if (tutorialPanel && tutorialPanel->IsActiveSelf()) UpdateTutorialPanel();
    }
    if (IsCurrent(ID::OnSell)) KeepBuyersComing();
}

bool TutorialManager::IsCurrent(TutorialID id) const {
    const TutorialItem* step = Current();
    return step && step->id == id;
}

const TutorialManager::TutorialItem* TutorialManager::Current() const {
    if (tutorialIndex < 0 || tutorialIndex >= static_cast<int>(tutorials.size())) return nullptr;
    return &tutorials[tutorialIndex];
}

void TutorialManager::InitTutorial() {
    if (isEditor) return;
    office = EventManager::OfficeEvents().Office();
    Enable(doorCollider, false);
    SetActive(blackMarketMan, false);
    SetActive(tutColliders, true);
    SetActive(restoreObjs, true);
    Enable(containerOutline, false);
    Enable(bedOutline, false);
    KellHelper::SetActiveList(objsToOffOnTutorial, false);
    ShowSkipDay(false);
}

void TutorialManager::StartNewGameTut() {
    Report("Tutorial_Day_start");
    SetActive(tutorialWakeUp, true);
    SetActive(tutorialWakeUpSign, false);
    if (isTutorial) {
        SetActive(bin, false);
        SetActive(watchVideo, false);
        if (ChristmasManager* christmas = ChristmasManager::Instance()) christmas->SantaBox(false);
    }
    After(wakeUpSeconds, [this] { StartTutorial(); });
}

void TutorialManager::StartTutorial() {
    SetActive(tutorialWakeUp, false);
    SetActive(tutorialWakeUpSign, false);
    activeComputer = PanelOpener::GetActiveComputer();
    if (activeComputer) {
        computer = activeComputer->GetNode().Get<Collider>();
        Enable(computer, false);
        postPanel = activeComputer->postPanel;
    }
    InputManager::EnableInput(InputType::Player);
    if (!isTutorial) {
        // A game whose lessons were skipped before it was ever saved starts at once.
        SetTimeLocked(false);
        if (TimeManager* clock = EventManager::TimeEvents().TimeManager()) clock->init = true;
        return;
    }
    UpdateText();
    NextTutorial();
}

void TutorialManager::InteractTutorialItem(TutorialID id) {
    if (!isTutorial || tutorialIndex == -1 || !IsCurrent(id)) return;
    TutorialItem& step = tutorials[tutorialIndex];
    if (++step.currentCount < step.totalCount)
        UpdateTutorialPanel();
    else
        NextTutorial();
}

void TutorialManager::NextTutorial() {
    SetActive(tutorialPanel, false);
    if (source) source->Play();
    if (tutorialIndex == trashStep) {
        if (NorvRemoteConfig::Get().collect_trash) AdsManager::ShowInterStitial("Tutorial_GarbageClear");
        Report("tutorial_garbage_cleard");
    }
    ++tutorialIndex;
    CheckTutorial();
}

void TutorialManager::CheckTutorial() {
    if (tutorialIndex > static_cast<int>(tutorials.size()) - 1)
        DoneTutorials();
    else
        SetupTutorial();
}

void TutorialManager::SetupTutorial() {
    if (wayPointManager) wayPointManager->CloseTarget();
    if (carSettings) SetActive(carSettings->pathDraw, false);
    TutorialItem& step = tutorials[tutorialIndex];
    TimeManager* clock = timeManager ? timeManager.Get() : EventManager::TimeEvents().TimeManager();
    switch (step.id) {
        case ID::CollectTrash:
            step.totalCount = restoreObjs ? std::max<int>(restoreObjs->Children().size(), 1) : step.totalCount;
            EventManager::TimeEvents().SetTime(morning);
            SetTimeLocked(true);
            break;
        case ID::UpdateSign:
            Enable(computer, true);
            Enable(doorCollider, true);
            break;
        case ID::TravelTo:
            SetActive(bin, true);
            Enable(computer, true);
            Enable(doorCollider, true);
            SetActive(tutColliders, false);
            if (wayPointManager && busStationPos) wayPointManager->SetTarget(*busStationPos, WaypointID::TravelPoint);
            SetActive(navMesh, true);
            ShowNodeOf(officeToBusPath, true);
            EnableOutlineBusStop(true);
            if (busStationPos) RotateCamTowardTarget(*busStationPos);
            break;
        case ID::BuyCar:
            ShowNodeOf(officeToBusPath, false);
            ShowNodeOf(officeToBusPath2, false);
            EnableOutlineBusStop(false);
            FindTutorialCar();
            break;
        case ID::ToSell:
            // Another seller's car bought instead is the one to be driven home.
            if (Office* business = TheOffice(); business && !business->allCars.empty() && business->allCars.back() &&
                                                &business->allCars.back()->GetNode() != mycar.Get())
                AdoptCar(*business->allCars.back());
            SetActive(dontSellButton, false);
            if (officeEditModeButton) officeEditModeButton->SetInteractable(false);
            ShowNodeOf(myCarNavPath, false);
            if (wayPointManager && officePos) wayPointManager->SetTarget(*officePos, WaypointID::CarDealerShip);
            if (carSettings) SetActive(carSettings->pathDraw, true);
            SetActive(navMeshComponents, true);
            SetActive(navMeshObj, true);
            // The car is bought: the carport shows where it is to be parked.
            SetActive(officeParkingParticles, true);
            SetActive(parkingCube, true);
            break;
        case ID::OpenOffice:
            OutlineOfficeChair(false);
            SetActive(parkingCube, false);
            SetActive(officeParkingParticles, false);
            Enable(doorCollider, true);
            break;
        case ID::Customer: Start(CustomerRoutine()); break;
        case ID::OnSell:
            buyerlessSeconds = 0;
            SpawnBuyers();
            break;
        case ID::Sleep:
            if (officeEditModeButton) officeEditModeButton->SetInteractable(true);
            SetActive(dontSellButton, true);
            EventManager::TimeEvents().SetTime(evening);
            SetTimeLocked(false);
            if (clock) clock->init = true;
            if (wayPointManager && bedPos) wayPointManager->SetTarget(*bedPos, WaypointID::Bed);
            EnableOutlineBusStop(true);
            ShowNodeOf(officeToBusPath, true);
            Enable(containerOutline, true);
            Enable(bedOutline, true);
            break;
        case ID::END:
            SetActive(blackMarketMan, true);
            SetActive(watchVideo, true);
            SetActive(bin, true);
            Enable(containerOutline, false);
            Enable(bedOutline, false);
            SetActive(navMesh, false);
            ShowNodeOf(officeToBusPath, false);
            ShowNodeOf(busStopToContainer, false);
            EnableOutlineBusStop(false);
            KellHelper::SetActiveList(objsToOffOnTutorial, true);
            ShowSkipDay(true);
            Start(EndingRoutine());
            break;
        default: break;
    }
    UpdateTutorialPanel();
    // Opened before it was asked for, the office needs no second turn of the board, which would close it.
    if (const Office* business = TheOffice(); step.id == ID::OpenOffice && business && business->isOpen)
        InteractTutorialItem(ID::OpenOffice);
}

void TutorialManager::FindTutorialCar() {
    if (!CarSpawner) return;
    for (Car* car : CarSpawner->cars)
        if (car && car->GetNode().name.find(TownCarSpawner::tutorialCarName) != std::string::npos) AdoptCar(*car);
    if (!carSettings || !carSettings->carSeller) return;
    Node& seller = *carSettings->carSeller;
    if (RandomPeople* figure = seller.Get<RandomPeople>()) figure->ShowTutorialMarks();
    if (wayPointManager) wayPointManager->SetTarget(seller, WaypointID::BuyCar);
    if (myCarNavPath) myCarNavPath->destination = seller;
    After(carGuideDelay, [this] {
        Log::Info("myCarNavPath");
        if (IsCurrent(ID::BuyCar)) ShowNodeOf(myCarNavPath, true);
    });
}

void TutorialManager::AdoptCar(Car& car) {
    if (carSettings && carToOfficePath && carSettings->pathDraw.Get() == &carToOfficePath->GetNode())
        carSettings->pathDraw = {};
    mycar = car.GetNode();
    carSettings = car.carSettings;
    if (carSettings && !carSettings->pathDraw && carToOfficePath) {
        carToOfficePath->GetNode().SetParent(car.GetNode(), Node::Keep::LocalPose);
        carSettings->pathDraw = carToOfficePath->GetNode();
    }
}

Routine TutorialManager::CustomerRoutine() {
    if (postPanel) SetActive(postPanel->sellPricePanel, false);
    if (InGameAd* ads = InGameAd::Instance()) {
        SetActive(ads->webPageTutorialHighlite, false);
        ads->isPostDone = true;
    }
    co_await Seconds{customerSeconds};
    InteractTutorialItem(ID::Customer);
}

Office* TutorialManager::TheOffice() const { return office ? office.Get() : EventManager::OfficeEvents().Office(); }

void TutorialManager::SpawnBuyers() {
    Office* business = TheOffice();
    CustomerManager* buyers = CustomerManager::Instance();
    if (!business || !buyers) return;
    for (Car* car : business->allCars)
        if (car && car->carStates.isSelling) {
            buyers->SpawnCustomerForTutorial(CustomerManager::CreateTutorialCustomerData(*car, morning));
            return;
        }
}

void TutorialManager::KeepBuyersComing() {
    const CustomerManager* buyers = CustomerManager::Instance();
    if (!buyers || std::ranges::any_of(buyers->customers, [](const Ref<Customer>& one) { return bool(one); })) {
        buyerlessSeconds = 0;
        return;
    }
    buyerlessSeconds += Time::Delta();
    if (buyerlessSeconds < buyerlessPatience) return;
    buyerlessSeconds = 0;
    Log::Info("tut: buyers come again");
    SpawnBuyers();
}

Routine TutorialManager::EndingRoutine() {
    TimeManager* clock = timeManager ? timeManager.Get() : EventManager::TimeEvents().TimeManager();
    co_await Until{[clock] { return !clock || clock->init; }};
    AutoSaveSystem::SaveGame();
    InteractTutorialItem(ID::END);
}

void TutorialManager::UpdateTutorialPanel() {
    const TutorialItem* step = Current();
    if (!isTutorial || !step) return;
    if (tutorialTitleText) DisplayLocalizedText(*tutorialTitleText, Upper(step->title));
    if (tutorialText) tutorialText->SetText(Instruction());
    SetActive(tutorialPanel, true);
}

std::string TutorialManager::Instruction() const {
    const TutorialItem* step = Current();
    if (!step) return "";
    std::string text = WithControls(Localization::Get(step->localizationKey));
    if (step->showCount)
        text +=
            KellHelper::Bold(KellHelper::Color(fmt::format(" ({}-{})", step->currentCount, step->totalCount), "Red"));
    return text;
}

void TutorialManager::UpdateText() {
    for (TutorialItem& step : tutorials) step.title = Localization::Get("tut_" + Lower(NameOf(step.id)));
    UpdateTutorialPanel();
}

void TutorialManager::DoneTutorials() {
    isTutorial = false;
    SetActive(tutorialPanel, false);
    MarkTutorialEnd();
    Enable(containerOutline, false);
    Enable(bedOutline, false);
    GoMainMenu();
}

void TutorialManager::TutorialSkipClick() {
    AdsManager::ShowRewardedAd(skipPlacement, *this, [this] { SkipTutorials(); });
}

void TutorialManager::SkipTutorials() {
    if (!isTutorial) return;
    isTutorial = false;
    if (TimeManager* clock = EventManager::TimeEvents().TimeManager()) clock->init = true;
    SetTimeLocked(false);
    SetActive(blackMarketMan, true);
    Enable(doorCollider, true);
    Enable(computer, true);
    SetActive(tutColliders, false);
    if (wayPointManager) wayPointManager->CloseTarget();
    SetActive(watchVideo, true);
    SetActive(bin, true);
    SetActive(restoreObjs, false);
    SetActive(tutorialPanelRewarded, false);
    ShowNodeOf(officeToBusPath, false);
    ShowNodeOf(officeToBusPath2, false);
    ShowNodeOf(busStopToContainer, false);
    ShowNodeOf(myCarNavPath, false);
    EnableOutlineBusStop(false);
    Enable(containerOutline, false);
    Enable(bedOutline, false);
    SetActive(officeParkingParticles, false);
    SetActive(parkingCube, false);
    SetActive(exitCarBtn, false);
    OutlineOfficeChair(false);
    SetActive(tutorialPanel, false);
    KellHelper::SetActiveList(objsToOffOnTutorial, true);
    if (ChristmasManager* christmas = ChristmasManager::Instance()) christmas->SantaBox(true);
    ShowSkipDay(true);
    MarkTutorialEnd();
    if (GameSaver* saver = EventManager::Get().GameSaver()) saver->SaveGame();
    Report(skipPlacement);
    GoMainMenu();
}

void TutorialManager::ExitCar(Car& car) {
    // Left outside the carport, the car still needs its marks to be parked by, and the desk is not yet the way on.
    if (isTutorial && car.carStates.inGarage) {
        OutlineOfficeChair(true);
        if (InGameAd* ads = InGameAd::Instance(); ads && ads->officeChair) RotateCamTowardTarget(*ads->officeChair);
        SetActive(officeParkingParticles, false);
    }
    if (isTutorial) SetActive(exitCarBtn, false);
    Start(ClearCarControl(car));
}

Routine TutorialManager::ClearCarControl(Ref<Car> car) {
    co_await Seconds{controlClearSeconds};
    if (car && car->vehicleController && !car->carStates.inCar) car->vehicleController->canControl = false;
}

void TutorialManager::ExitCarButton() {
    if (CarManager* cars = CarManager::Instance()) cars->InputExitCar();
}

void TutorialManager::RotateCamTowardTarget(const Node& target) {
    const UI_Manager* ui = UI_Manager::Instance();
    if (!ui || !ui->player) return;
    if (FirstPersonLook* look = ui->player->GetInChildren<FirstPersonLook>()) look->LookAtTarget(target);
}

void TutorialManager::EnableOutlineBusStop(bool active) {
    if (!busStationPos || busStationPos->Children().empty()) return;
    if (Outline* outline = busStationPos->Children().front()->Get<Outline>()) outline->SetEnabled(active);
}

void TutorialManager::StartPathContainer() {
    // Passing by earlier in the day, the player is not yet on the way to bed.
    if (!isTutorial || !IsCurrent(ID::Sleep)) return;
    ShowNodeOf(busStopToContainer, true);
    ShowNodeOf(officeToBusPath, false);
    if (bedPos) RotateCamTowardTarget(*bedPos);
}

void TutorialManager::SetNeighbourHoodCamPos() {
    Log::Info("tut: neighbourhood");
    // Only while the first car is still to be found: later the look is the player's own.
    if (isTutorial && IsCurrent(ID::BuyCar) && CarSpawner && CarSpawner->tutorialCarSpawn)
        RotateCamTowardTarget(*CarSpawner->tutorialCarSpawn);
}

void TutorialManager::WaitForStopNavMesh() {
    After(navMeshFadeSeconds, [this] {
        // Driven off again in the meantime, the car still needs its way back.
        if (const Car* car = mycar ? mycar->Get<Car>() : nullptr; car && !car->carStates.inGarage) return;
        SetActive(navMeshObj, false);
        SetActive(navMeshComponents, false);
    });
}

void TutorialManager::ArriveInNeighbourhood() {
    if (IsCurrent(ID::TravelTo)) {
        Log::Info("tut: came on foot");
        InteractTutorialItem(ID::TravelTo);
    }
    SetNeighbourHoodCamPos();
}

void TutorialManager::CarLeftCarport() {
    if (!IsCurrent(ID::ToSell)) return;
    SetActive(navMeshObj, true);
    SetActive(navMeshComponents, true);
    SetActive(officeParkingParticles, true);
    SetActive(parkingCube, true);
}

void TutorialManager::Save(GameData& game) {
    isWorkingData = true;
    Log::Info("saving tut");
    game.isTutorialDone = 1;
    Log::Info("saving tut is done");
    isWorkingData = false;
}

void TutorialManager::Load(const GameData& game) {
    isWorkingData = true;
    Log::Info("loading tutorial");
    isEditor = false;
    isTutorial = game.isTutorialDone == 0;
    Log::Info("loading tutorial is done");
    isWorkingData = false;
    if (!timeManager) timeManager = EventManager::TimeEvents().TimeManager();
}

}  // namespace forecourt
