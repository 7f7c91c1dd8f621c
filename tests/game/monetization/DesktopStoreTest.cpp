/*
 * Tests the store side of the game against a LocalStore in memory. Statistics, achievements and
 * trades are raised on EventManager, KellUserData carries them to the store once it is connected
 * and reads the profile back, and the tests compare the two ends. Board replies can take several
 * frames, so connecting, trading or asking for a page is followed by Settle before the result is
 * read. The leaderboard panel is tested on top of the same fixture, while scores, ranks and the
 * avatar picture are checked as plain functions without a store.
 */
#include <map>

#include <gmock/gmock.h>

#include "../cars/TestCar.h"
#include "content/scenes/Services.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/core/EventManager.h"
#include "game/core/Statistics.h"
#include "game/monetization/KellUserData.h"
#include "game/monetization/Kell_LeaderboardDisplayer.h"
#include "kits/localization/Localization.h"
#include "services/store/StoreClient.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using Level = CarData::CarLevel;
constexpr std::uint64_t me = 7;

// Four RGBA pixels, row by row. No two are alike, so a swapped channel, row or column shows.
StoreImage TwoByTwo() { return {2, 2, {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 128, 100, 110, 120, 0}}; }

/// A store that knows the player "Ada" in third place behind two others, and three of the game's achievements.
LocalStore& InstallStore() {
    auto store = std::make_unique<LocalStore>();
    store->me = me;
    store->users = {{me, {"Ada", TwoByTwo()}}, {1, {"Bo", TwoByTwo()}}, {2, {"Cy", std::nullopt}}};
    // Walks the ids from 0 to dragRace_wonCarCount, so it relies on their values being contiguous.
    // An id past that one would have no entry, and Stat, which reads with at(), would throw on it.
    for (int stat = 0; stat <= static_cast<int>(SteamStatsID::dragRace_wonCarCount); ++stat)
        store->stats[std::string(KellUserData::NameOf(static_cast<SteamStatsID>(stat)))] = 0;
    // hireEmployee is not among them; the test of unknown achievements depends on that.
    store->achievements = {{"sellcar_1", false}, {"changePlateNumber", false}, {"buyahouse", false}};
    store->boards["playerRank"] = {{1, 900}, {2, 500}, {me, 100}};
    return static_cast<LocalStore&>(Install<StoreClient>(std::move(store)));
}

class DesktopStore : public CanvasRig {
protected:
    // Members are initialised in order of declaration, store first, so the store is installed by
    // the time KellUserData is added.
    DesktopStore() : store(InstallStore()), users(Root().AddChild("store").Add<KellUserData>()) {
        // A name unlike the store's "Ada", so that a test can tell whether the profile was filled.
        users.userStats.steamName = "You";
        Frame();
    }
    void Connect() {
        users.TryConnectSteam();
        Settle();
    }
    /// Lets the store answer whatever was asked, and what the answers asked in turn.
    void Settle() {
        for (int i = 0; i < 8; ++i) Frame();
    }
    int Stat(SteamStatsID stat) const { return store.stats.at(std::string(KellUserData::NameOf(stat))); }

    LocalStore& store;
    KellUserData& users;
};

TEST_F(DesktopStore, UnconnectedTheStatisticsReachNothingAndATradeIsOnlyLogged) {
    const std::map<std::string, int, std::less<>> before = store.stats;
    EventManager& hub = EventManager::Get();
    hub.AddStats(SteamStatsID::wash_car);
    hub.AddStatsWithValue(SteamStatsID::sell_metal, 4);
    hub.SetStats(SteamStatsID::drift_score, 90);
    hub.SetAchievement(SteamAchievementID::buyahouse);
    TestCar car(*this);
    // A High car is worth 40 sold and 25 bought, so a trade that got through would move the board
    // entry off its 100.
    car.car->carData.level = Level::High;
    EventManager::OfficeEvents().SellCar(*car.car);
    EventManager::OfficeEvents().BuyCar(*car.car);
    users.ResetAllStats();
    Settle();

    EXPECT_EQ(store.stats, before);
    EXPECT_FALSE(store.IsUnlocked("buyahouse"));
    EXPECT_EQ(store.boards.at("playerRank").at(me), 100);
    EXPECT_EQ(users.userStats.steamName, "You");
    EXPECT_EQ(users.userStats.steamLeaderboardScore, 0);
    EXPECT_TRUE(HasLogged("Sell a Car"));
    EXPECT_TRUE(HasLogged("Buy a Car!"));
    EXPECT_FALSE(HasLogged("Add Success"));
}

