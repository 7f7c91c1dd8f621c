/*
 * Loads the saveable managers one after another when the scene starts, and saves them in the same
 * order on request. Load and Save are routines, since a manager may need several frames for its
 * data. Both work on the one `data` member. Saves asked for during loading are held back until
 * isGameWhole is set, as a half-loaded game would overwrite the stored one. Preference values that
 * must agree with the saved game wait in writesAlong and are written by Save.
 */
#include "game/core/GameSaver.h"

#include <algorithm>
#include <ranges>

#include "engine/App.h"
#include "engine/scene/Node.h"
#include "engine/system/Host.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/cars/CarTradeArea.h"
#include "game/core/BankManager.h"
#include "game/core/Bed.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Report.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/SkillManager.h"
#include "game/core/TaxManager.h"
#include "game/core/TimeManager.h"
#include "game/office/DecorationManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/Feedback.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {
namespace {

constexpr std::string_view rewardKey = "rewardedCash";
constexpr float secondsBetweenLoads = .3f, settlingSeconds = 2, savingSignSeconds = 1, keptAsideSeconds = 8;

/// How long a resumed game waits behind the loading screen: longer when the market sets out its first cars.
constexpr float marketDaysSeconds = 6, otherDaysSeconds = 1;

// The order here is the order of loading and saving. GameManager comes first because it creates
// the cash record. Managers that nobody provides come back as null and are dropped.
std::vector<ISaveable*> FindSaveables() {
    const EventManager& hub = EventManager::Get();
    std::vector<ISaveable*> all{
        hub.GameManager(),
        EventManager::OfficeEvents().Office(),
        EventManager::TaxEvents().TaxManager(),
        hub.BankManager(),
        EventManager::SkillEvents().SkillManager(),
        EventManager::TimeEvents().TimeManager(),
        hub.DecorationManager(),
        hub.TutorialManager(),
        EventManager::PlayerEvents().Inventory(),
    };
    std::erase(all, nullptr);
    return all;
}

}  // namespace

void GameSaver::OnEnable() {
    Provide(EventManager::Get().GameSaver, [this] { return this; });
    Listen(App::Quitting(), &GameSaver::OnQuitting);
}

void GameSaver::OnFirstFrame() {
    InputManager::EnableInput(InputType::Sleep);
    LoadGame();
}

void GameSaver::OnQuitting() {
    if (isGameWhole && !IsTutorial()) {
        // Otherwise a save already begun in this frame would make SaveGame skip this one.
        lastSaveFrame = -1;
        SaveGame();
    }
}

void GameSaver::LoadGame() {
    // Stays set until EndLoading, so a second call meanwhile changes nothing.
    if (std::exchange(isLoading, true)) return;
    data = SaveManager::LoadGameData();
    saveables = FindSaveables();
    Start(Load());

    // What was earned outside the town is paid in now, and taken off the preferences only by the save that holds it.
    unsavedReward = Preferences::GetFloat(rewardKey);
    if (unsavedReward <= 0) return;
    // AddCash ignores money while there is no cash record, so this relies on Load having got
    // through GameManager, the first in the list, by the time Start returns.
    CashManager::AddCash(unsavedReward);
}

Routine GameSaver::Load() {
    for (ISaveable* saveable : saveables) {
        Log::Info("GS - Start Load {}", saveable->DataID());
        saveable->Load(data);
        while (saveable->IsWorkingData()) co_await Seconds{.1f};
        co_await Seconds{secondsBetweenLoads};
        Log::Info("GS - Completed Load {}", saveable->DataID());
    }

    const bool isNewGame = isEditor || data.firstLogin == 0;
    TimeManager& clock = *EventManager::TimeEvents().TimeManager();
    if (isNewGame) {
        if (TutorialManager* tutorial = EventManager::Get().TutorialManager()) tutorial->InitTutorial();
        clock.TutorialFirstDay();
    }
    PlacePlayer(isNewGame);
    if (!isNewGame) InputManager::EnableInput(InputType::Player);
    // Listeners that ask for a save here still find isGameWhole false. Their request is noted and
    // carried out once, just below.
    EventManager::Get().OnGameLoadingDone();
    isGameWhole = true;
    if (std::exchange(isSaveWaiting, false)) SaveGame();
    co_await Seconds{settlingSeconds};

    if (isNewGame) {
        EndLoading();
        TutorialManager* tutorial = EventManager::Get().TutorialManager();
        if (tutorial && tutorial->tutorialWakeUpSign) tutorial->tutorialWakeUpSign->SetActive(true);
        co_await Seconds{.5f};
        if (tutorial) tutorial->StartNewGameTut();
    } else {
        clock.InitDay();
        co_await Seconds{otherDaysSeconds};
        if (MarketOpensToday(clock.DayName())) {
            // The market sets out its first cars behind the loading screen, while the day waits.
            EventManager::TimeEvents().LockTime(true);
            // One second has passed already, so five more make up the six of a market day.
            co_await Seconds{marketDaysSeconds - otherDaysSeconds};
            EventManager::TimeEvents().LockTime(false);
        }
        EndLoading();
    }
}

