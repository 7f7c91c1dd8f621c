/*
 * Checks what games and settings leave behind between runs and what comes back. A game is stored
 * as JSON in the preferences with its office layout under a separate key, settings go to a file,
 * and a scrambled legacy file is taken over on loading. Tests with a bare Rig call SaveManager or
 * SettingsManager directly; those with a Robot go through the menu, so that loading, saving and
 * quitting can overlap.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/scenes/Game.h"
#include "engine/system/Files.h"
#include "engine/system/Host.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/core/Language.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsManager.h"
#include "support/FullDisk.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Runs a full load rather than a plain read, so it can also take over and delete a legacy file or
// set an unreadable save aside.
int StoredCash() { return SaveManager::LoadGameData().gameManagerSave.cash; }

TEST(SavedGame, HasExactlyTheseKeysInThisOrder) {
    Rig rig;
    GameData game;
    game.officeData.officeParts = "walls";
    game.skillSave.skills = {{1, 0}};
    ASSERT_TRUE(SaveManager::SaveGameData(game));
    rig.Restart();
    // The whole text is compared, so a renamed key, another order, a new field or a whole number
    // written as 0.0 fails here. officeParts is empty because the layout is stored separately;
    // loading puts it back.
    EXPECT_EQ(
        Preferences::GetString("GameDataFile"),
        R"({"saveID":0.0,"firstLogin":0,"isTutorialDone":0,"saveDate":"","playerPos":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("officeData":{"officeName":"Fun Land Cars","subOfficeIndex":0,"letterSpace":0.6,"letterSize":0.8,)"
        R"("letterSizeMultiplier":100.0,"letterColorID":"FFFFFF","towSlotID":-1,"haveEmployee":0,"officeParts":"",)"
        R"("officeUpgradeLevel":0,"isCarSorted":false,"carsData":[]},"gameManagerSave":{"cash":-1,"isHouseBuy":0},)"
        R"("taxSave":{"noAddedCarTax":0,"officeTax":0,"carTax":0,"bankTax":0,"employeeTax":0},)"
        R"("bankSave":{"requestTotalPayment":0,"totalPayment":0,"nextPayment":0},)"
        R"("timeSave":{"totalDay":1,"day":1,"currentDayIndex":1,"clock":7},)"
        R"("inventorySave":{"tabletCount":0,"hammerCount":0,"beerCount":0,"metalCount":0,"lockPickCount":0,)"
        R"("auctionTicket":0},"skillSave":{"haveData":0,"skillPoint":0,"level":0,"exp":0,)"
        R"("skills":[{"isLock":1,"isOpenable":0}]}})");
    EXPECT_EQ(SaveManager::LoadGameData().officeData.officeParts, "walls");
}

TEST(SavedGame, AnUnreadableOneIsCopiedAsideWithItsLayout) {
    Rig rig;
    Preferences::SetString("GameDataFile", R"({"firstLogin":1,"gameMan)");
    // The layout has to go aside with the game it belongs to, under the same suffix.
    Preferences::SetString("OfficeDataFile", "walls");
    EXPECT_EQ(SaveManager::LoadGameData().firstLogin, 0);
    EXPECT_TRUE(rig.TakeError("ERROR :"));
    EXPECT_EQ(files::Read(files::UserPath("GameDataFile.unreadable-1")).ValueOr(""), R"({"firstLogin":1,"gameMan)");
    EXPECT_EQ(files::Read(files::UserPath("OfficeDataFile.unreadable-1")).ValueOr(""), "walls");
}

TEST(SavedGame, NoCountTaxOrDebtIsReadAsBelowNothing) {
    SavedGame game;
    game.data.taxSave = {-1, -2'000, std::numeric_limits<int>::min(), -5, -60};
    game.data.bankSave = {-10'000, -9'000, -1};
    game.data.inventorySave = {-1, -2, -3, -4, -5, -6};
    Robot player(game);
    player.QuitAndStartAgain();
    const GameData saved = SaveManager::LoadGameData();
    // Visits the fields through the record's own Fields(), so a field added there later is checked
    // as well.
    const auto none = [](auto record) {
        bool isNone = true;
        auto check = [&](std::string_view, int value) { isNone &= value == 0; };
        record.Fields(check);
        return isNone;
    };
    EXPECT_TRUE(none(saved.taxSave)) << WriteRecord(saved.taxSave);
    EXPECT_TRUE(none(saved.bankSave)) << WriteRecord(saved.bankSave);
    EXPECT_TRUE(none(saved.inventorySave)) << WriteRecord(saved.inventorySave);
}

TEST(LegacyFile, IsScrambledBySixteenBitUnits) {
    Rig rig;  // The key begins 4, 7, 1, 8, 2.
    // The car is one character but two UTF-16 units, so four characters use five numbers of the
    // key; going by bytes or whole characters would give another text.
    EXPECT_EQ(SaveManager::LockFile("{ş🚗a"), "O\u0168\U000132afS");
}

TEST(LegacyFile, GoesOnlyOnceItsGameIsStored) {
    Rig rig;
    const files::Path file = EventManager::GetLegacySavePath();
    ASSERT_TRUE(files::Replace(file, "rubbish"));
    EXPECT_EQ(StoredCash(), -1);
    EXPECT_TRUE(rig.TakeError("ERROR :") && files::Exists(file));

    ASSERT_TRUE(files::Replace(
        file, SaveManager::LockFile(R"({"officeData":{"officeParts":"duvarlı"},"gameManagerSave":{"cash":42}})")));
    {
        // With the disk full the game is still read but cannot be stored, so the file has to stay.
        // The restart falls inside this scope, before storing works again.
        const FullDisk full;
        EXPECT_EQ(StoredCash(), 42);
        rig.Restart();
    }
    ASSERT_TRUE(files::Exists(file));
    // The first load that can store the game, and so the first that may delete the file. Reading
    // once more after a restart shows that the stored copy is enough.
    EXPECT_EQ(SaveManager::LoadGameData().officeData.officeParts, "duvarlı");
    EXPECT_FALSE(files::Exists(file));
    rig.Restart();
    EXPECT_EQ(SaveManager::LoadGameData().officeData.officeParts, "duvarlı");
}

// Leaves the player in the middle of loading. GameSaver() can still be null while the scene
// changes, hence the check before IsLoading().
void BeginLoading(Robot& player, const SavedGame& game) {
    game.Store();
    player.QuitAndStartAgain();
    player.Press("start");
    player.Press("continue");
    player.WaitUntil("the loading",
                     [] { return EventManager::Get().GameSaver() && EventManager::Get().GameSaver()->IsLoading(); });
}

TEST(GameSaver, NeverStoresHalfAGameAndNeverDropsALaterRequest) {
    Robot player;
    BeginLoading(player, SavedGame().Cash(100).Day(5));
    CashManager::AddCash(1);
    AutoSaveSystem::SaveGame();
    // A save during loading would write a half-loaded game, so the stored cash stays at 100; the
    // request is kept and carried out once loading ends, giving 101.
    EXPECT_EQ(StoredCash(), 100);
    player.WaitForTown();
    EXPECT_EQ(StoredCash(), 101);
    EXPECT_EQ(SaveManager::LoadGameData().timeSave.totalDay, 5);

    for (const int cash : {102, 103}) {
        CashManager::AddCash(1);
        AutoSaveSystem::SaveGame();
        EXPECT_EQ(StoredCash(), cash);
        player.Frame();
    }
    // 5e9 does not fit the stored int, so the save holds the largest int instead. No save is
    // requested here: the game has to make one by itself during the wait.
    CashManager::AddCash(5e9);
    player.Wait(121);
    EXPECT_EQ(StoredCash(), std::numeric_limits<int>::max());
}

TEST(GameSaver, QuittingWhileLoadingKeepsTheCashFromTheMenu) {
    Robot player;
    BeginLoading(player, SavedGame().Cash(100).Preference("rewardedCash", 250));
    player.RestartGame();
    EXPECT_EQ(player.Cash(), 350);
}

TEST(GameSaver, CashFromTheMenuLeavesThePreferencesOnlyWithTheSaveThatHoldsIt) {
    Robot player;
    BeginLoading(player, SavedGame().Cash(100).Preference("rewardedCash", 250));
    // Something else writes the preferences, and the game stops before it has saved.
    ASSERT_TRUE(Preferences::Save());
    player.Restart();
    StartGame();
    player.ContinueGame();
    EXPECT_EQ(player.Cash(), 350);
    AutoSaveSystem::SaveGame();
    player.Frame();
    // Both have to change with the same save: if the 250 stayed in the preferences after 350 was
    // stored, the next load would make it 600.
    EXPECT_EQ(StoredCash(), 350);
    EXPECT_EQ(Preferences::GetFloat("rewardedCash"), 0);
}

TEST(Settings, AreWrittenWithExactlyTheseKeysInTheDevicesLanguage) {
    Rig rig;
    // Has to come before the first Instance(), which picks the language and writes the file.
    PerRun<InertHost>().language = "German";
    SettingsManager::Instance();
    EXPECT_EQ(files::Read(EventManager::GetSettingsSaveJson()).ValueOr(""),
              R"({"resolutionIndex":0,"qualityIndex":0,"fullScreen":true,"shadows":false,"vibration":true,)"
              R"("textureQualityIndex":3,"shadowDistance":150.0,"shadowResolution":3,"antiAlingsing":0,"vsync":false,)"
              R"("bloom":false,"motionBlur":false,"vignette":false,"depthOfField":false,"languageIndex":2,)"
              R"("languageIndexClick":2,"mouseSensitivity":15.0,"mainVolume":1.0,"musicVolume":0.7,"effectVolume":0.6,)"
              R"("carInVolume":0.6,"carOutVolume":0.6,"autoGear":true,"exitCarToOffEngine":false})");
}

TEST(Settings, WhatCannotBeUsedGivesItsDefault) {
    // The last language is kept, and the number after it is none.
    const int languages = static_cast<int>(languageNames.size());
    const struct {
        std::string stored;
        int quality, language, resolution;
    } cases[] = {{fmt::format(R"({{"qualityIndex":-1,"languageIndex":{},"resolutionIndex":2}})", languages - 1), 3,
                  languages - 1, 2},
                 {fmt::format(R"({{"qualityIndex":4,"languageIndex":{},"resolutionIndex":3}})", languages), 0, 0, 0},
                 {R"({"qualityIndex":2,"languageIndex":-5,"musicVolume":0,"mouseSensitivity":-3})", 2, 0, 0},
                 {R"({"qualityIndex":2,"langu)", 0, 0, 0}};
    for (const auto& [stored, quality, language, resolution] : cases) {
        // Each case needs a fresh run with the file in place before Instance() reads it. Fields
        // are judged one by one, so quality 2 survives beside language -5, while text that breaks
        // off loses even its readable quality of 2.
        Rig rig;
        ASSERT_TRUE(files::Replace(EventManager::GetSettingsSaveJson(), stored));
        const Settings& settings = SettingsManager::Instance().settings;
        EXPECT_EQ(std::tuple(settings.qualityIndex, settings.languageIndex, settings.resolutionIndex),
                  std::tuple(quality, language, resolution))
            << stored;
        EXPECT_GT(settings.mouseSensitivity, 0) << stored;
    }
}

}  // namespace
}  // namespace forecourt
