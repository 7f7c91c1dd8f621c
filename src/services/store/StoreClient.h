#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Result.h"

namespace forecourt {

/// A picture as the store hands it over: red, green, blue and alpha bytes, pixel by pixel, row by row from the top.
struct StoreImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

struct StoreUser {
    std::uint64_t id = 0;
    std::string name;
};

/// A line of a leaderboard.
struct BoardEntry {
    StoreUser user;
    int globalRank = 0, score = 0;
};

/// The desktop game store's client: the signed-in player, their statistics, achievements and leaderboards,
/// `PerRun<StoreClient>()`. What it answers later is delivered by `RunCallbacks`, on the main thread.
class StoreClient {
public:
    template <class T = std::monostate>
    using Reply = std::function<void(Result<T>)>;
    using Board = std::uint64_t;
    struct Ticket {
        std::uint32_t handle = 0;
        std::vector<std::uint8_t> bytes;
    };

    virtual ~StoreClient() = default;

    virtual StoreUser Me() const = 0;
    /// None for a user without one.
    virtual void LargeAvatar(std::uint64_t user, Reply<std::optional<StoreImage>> reply) = 0;

    // Whole-number statistics by name; each change says whether the store took it.
    virtual std::optional<int> GetStat(std::string_view name) const = 0;
    virtual bool AddStat(std::string_view name, int amount) = 0;
    virtual bool SetStat(std::string_view name, int value) = 0;
    virtual bool StoreStats() = 0;
    virtual bool ResetAll(bool achievementsToo) = 0;

    /// The identifiers of the store's achievements, in its own order.
    virtual std::vector<std::string> Achievements() const = 0;
    /// Unlocks and stores it at once.
    virtual bool Unlock(std::string_view achievement) = 0;
    virtual bool IsUnlocked(std::string_view achievement) const = 0;

    /// None when the store has no board of that name.
    virtual void FindLeaderboard(std::string name, Reply<std::optional<Board>> reply) = 0;
    /// From global rank `first` on, at most `count` of them.
    virtual void GetScores(Board board, int first, int count, Reply<std::vector<BoardEntry>> reply) = 0;
    /// The signed-in player's entry with so many before and after it; empty when the player has none.
    virtual void GetScoresAroundUser(Board board, int before, int after, Reply<std::vector<BoardEntry>> reply) = 0;
    /// Puts the score in place of the player's entry, even when it is lower.
    virtual void ReplaceScore(Board board, int score, Reply<> reply) = 0;

    virtual Ticket GetAuthSessionTicket() = 0;
    virtual void RunCallbacks() = 0;
    virtual void Shutdown() = 0;
};

/// A store kept in memory, for a build without one and for trying the profile out: its users, statistics,
/// achievements and boards are what it is given.
class LocalStore final : public StoreClient {
public:
    struct User {
        std::string name;
        std::optional<StoreImage> avatar;
    };

    std::map<std::uint64_t, User> users;
    std::uint64_t me = 0;
    std::map<std::string, int, std::less<>> stats;
    /// Identifier and whether it is unlocked, in the store's order.
    std::vector<std::pair<std::string, bool>> achievements;
    /// Each board's score by user.
    std::map<std::string, std::map<std::uint64_t, int>, std::less<>> boards;
    /// A store that refuses every statistic and its upload.
    bool refusesStats = false;
    /// Every board call fails with this, when it is set.
    std::optional<std::string> boardError;
    bool isShutDown = false;

    StoreUser Me() const override;
    void LargeAvatar(std::uint64_t user, Reply<std::optional<StoreImage>> reply) override;
    std::optional<int> GetStat(std::string_view name) const override;
    bool AddStat(std::string_view name, int amount) override;
    bool SetStat(std::string_view name, int value) override;
    bool StoreStats() override { return !refusesStats; }
    bool ResetAll(bool achievementsToo) override;
    std::vector<std::string> Achievements() const override;
    bool Unlock(std::string_view achievement) override;
    bool IsUnlocked(std::string_view achievement) const override;
    void FindLeaderboard(std::string name, Reply<std::optional<Board>> reply) override;
    void GetScores(Board board, int first, int count, Reply<std::vector<BoardEntry>> reply) override;
    void GetScoresAroundUser(Board board, int before, int after, Reply<std::vector<BoardEntry>> reply) override;
    void ReplaceScore(Board board, int score, Reply<> reply) override;
    Ticket GetAuthSessionTicket() override;
    void RunCallbacks() override;
    void Shutdown() override { isShutDown = true; }

private:
    /// The board's entries by rank: the higher score first, and the earlier user among equals.
    std::vector<BoardEntry> Ranked(Board board) const;
    std::map<std::uint64_t, int>* BoardOf(Board board);
    void Later(std::function<void()> answer) { pending.push_back(std::move(answer)); }

    std::deque<std::function<void()>> pending;
    std::uint32_t tickets = 0;
};

}  // namespace forecourt
