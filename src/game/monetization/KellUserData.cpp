/*
 * Links the game to the desktop store's client and mirrors its statistics, leaderboard place and
 * avatar in `userStats`. Once TryConnectSteam has succeeded, game events change a statistic,
 * unlock an achievement or count a car trade, and OnUpdate runs the client's callbacks. Statistics
 * are read back from the client after a change, whereas the score is changed locally first and
 * then sent to the board. `scoreChanges` ties the two directions together, so that a slow reading
 * cannot undo a newer score. Replies may come late, so they hold a reference that they check
 * before use.
 */
#include "game/monetization/KellUserData.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Statistics.h"
#include "services/store/StoreClient.h"

namespace forecourt {
namespace {

// Indexed by SteamStatsID, so the order has to follow the enum.
constexpr std::string_view statNames[] = {
    "dataIsReady", "sold_car",           "bought_car",        "bargain_count",      "success_bargain_count",
    "repair_car",  "tuning_car",         "wash_car",          "paint_car",          "fuel_car",
    "decoration",  "drift_score",        "expertise_car",     "sell_metal",         "expertise_scam",
    "tow_car",     "dragRace_totalRace", "dragRace_winCount", "dragRace_loseCount", "dragRace_wonCarCount"};
// Catches a missing or surplus name, but not two that have changed places.
static_assert(std::size(statNames) == static_cast<std::size_t>(SteamStatsID::dragRace_wonCarCount) + 1);

// Indexed by SteamAchievementID. The spelling matters as it stands, because SetAchievement
// compares these names with the ids that the client lists.
constexpr std::string_view achievementNames[] = {
    "sellcar_1",    "sellcar_10",   "sellcar_50",   "sellcar_100",   "buycar_1",          "buycar_10",
    "buycar_50",    "buycar_100",   "repaircar_1",  "repaircar_10",  "repaircar_50",      "repaircar_100",
    "tuningcar_1",  "tuningcar_10", "tuningcar_50", "tuningcar_100", "washcar_1",         "washcar_10",
    "washcar_50",   "washcar_100",  "paintcar_1",   "paintcar_10",   "paintcar_50",       "paintcar_100",
    "gascar_1",     "gascar_10",    "gascar_50",    "gascar_100",    "towcar_1",          "drinkbeer",
    "bj_1k",        "bj_50k",       "bj_100k",      "buyahouse",     "decoration_1",      "driift_start",
    "drift_start2", "expertise_1",  "sellmetal_10", "sellmetal_100", "changePlateNumber", "fraud",
    "officeUG_2",   "officeUG_3",   "bargain_1",    "bargain_10",    "bargain_50",        "bargain_100",
    "hireEmployee"};
static_assert(std::size(achievementNames) == static_cast<std::size_t>(SteamAchievementID::hireEmployee) + 1);

/// Where each statistic is kept in the profile; the first is kept by the service itself.
constexpr int NameContainer::* counters[] = {nullptr,
                                             &NameContainer::soldCarCount,
                                             &NameContainer::boughtCarCount,
                                             &NameContainer::bargainCount,
                                             &NameContainer::successBargainCount,
                                             &NameContainer::repairCarCount,
                                             &NameContainer::tuningCarCount,
                                             &NameContainer::washCarCount,
                                             &NameContainer::paintCarCount,
                                             &NameContainer::fuelCarCount,
                                             &NameContainer::decorationCount,
                                             &NameContainer::driftScore,
                                             &NameContainer::expertiseCarCount,
                                             &NameContainer::sellScrapCount,
                                             &NameContainer::expertiseScamCount,
                                             &NameContainer::towCarCount,
                                             &NameContainer::dragRaceTotalRace,
                                             &NameContainer::dragRaceWinCount,
                                             &NameContainer::dragRaceLoseCount,
                                             &NameContainer::dragRaceWonCarCount};
// GetMySteamStats walks both tables with one index, so a new statistic needs an entry in each, at
// the same position.
static_assert(std::size(counters) == std::size(statNames));

constexpr int boardPageSize = 50;

void LogSuccess(std::string_view line) { Log::Info("{}", KellHelper::Bold(KellHelper::Color(line, "green"))); }

/// An answer of the store that a routine waits for. It outlives the routine, should that be stopped first.
template <class T>
struct Awaited {
    // Empty until the answer arrives, then holds a value or an error. Copies of an Awaited share
    // the slot, so one can be returned by value while its reply is still on the way.
    std::shared_ptr<std::optional<Result<T>>> slot = std::make_shared<std::optional<Result<T>>>();

