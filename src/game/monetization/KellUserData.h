#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Single.h"
#include "engine/system/Result.h"
#include "game/core/NameContainer.h"

namespace forecourt {

class Car;
class StoreClient;
enum class SteamAchievementID;
enum class SteamStatsID;

enum class SteamLeaderboardID { playerRank };

/// A line of a leaderboard as the panel shows it.
struct LeaderBoardPlayer {
    int rank = 0, score = 0;
    std::string playerName;
    TexturePtr playerAvatar;

    friend bool operator==(const LeaderBoardPlayer&, const LeaderBoardPlayer&) = default;
};

/// A page of a leaderboard: its first lines, and the player's own.
struct LeaderBoardInfo {
    std::vector<LeaderBoardPlayer> players;
    LeaderBoardPlayer myInfo;

    bool IsEmpty() const { return players.empty() && myInfo == LeaderBoardPlayer(); }
};

/// What the desktop store keeps of the player: the statistics and achievements that the game raises through the
/// `EventManager`, and a running score on one leaderboard for every car bought and sold. Until a store client is
/// connected, which a phone never is, it does nothing but log the trade.
class KellUserData final : public Behaviour, public Single<KellUserData> {
public:
    bool isConnectSteam = false;
    /// The statistic `dataIsReady` at the last reading.
    int dataIsReady = 0;
    /// The profile that it fills.
    NameContainer& userStats = NameContainer::Profile();
    /// Of the last `GetSteamAuthTicket`.
    std::uint32_t hTicket = 0;

    static std::string_view NameOf(SteamStatsID stat);
    static std::string_view NameOf(SteamAchievementID achievement);
    static std::string_view NameOf(SteamLeaderboardID board);
    /// What a car of that level adds to the running score when it is sold or bought; 0 outside 1 to 4.
    static int CarLevelScore(int level, bool isSold);
    /// One of five classes by rank: 1; 2 and 3; 4 to 10; 11 to 20; every other.
    static int RankClass(int rank);

    void TryConnectSteam();
    void UpdateMyAvatar();
    void GetMySteamStats();
    void GetMySteamScore();

    void AddStats(SteamStatsID stat) { AddStats(stat, 1); }
    void AddStats(SteamStatsID stat, int amount);
    void SetStats(SteamStatsID stat, int value);
    void ResetAllStats();
    void RemoveAllAchievement();
    void SetAchievement(SteamAchievementID achievement);

    /// The first 50 lines of the board and the player's own; an empty page when the store has no such board.
    Routine GetLeaderBoard(SteamLeaderboardID board, Result<LeaderBoardInfo>& page);
    void AddScoreToLeaderboard(int score);
    void SetScoreToLeaderboard(int score);

    void SellCar(Car& car);
    void SellCar(int level);
    void BuyCar(Car& car);
    void BuyCar(int level);

    /// A store avatar as a picture.
    static TexturePtr Covert(int width, int height, std::span<const std::uint8_t> rgba);
    /// A new ticket for the store's servers, as upper-case hexadecimal digits.
    std::string GetSteamAuthTicket();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ChangeStat(SteamStatsID stat, int amount, bool isSet);
    void ReplaceBoardScore();
    void Trade(int level, bool isSold);

    /// Goes up whenever the running score is changed here, so that a reading asked for before does not undo it.
    int scoreChanges = 0;
};

}  // namespace forecourt