bool GameSaver::MarketOpensToday(Day today) const { return tradeArea && tradeArea->IsOpenOn(today); }

// A new game starts at the tutorial's spot. A resumed one goes to the stored position, or to the
// bed's exit point if none is stored.
void GameSaver::PlacePlayer(bool isNewGame) {
    Node& player = *EventManager::PlayerEvents().Player;
    if (isNewGame)
        player.SetPose(playerTutorialSP->GetPose());
    else if (Direction(data.playerPos) == Vec3())
        player.SetPose(EventManager::Get().GameManager()->GetBed().exitPoint->GetPose());
    else
        player.SetPosition(data.playerPos);
}

void GameSaver::EndLoading() {
    isLoading = false;
    SceneLoader::CloseLoadingPanel();
    if (SaveManager::TakeKeptAside()) Notify("ui_save_kept_aside", keptAsideSeconds);
    Log::Info("START GAME!");
}

// Repeated calls in one frame give one save, unless a new mark has come in since that save took
// its share.
void GameSaver::SaveGame() {
    if (!isGameWhole) {
        isSaveWaiting = true;
    } else if (std::exchange(lastSaveFrame, Time::Frame()) != Time::Frame() || writesAlong.size() > writesTaken) {
        // A save that still waits for a manager is started afresh. Its marks are not lost, because
        // Save removes them only after the managers are done.
        saving.Stop();
        saving = Start(Save());
    }
}

// Adds to what is parked already, so several rewards pile up until the next load.
void GameSaver::ParkRewardedCash(double amount) {
    Preferences::SetFloat(rewardKey, Preferences::GetFloat(rewardKey) + static_cast<float>(amount));
}

void GameSaver::SetWithNextSave(std::string key, int value) { writesAlong.emplace_back(std::move(key), value); }

// With a saver around, the mark is written along with the game, so that the two agree. Without one
// there is no game to wait for, and it is written at once.
void GameSaver::SaveWithMark(std::string key, int value) {
    if (GameSaver* saver = EventManager::Get().GameSaver()) {
        saver->SetWithNextSave(std::move(key), value);
        saver->SaveGame();
    } else {
        Preferences::SetInt(key, value);
    }
}

void GameSaver::ForgetNextSave(std::string_view key) {
    for (std::size_t at = writesAlong.size(); at-- > 0;) {
        if (writesAlong[at].first != key) continue;
        writesAlong.erase(writesAlong.begin() + static_cast<std::ptrdiff_t>(at));
        // Keeps the count on the same entries. With marks A, B and C and two taken, forgetting A
        // leaves one taken, which is B.
        if (at < writesTaken) --writesTaken;
    }
}

Routine GameSaver::Save() {
    Log::Info("Saving game!");
    // What is asked for from here on waits for the next save: this one may have read the game before it happened.
    writesTaken = writesAlong.size();
    savePanel->SetActive(true);
    // A part in the player's hand goes back where it stood, so that the layout is saved whole.
    if (OfficeUpgradeManager* building = OfficeUpgradeManager::Instance()) building->DropSelectedObject();
    if (const Node* player = EventManager::PlayerEvents().Player) data.playerPos = player->Position();
    // Saving reuses `data` from loading, so whatever no manager overwrites is stored again as it
    // was.
    for (ISaveable* saveable : saveables) {
        saveable->Save(data);
        while (saveable->IsWorkingData()) co_await RealSeconds{1};
    }
    data.saveDate = Host::Current().ShortDate(std::chrono::floor<std::chrono::days>(Time::Wall().Local()));
    // From now on GameEntryer opens the main menu, and Load treats the game as a resumed one.
    data.firstLogin = 1;
    if (unsavedReward > 0)
        Preferences::SetFloat(rewardKey, std::max(0.f, Preferences::GetFloat(rewardKey) - unsavedReward));
    // More may have been parked since loading, so only the amount paid in is taken off: of 700,
    // with 500 paid in, 200 stays. Cleared here, so that the next save does not take it off again.
    unsavedReward = 0;
    for (const auto& [key, value] : writesAlong | std::views::take(writesTaken)) Preferences::SetInt(key, value);
    // Marks added while Save was waiting stand behind the taken ones and stay for the next save:
    // of three with two taken, the third remains.
    writesAlong.erase(writesAlong.begin(), writesAlong.begin() + static_cast<std::ptrdiff_t>(writesTaken));
    writesTaken = 0;

    if (SaveManager::SaveGameData(data)) {
        // Leaves the saving sign up long enough to be seen, even when writing was quick.
        co_await RealSeconds{savingSignSeconds};
        Log::Info("Saving is done!");
    } else {
        Notify("ui_save_failed", 6);
    }
    savePanel->SetActive(false);
}

void GameSaver::RemoveData() {
    if (!SaveManager::RemoveAllData()) Notify("ui_save_failed", 6);
}

}  // namespace forecourt