TEST_F(DesktopStore, ConnectingFillsTheProfileFromTheStore) {
    store.stats["wash_car"] = 3;
    store.stats["dataIsReady"] = 1;
    Connect();
    EXPECT_TRUE(users.isConnectSteam);
    EXPECT_EQ(users.userStats.steamName, "Ada");
    ASSERT_TRUE(users.userStats.GetSteamIcon());
    EXPECT_EQ(users.userStats.steamAvatar->Size(), IVec2(2, 2));
    EXPECT_EQ(users.userStats.washCarCount, 3);
    EXPECT_EQ(users.dataIsReady, 1);
    EXPECT_EQ(users.userStats.steamLeaderboardRank, 3);
    EXPECT_EQ(users.userStats.steamLeaderboardScore, 100);
    EXPECT_TRUE(HasLogged("Connect Steam"));
}

TEST_F(DesktopStore, EachTradeCountsOnceAndMovesTheBoardEntryByTheCarsLevel) {
    Connect();
    TestCar car(*this);
    // The columns hold running totals, from the seeded score of 100: High sold +40 = 140, None
    // bought +0 = 140, Mid bought +15 = 155, VeryLow sold +5 = 160, Low sold +10 = 170.
    const struct {
        bool isSold;
        Level level;
        int sold, bought, score;
    } trades[] = {{true, Level::High, 1, 0, 140},
                  {false, Level::None, 1, 1, 140},
                  {false, Level::Mid, 1, 2, 155},
                  {true, Level::VeryLow, 2, 2, 160},
                  {true, Level::Low, 3, 2, 170}};
    for (const auto& [isSold, level, sold, bought, score] : trades) {
        car.car->carData.level = level;
        (isSold ? EventManager::OfficeEvents().SellCar : EventManager::OfficeEvents().BuyCar)(*car.car);
        // Each score builds on the entry left by the trade before, so that upload has to finish
        // first.
        Settle();
        EXPECT_EQ(std::tuple(Stat(SteamStatsID::sold_car), Stat(SteamStatsID::bought_car)), std::tuple(sold, bought));
        EXPECT_EQ(std::tuple(users.userStats.soldCarCount, users.userStats.boughtCarCount), std::tuple(sold, bought));
        EXPECT_EQ(users.userStats.steamLeaderboardScore, score);
        EXPECT_EQ(store.boards.at("playerRank").at(me), score);
    }
    EXPECT_TRUE(HasLogged("Success Upload Stats!"));
}

TEST(DesktopStoreScores, ACarsLevelIsWorthMoreSoldThanBought) {
    const struct {
        Level level;
        int sold, bought;
    } levels[] = {{Level::High, 40, 25},  {Level::Mid, 20, 15}, {Level::Low, 10, 7},
                  {Level::VeryLow, 5, 3}, {Level::None, 0, 0},  {static_cast<Level>(5), 0, 0}};
    for (const auto& [level, sold, bought] : levels) {
        EXPECT_EQ(KellUserData::CarLevelScore(static_cast<int>(level), true), sold);
        EXPECT_EQ(KellUserData::CarLevelScore(static_cast<int>(level), false), bought);
    }
}

TEST(DesktopStoreScores, RanksFallIntoFiveClasses) {
    // Takes both sides of each boundary: 1 alone, 2 to 3, 4 to 10, 11 to 20, and class 5 for the
    // rest, which takes in 0 and negative ranks.
    const std::pair<int, int> ranks[] = {{1, 1},  {2, 2},  {3, 2},  {4, 3}, {10, 3},
                                         {11, 4}, {20, 4}, {21, 5}, {0, 5}, {-1, 5}};
    for (const auto& [rank, level] : ranks) EXPECT_EQ(KellUserData::RankClass(rank), level) << rank;
}