    StoreClient::Reply<T> Reply() const {
        return [slot = slot](Result<T> answer) { *slot = std::move(answer); };
    }
    Until Arrived() const {
        return Until{[slot = slot] { return slot->has_value(); }};
    }
    // Valid only after Arrived has let the routine go on, since the slot is dereferenced without a
    // test.
    Result<T>& operator*() const { return **slot; }
};

}  // namespace

std::string_view KellUserData::NameOf(SteamStatsID stat) { return statNames[static_cast<int>(stat)]; }
std::string_view KellUserData::NameOf(SteamAchievementID achievement) {
    return achievementNames[static_cast<int>(achievement)];
}
// The argument is ignored: every board id gives the same name.
std::string_view KellUserData::NameOf(SteamLeaderboardID) { return "playerRank"; }

// A sale earns more than a purchase of the same level, and level 1 earns the most: selling at
// level 1 gives 40, buying at level 3 gives 7.
int KellUserData::CarLevelScore(int level, bool isSold) {
    constexpr int sold[] = {40, 20, 10, 5}, bought[] = {25, 15, 7, 3};
    // Keeps the index below within 0 to 3; any other level scores nothing.
    if (level < 1 || level > 4) return 0;
    return (isSold ? sold : bought)[level - 1];
}

// Groups places into five classes: 3 gives 2, 10 gives 3, 20 gives 4 and 21 gives 5. Rank 0, which
// stands in `userStats` when no entry was found, also falls into class 5.
int KellUserData::RankClass(int rank) {
    if (rank == 1) return 1;
    if (rank == 2 || rank == 3) return 2;
    if (rank >= 4 && rank <= 10) return 3;
    if (rank >= 11 && rank <= 20) return 4;
    return 5;
}

void KellUserData::OnWake() {
    // A later copy removes its whole node, so the first instance stays the one in use.
    if (!BecomeInstance()) GetNode().Destroy();
}

void KellUserData::OnEnable() {
    EventManager& hub = EventManager::Get();
    Listen(hub.SetAchievement, [this](SteamAchievementID achievement) { SetAchievement(achievement); });
    Listen(hub.SetStats, [this](SteamStatsID stat, int value) { SetStats(stat, value); });
    Listen(hub.AddStats, [this](SteamStatsID stat) { AddStats(stat); });
    // The lambda picks the overload that takes a car; BuyCar and SellCar also exist for a bare
    // level.
    Listen(EventManager::OfficeEvents().BuyCar, [this](Car& car) { BuyCar(car); });
    Listen(EventManager::OfficeEvents().SellCar, [this](Car& car) { SellCar(car); });
}

void KellUserData::OnUpdate() {
    if (StoreClient* client = FindPerRun<StoreClient>(); client && isConnectSteam) client->RunCallbacks();
}

void KellUserData::OnDestroy() {
    if (StoreClient* client = FindPerRun<StoreClient>(); client && isConnectSteam) client->Shutdown();
}

void KellUserData::TryConnectSteam() {
    StoreClient* client = FindPerRun<StoreClient>();
    if (!client) return Log::Warning("No desktop store client has been started");
    // Set before the requests below, because OnUpdate runs the client's callbacks only while this
    // is true.
    isConnectSteam = true;
    userStats.steamName = client->Me().name;
    UpdateMyAvatar();
    GetMySteamStats();
    GetMySteamScore();
    LogSuccess("Connect Steam");
}

void KellUserData::UpdateMyAvatar() {
    StoreClient* client = FindPerRun<StoreClient>();
    if (!client) return;
    // The reply can come after this object is gone, hence the checked reference. A failed request
    // or a player without a picture leaves the earlier avatar in place.
    client->LargeAvatar(client->Me().id, [self = Ref(*this)](Result<std::optional<StoreImage>> image) {
        if (self && image && *image)
            self->userStats.steamAvatar = Covert((*image)->width, (*image)->height, (*image)->rgba);
    });
}

void KellUserData::GetMySteamStats() {
    StoreClient* client = FindPerRun<StoreClient>();
    if (!client) return;
    for (int stat = 0; stat < std::ssize(statNames); ++stat) {
        // A statistic that the client cannot give becomes 0 and overwrites the value held so far.
        const int value = client->GetStat(statNames[stat]).value_or(0);
        (stat == 0 ? dataIsReady : userStats.*counters[stat]) = value;
    }
    GetMySteamScore();
}

void KellUserData::GetMySteamScore() {
    StoreClient* client = FindPerRun<StoreClient>();
    if (!client) return;
    // A reading that a sale has overtaken would put the board's older score back, and the next sale would add to that.
    const auto isStale = [asked = scoreChanges](const Ref<KellUserData>& self) {
        // `asked` is the count when the reading began. If it was 3 and a sale has since made it 4,
        // the reply is dropped.
        return !self || self->scoreChanges != asked;
    };
    // Used when the board or the player's entry is missing or cannot be read, so that no old place
    // lingers.
    const auto forget = [](KellUserData& self) {
        self.userStats.steamLeaderboardRank = self.userStats.steamLeaderboardScore = 0;
    };
    // Takes two replies, first the board and then the entry. Staleness is tested in both, because
    // a sale can fall between them.
    client->FindLeaderboard(
        std::string(NameOf(SteamLeaderboardID::playerRank)),
        [self = Ref(*this), client, forget, isStale](Result<std::optional<StoreClient::Board>> board) {
            if (isStale(self)) return;
            if (!board || !*board) return forget(*self);
            // The range 0 to 0 around the player asks for the player's own entry alone, which is
            // why the front one is used.
            client->GetScoresAroundUser(**board, 0, 0, [self, forget, isStale](Result<std::vector<BoardEntry>> mine) {
                if (isStale(self)) return;
                if (!mine || mine->empty()) return forget(*self);
                self->userStats.steamLeaderboardRank = mine->front().globalRank;
                self->userStats.steamLeaderboardScore = mine->front().score;
            });
        });
}

void KellUserData::AddStats(SteamStatsID stat, int amount) { ChangeStat(stat, amount, false); }

void KellUserData::SetStats(SteamStatsID stat, int value) { ChangeStat(stat, value, true); }

// Both the adding and the setting path end here, and without a connection neither changes
// anything.
void KellUserData::ChangeStat(SteamStatsID stat, int amount, bool isSet) {
    StoreClient* client = FindPerRun<StoreClient>();
    if (!isConnectSteam || !client) return;
    const std::string_view name = NameOf(stat);
    if (isSet ? client->SetStat(name, amount) : client->AddStat(name, amount))
        LogSuccess(isSet ? "Success Set Stats" : "Add Success");
    if (client->StoreStats()) LogSuccess("Success Upload Stats!");
    // Reads back what the client now holds instead of changing the local counter, so a refused
    // change does not leave the two apart. This also starts a new reading of the score.
    GetMySteamStats();
}

void KellUserData::ResetAllStats() {
    StoreClient* client = FindPerRun<StoreClient>();
    if (!isConnectSteam || !client) return;
    client->ResetAll(true);
    SetScoreToLeaderboard(0);
    client->StoreStats();
}

// Makes the same reset call as ResetAllStats but leaves the leaderboard score alone.
void KellUserData::RemoveAllAchievement() {
    StoreClient* client = FindPerRun<StoreClient>();
    if (!isConnectSteam || !client) return;
    client->ResetAll(true);
    client->StoreStats();
}

void KellUserData::SetAchievement(SteamAchievementID achievement) {
    StoreClient* client = FindPerRun<StoreClient>();
    if (!isConnectSteam || !client) return;
    // An achievement that the client does not list is passed over silently.
    for (const std::string& id : client->Achievements())
        if (id == NameOf(achievement)) {
            client->Unlock(id);
            return;
        }
}

// The board receives the new total, not the difference: with 120 held locally, a score of 20 sends
// 140. The local score must therefore have been read from the board beforehand.
void KellUserData::AddScoreToLeaderboard(int score) {
    userStats.steamLeaderboardScore += score;
    ReplaceBoardScore();
}

void KellUserData::SetScoreToLeaderboard(int score) {
    userStats.steamLeaderboardScore = score;
    ReplaceBoardScore();
}

void KellUserData::ReplaceBoardScore() {
    // Counted before the client is looked up, so a reading already under way is dropped whether or
    // not the new score can be sent.
    ++scoreChanges;
    StoreClient* client = FindPerRun<StoreClient>();
    if (!client) return;
    client->FindLeaderboard(std::string(NameOf(SteamLeaderboardID::playerRank)),
                            [self = Ref(*this), client](Result<std::optional<StoreClient::Board>> board) {
                                // The score is taken when the board is found, not when it was
                                // asked for. If 100 grows by 40 and then by 20 before either
                                // reply, both replies send 160.
                                if (self && board && *board)
                                    client->ReplaceScore(**board, self->userStats.steamLeaderboardScore,
                                                         [](Result<> replaced) {
                                                             if (!replaced) Log::Warning("{}", replaced.Error());
                                                         });
                            });
}

// Reduces the car to its level, the one thing about it that the score depends on.
void KellUserData::SellCar(Car& car) { SellCar(static_cast<int>(car.carData.level)); }
void KellUserData::SellCar(int level) {
    Log::Info("Sell a Car");
    Trade(level, true);
}
void KellUserData::BuyCar(Car& car) { BuyCar(static_cast<int>(car.carData.level)); }
void KellUserData::BuyCar(int level) {
    Log::Info("Buy a Car!");
    Trade(level, false);
}

void KellUserData::Trade(int level, bool isSold) {
    if (!isConnectSteam) return;
    // This has to come before the score. AddStats starts a reading of the board, and the score
    // change then makes that reading stale; in the other order the reading would count as current
    // and could bring back the score from before this trade.
    AddStats(isSold ? SteamStatsID::sold_car : SteamStatsID::bought_car);
    AddScoreToLeaderboard(CarLevelScore(level, isSold));
}

// `rgba` must hold four bytes for each pixel, width times height times 4 in all; the length is not
// tested.
TexturePtr KellUserData::Covert(int width, int height, std::span<const std::uint8_t> rgba) {
    // The store's rows run from the top, as a picture's do here, so none is moved.
    Image image(width, height);
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < width; ++x) {
            // Widened before multiplying, so a large picture does not overflow int. With a width
            // of 64, the pixel at x 2 in row 1 starts at (64 + 2) * 4 = 264.
            const std::size_t at = (static_cast<std::size_t>(r) * width + x) * 4;
            image.At(x, r) = {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
        }
    return std::make_shared<Texture>(std::move(image), Texture::Sampling{.hasMipmaps = false, .isSmooth = true});
}

// Gives the ticket as upper-case hexadecimal, or an empty text without a client.
std::string KellUserData::GetSteamAuthTicket() {
    StoreClient* client = FindPerRun<StoreClient>();
    if (!client) return {};
    const StoreClient::Ticket ticket = client->GetAuthSessionTicket();
    hTicket = ticket.handle;
    std::string text;
    // Padded to two digits, so byte 10 becomes "0A" and the text is exactly twice as long as the
    // ticket.
    for (const std::uint8_t byte : ticket.bytes) text += fmt::format("{:02X}", byte);
    return text;
}

// `page` is written after each wait, so the caller has to keep it alive until the routine ends. An
// error replaces it with a failure, while a missing client or board leaves an empty page that
// counts as a success.
Routine KellUserData::GetLeaderBoard(SteamLeaderboardID board, Result<LeaderBoardInfo>& page) {
    page = LeaderBoardInfo();
    StoreClient* client = FindPerRun<StoreClient>();
    if (!client) co_return;

    const Awaited<std::optional<StoreClient::Board>> found;
    client->FindLeaderboard(std::string(NameOf(board)), found.Reply());
    co_await found.Arrived();
    // One star reaches the answer, two the optional board inside it and three the board itself, so
    // a failed request and a board that does not exist are told apart.
    if (!*found) {
        page = Failure{(*found).Error()};
        co_return;
    }
    if (!**found) {
        Log::Info("Hiç veri yok!");
        co_return;
    }
    const StoreClient::Board handle = ***found;

    const auto withAvatar = [client](const BoardEntry& entry) {
        const Awaited<std::optional<StoreImage>> avatar;
        client->LargeAvatar(entry.user.id, avatar.Reply());
        return avatar;
    };
    // A picture that failed or does not exist becomes a null texture, so the player's row is still
    // listed.
    const auto pictureOf = [](const Awaited<std::optional<StoreImage>>& avatar) {
        return *avatar && **avatar ? Covert((**avatar)->width, (**avatar)->height, (**avatar)->rgba) : TexturePtr();
    };

    const Awaited<std::vector<BoardEntry>> top;
    client->GetScores(handle, 1, boardPageSize, top.Reply());
    co_await top.Arrived();
    if (!*top) {
        page = Failure{(*top).Error()};
        co_return;
    }
    // Waits for one avatar at a time, so rows are added in the order of the answer and the page
    // fills gradually. `top` keeps the entries alive across these waits.
    for (const BoardEntry& entry : **top) {
        const Awaited<std::optional<StoreImage>> avatar = withAvatar(entry);
        co_await avatar.Arrived();
        page->players.push_back({entry.globalRank, entry.score, entry.user.name, pictureOf(avatar)});
        Log::Info("{}-{}-{}", entry.globalRank, entry.user.name, entry.score);
    }

    // Asked for separately, since the player may stand below the first 50. A failure here also
    // discards the rows gathered above.
    const Awaited<std::vector<BoardEntry>> mine;
    client->GetScoresAroundUser(handle, 0, 0, mine.Reply());
    co_await mine.Arrived();
    if (!*mine) {
        page = Failure{(*mine).Error()};
        co_return;
    }
    // A player without an entry on the board leaves `myInfo` at its defaults.
    if (!(*mine)->empty()) {
        const BoardEntry& entry = (*mine)->front();
        const Awaited<std::optional<StoreImage>> avatar = withAvatar(entry);
        co_await avatar.Arrived();
        page->myInfo = {entry.globalRank, entry.score, entry.user.name, pictureOf(avatar)};
        Log::Info("MY DATA {}-{}-{}", entry.globalRank, entry.user.name, entry.score);
    }
}

}  // namespace forecourt
