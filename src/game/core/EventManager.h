#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/system/PerRun.h"
#include "game/ui/UIEvents.h"

namespace forecourt {

class AudioClip;
class AudioManager;
class BankManager;
class Car;
class Computer;
class DecorationManager;
class GameManager;
class GameSaver;
class Node;
class Office;
class PlayerInventory;
class RepairMainArea;
class SkillManager;
class TaxManager;
class TimeManager;
class TowManager;
class TrashBox;
class TrashObj;
class TravelManager;
class TutorialManager;
class DragRaceSceneData;
struct Settings;
struct Tax;
enum class ExpType;
enum class SteamAchievementID;
enum class SteamStatsID;
enum class TaxType;
enum class TutorialID;

struct PlayerEvents {
    /// The walking player, also while hidden in a car or on a seat.
    Ref<Node> Player;
    Lookup<PlayerInventory*> Inventory;
    Event<TrashObj&> CollectTrash, DropTrash;
    Event<TrashBox&> TrashToBox;
    Event<Car&> OpenLockPick;
    Event<float> AddDrunk;
    Event<> FaintPlayer;
    /// What stands for the player from now on: the walker or the driven car.
    Event<Node&> MyTransform;
    Event<Car&> EnterCar, ExitCar;
};

struct OfficeEvents {
    Lookup<forecourt::Office*> Office;
    Event<Car&> BuyCar, SellCar, ToSellCar, RemoveSellCar;
    Event<const DragRaceSceneData&> UpdateDragRaceManager;
    Lookup<forecourt::TowManager*> TowManager;
    Event<Car&, int /*slot*/> AddToCarTowSlot;
    Lookup<std::vector<bool>> GetTowSlotStates;
    Event<> HireEmployee, CarReacbleAction;
    Event<bool> OnEditModeStatusChanged;
    Event<> OnEscapeInBuildMode;
};

struct TimeEvents {
    Lookup<forecourt::TimeManager*> TimeManager;
    /// The clock, in hours.
    Lookup<float> GetTime;
    Event<float> SetTime;
    Event<bool> LockTime;
    Event<int /*hour*/> NewClock;
    /// True at nightfall, false when a new day is set up.
    Event<bool> checkNight;
};

struct TravelEvents {
    Lookup<TravelManager*> travelManager;
};

struct TaxEvents {
    Lookup<forecourt::TaxManager*> TaxManager;
    Event<> PayToTaxs;
    Lookup<const Tax*> GetTaxs;
    Event<TaxType, float /*amount*/> AddTax;
};

struct AudioEvents {
    Lookup<forecourt::AudioManager*> AudioManager;
    Event<> PlayCash, PlayUIClick;
    Event<const std::shared_ptr<const AudioClip>&> PlayDialogue;
};

struct SkillEvents {
    Lookup<forecourt::SkillManager*> SkillManager;
    Event<ExpType> AddExp;
    Event<int> AddExpByInt, AddSkillPoint;
};

/// Where the game's managers meet without knowing each other. Providers join while they are enabled; asking or
/// raising what nobody provides does nothing. It lasts the whole run, across scenes.
class EventManager {
public:
    static EventManager& Get() { return PerRun<EventManager>(); }

    static forecourt::UIEvents& UIEvents() { return Get().ui; }
    static forecourt::PlayerEvents& PlayerEvents() { return Get().player; }
    static forecourt::OfficeEvents& OfficeEvents() { return Get().office; }
    static forecourt::TimeEvents& TimeEvents() { return Get().time; }
    static forecourt::TravelEvents& TravelEvents() { return Get().travel; }
    static forecourt::TaxEvents& TaxEvents() { return Get().tax; }
    static forecourt::AudioEvents& AudioEvents() { return Get().audio; }
    static forecourt::SkillEvents& SkillEvents() { return Get().skill; }

    static std::filesystem::path GetPhotoDataPath();
    static std::filesystem::path GetGameSavePath();
    static std::filesystem::path GetSettingsSaveJson();
    static std::filesystem::path GetLegacySavePath();

    Lookup<forecourt::GameManager*> GameManager;
    Lookup<forecourt::GameSaver*> GameSaver;
    Lookup<forecourt::BankManager*> BankManager;
    Lookup<forecourt::TutorialManager*> TutorialManager;
    Lookup<forecourt::DecorationManager*> DecorationManager;
    Lookup<forecourt::Computer*> Computer;
    Lookup<forecourt::RepairMainArea*> RepairMainArea;
    Event<Car&, int /*bay*/> AddCarToRepairArea;
    Lookup<std::vector<bool>> GetEmptyRepairArea;

    Event<const std::string& /*text*/, float /*seconds*/> NewNotification;
    Event<TutorialID> InteractTutorialItem;
    Event<> ControlTrash, OnGameLoadingDone;
    Event<const Settings&> UpdateSettings;

    Event<SteamAchievementID> SetAchievement;
    Event<SteamStatsID> AddStats;
    Event<SteamStatsID, int> AddStatsWithValue, SetStats;
    /// Whether this is the demo edition.
    bool isDemo = false;

private:
    forecourt::UIEvents ui;
    forecourt::PlayerEvents player;
    forecourt::OfficeEvents office;
    forecourt::TimeEvents time;
    forecourt::TravelEvents travel;
    forecourt::TaxEvents tax;
    forecourt::AudioEvents audio;
    forecourt::SkillEvents skill;
};

}  // namespace forecourt