TEST_F(DesktopStore, OnlyAnAchievementThatTheStoreKnowsIsUnlocked) {
    Connect();
    EventManager::Get().SetAchievement(SteamAchievementID::changePlateNumber);
    EventManager::Get().SetAchievement(SteamAchievementID::hireEmployee);
    EXPECT_TRUE(store.IsUnlocked("changePlateNumber"));
    EXPECT_FALSE(store.IsUnlocked("sellcar_1"));
    EXPECT_FALSE(store.IsUnlocked("buyahouse"));
    // The unknown id is ignored and not added: the list is the seeded one, in its order. No frame
    // has run since the calls, so the unlock above took effect at once.
    EXPECT_THAT(store.Achievements(), testing::ElementsAre("sellcar_1", "changePlateNumber", "buyahouse"));
}

TEST_F(DesktopStore, ARefusedStatisticLogsNoSuccessButTheProfileIsReadAgain) {
    Connect();
    store.refusesStats = true;
    // Changed directly in the store, unknown to the profile. The refused addition leaves 2, not 3,
    // and the profile can have got its 2 only by reading the store again.
    store.stats["tow_car"] = 2;
    EventManager::Get().AddStats(SteamStatsID::tow_car);
    EXPECT_EQ(Stat(SteamStatsID::tow_car), 2);
    EXPECT_EQ(users.userStats.towCarCount, 2);
    EXPECT_FALSE(HasLogged("Add Success"));
}

TEST_F(DesktopStore, ResettingClearsTheStatisticsTheAchievementsAndTheScore) {
    Connect();
    EventManager::Get().AddStats(SteamStatsID::repair_car);
    EventManager::Get().SetAchievement(SteamAchievementID::buyahouse);
    users.ResetAllStats();
    Settle();
    EXPECT_EQ(Stat(SteamStatsID::repair_car), 0);
    EXPECT_FALSE(store.IsUnlocked("buyahouse"));
    // The score is put to 0 and the player stays on the board; at() would throw if the entry had
    // been removed.
    EXPECT_EQ(store.boards.at("playerRank").at(me), 0);
}

TEST_F(DesktopStore, AnAuthTicketIsItsBytesInUpperCaseHexadecimal) {
    Connect();
    // The local store's ticket is its number in four bytes, then the player's name.
    EXPECT_EQ(users.GetSteamAuthTicket(), "00000001416461");
    EXPECT_EQ(users.GetSteamAuthTicket(), "00000002416461");
    EXPECT_EQ(users.hTicket, 2u);
}

TEST(DesktopStoreAvatar, ThePictureKeepsTheStoresRowsTopToBottom) {
    const StoreImage image = TwoByTwo();
    const TexturePtr picture = KellUserData::Covert(image.width, image.height, image.rgba);
    // The store's third pixel, 70 80 90 128, has to land at (0, 1), the start of the second row;
    // in a picture turned upside down it would be at (0, 0).
    const struct {
        int x, y;
        Pixel pixel;
    } pixels[] = {
        {0, 0, {10, 20, 30, 255}}, {1, 0, {40, 50, 60, 255}}, {0, 1, {70, 80, 90, 128}}, {1, 1, {100, 110, 120, 0}}};
    for (const auto& [x, y, pixel] : pixels) EXPECT_EQ(picture->GetImage().At(x, y), pixel) << x << ", " << y;
    EXPECT_FALSE(picture->GetSampling().hasMipmaps);
    EXPECT_TRUE(picture->GetSampling().isSmooth);
}

TEST_F(DesktopStore, APageHoldsTheBoardInRankOrderWithThePlayersOwnLine) {
    Connect();
    // Starts as a failure, so a success must have been written by the request. The request fills
    // it through a reference while Settle runs, so it has to outlive those frames.
    Result<LeaderBoardInfo> page = Failure{"not yet"};
    users.Start(users.GetLeaderBoard(SteamLeaderboardID::playerRank, page));
    Settle();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->players.size(), 3u);
    EXPECT_EQ(std::tuple(page->players[0].rank, page->players[0].playerName, page->players[0].score),
              std::tuple(1, "Bo", 900));
    EXPECT_EQ(page->players[1].playerName, "Cy");
    EXPECT_FALSE(page->players[1].playerAvatar);
    EXPECT_EQ(std::tuple(page->myInfo.rank, page->myInfo.playerName, page->myInfo.score), std::tuple(3, "Ada", 100));
    EXPECT_TRUE(page->myInfo.playerAvatar);
    EXPECT_TRUE(HasLogged("1-Bo-900"));
    EXPECT_TRUE(HasLogged("MY DATA 3-Ada-100"));

    // A missing board is a success with an empty page, and the three players of the last answer
    // must be gone from it. The store's own error, further down, is what turns the result into a
    // failure.
    store.boards.clear();
    users.Start(users.GetLeaderBoard(SteamLeaderboardID::playerRank, page));
    Settle();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->IsEmpty());
    EXPECT_TRUE(HasLogged("Hiç veri yok!"));

    store.boardError = "offline";
    users.Start(users.GetLeaderBoard(SteamLeaderboardID::playerRank, page));
    Settle();
    EXPECT_EQ(page.Error(), "offline");
}

class LeaderboardPanel : public DesktopStore {
protected:
    // Set before a panel is opened, as the class name checked below is the English one.
    LeaderboardPanel() { Localization::SetLanguage("English"); }
    // Adds the panel and waits for its data, so Connect has to come first where rows are expected.
    Kell_LeaderboardDisplayer& Open() {
        Kell_LeaderboardDisplayer& panel = AddLeaderboard(Root());
        Settle();
        return panel;
    }
    static bool Shows(const Ref<Node>& node) { return node && node->IsActive(); }
};

TEST_F(LeaderboardPanel, WithoutAStoreItWaits) {
    Kell_LeaderboardDisplayer& panel = Open();
    EXPECT_TRUE(Shows(panel.waitingData));
    EXPECT_FALSE(Shows(panel.slotParent));
    EXPECT_FALSE(Shows(panel.errorData));
    EXPECT_FALSE(Shows(panel.refeshBttn));
}

TEST_F(LeaderboardPanel, ItShowsAsManyRowsAsThereArePlayersAndThePlayersOwn) {
    Connect();
    Kell_LeaderboardDisplayer& panel = Open();
    EXPECT_FALSE(Shows(panel.waitingData));
    EXPECT_TRUE(Shows(panel.slotParent));
    EXPECT_TRUE(Shows(panel.refeshBttn));
    // There must be spare rows, or the loop could not show that unused ones are hidden.
    ASSERT_GT(panel.slots.size(), 3u);
    for (std::size_t row = 0; row < panel.slots.size(); ++row)
        EXPECT_EQ(panel.slots[row]->GetNode().IsActive(), row < 3) << row;
    const LeaderBoardSlot& first = *panel.slots[0];
    EXPECT_EQ(first.indexText->GetText(), "#1");
    EXPECT_EQ(first.playerNameText->GetText(), "Bo");
    EXPECT_EQ(first.pointText->GetText(), "900");
    EXPECT_EQ(first.classText->GetText(), "Legend");
    EXPECT_EQ(first.classText->GetColor(), first.level1);
    // Third place falls in class 2, which holds ranks 2 and 3, hence the second colour.
    EXPECT_EQ(panel.slots[2]->classText->GetColor(), first.level2);
    ASSERT_TRUE(panel.mySlot->GetNode().IsActive());
    EXPECT_EQ(panel.mySlot->indexText->GetText(), "#3");

    // A board that has gone shows its absence once the panel asks again.
    store.boards.clear();
    panel.RefeshData();
    Settle();
    EXPECT_TRUE(Shows(panel.errorData));
    EXPECT_FALSE(Shows(panel.slotParent));
    EXPECT_FALSE(panel.mySlot->GetNode().IsActive());
}

TEST(Profile, EveryLineOfTheRandomNamesIsAsLikelyTheEmptyLastOneToo) {
    Rig rig;
    const NameContainer names{.randomNames = "Ann\nBob\nCy\n"};
    std::map<std::string, int> drawn;
    constexpr int draws = 4000;
    for (int i = 0; i < draws; ++i) ++drawn[names.GetRandomName()];
    // Splitting at the line breaks gives Ann, Bob, Cy and an empty name after the last break: four
    // keys.
    ASSERT_EQ(drawn.size(), 4u);
    // 1000 of each are expected, give or take 200. For an even draw the standard deviation is
    // about 27, so chance will hardly break the check, while a name drawn half as often would.
    for (const auto& [name, count] : drawn) EXPECT_NEAR(count, draws / 4, draws / 20) << "'" << name << "'";
}

}  // namespace
}  // namespace forecourt
