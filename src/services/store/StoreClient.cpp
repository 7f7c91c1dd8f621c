/*
 * Plays the store from maps in memory. Statistics and achievements change at once, while avatar
 * and leaderboard calls work out their answer immediately but queue the reply until RunCallbacks.
 * A board's handle is its position in the name-sorted map, counted from 1, and both score queries
 * page through the same ranking.
 */
#include "services/store/StoreClient.h"

#include <algorithm>
#include <iterator>

namespace forecourt {

StoreUser LocalStore::Me() const {
    const auto found = users.find(me);
    // The identifier is returned even when the user is not listed; the name is then empty.
    return {me, found == users.end() ? std::string() : found->second.name};
}

void LocalStore::LargeAvatar(std::uint64_t user, Reply<std::optional<StoreImage>> reply) {
    const auto found = users.find(user);
    std::optional<StoreImage> avatar = found == users.end() ? std::nullopt : found->second.avatar;
    Later([reply = std::move(reply), avatar = std::move(avatar)] { reply(avatar); });
}

std::optional<int> LocalStore::GetStat(std::string_view name) const {
    const auto found = stats.find(name);
    return found == stats.end() ? std::nullopt : std::optional(found->second);
}

bool LocalStore::AddStat(std::string_view name, int amount) {
    const auto found = stats.find(name);
    // An unknown name is refused and not created, so a statistic must be in the map beforehand.
    if (refusesStats || found == stats.end()) return false;
    found->second += amount;
    return true;
}

bool LocalStore::SetStat(std::string_view name, int value) {
    const auto found = stats.find(name);
    if (refusesStats || found == stats.end()) return false;
    found->second = value;
    return true;
}

bool LocalStore::ResetAll(bool achievementsToo) {
    // Zeroes the values but keeps the names, so the statistics can still be changed afterwards.
    for (auto& [name, value] : stats) value = 0;
    if (achievementsToo)
        for (auto& [id, isUnlocked] : achievements) isUnlocked = false;
    return true;
}

std::vector<std::string> LocalStore::Achievements() const {
    std::vector<std::string> ids;
    for (const auto& [id, isUnlocked] : achievements) ids.push_back(id);
    return ids;
}

bool LocalStore::Unlock(std::string_view achievement) {
    for (auto& [id, isUnlocked] : achievements)
        if (id == achievement) return isUnlocked = true;
    return false;
}

bool LocalStore::IsUnlocked(std::string_view achievement) const {
    return std::ranges::any_of(achievements, [&](const auto& one) { return one.first == achievement && one.second; });
}

void LocalStore::FindLeaderboard(std::string name, Reply<std::optional<Board>> reply) {
    std::optional<Board> board;
    // With boards "daily" and "weekly", "weekly" is at distance 1 and gets handle 2. Adding a
    // board that sorts earlier shifts the handles after it.
    if (const auto found = boards.find(name); found != boards.end())
        board = static_cast<Board>(std::distance(boards.begin(), found)) + 1;
    // An unknown name is a successful answer holding nothing; only boardError makes a failure.
    Result<std::optional<Board>> answer = boardError ? Result<std::optional<Board>>(Failure{*boardError}) : board;
    Later([reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
}

std::map<std::uint64_t, int>* LocalStore::BoardOf(Board board) {
    // Handle 0 is no board, and the last valid handle equals the number of boards.
    if (board == 0 || board > boards.size()) return nullptr;
    return &std::next(boards.begin(), static_cast<std::ptrdiff_t>(board - 1))->second;
}

std::vector<BoardEntry> LocalStore::Ranked(Board board) const {
    std::vector<BoardEntry> entries;
    // The cast is needed because BoardOf is not const; the scores are only read here. An unknown
    // board gives an empty list.
    if (const auto* scores = const_cast<LocalStore*>(this)->BoardOf(board))
        for (const auto& [user, score] : *scores) {
            const auto found = users.find(user);
            entries.push_back({{user, found == users.end() ? std::string() : found->second.name}, 0, score});
        }
    // Equal scores keep the order of the users.
    std::ranges::sort(entries, [](const BoardEntry& a, const BoardEntry& b) {
        return a.score != b.score ? a.score > b.score : a.user.id < b.user.id;
    });
    // Ranks are positions, so equal scores do not share one: users 1, 2, 3 with 50, 80, 80 rank as
    // 2, 3, 1.
    for (int i = 0; i < std::ssize(entries); ++i) entries[i].globalRank = i + 1;
    return entries;
}

void LocalStore::GetScores(Board board, int first, int count, Reply<std::vector<BoardEntry>> reply) {
    std::vector<BoardEntry> entries = Ranked(board), page;
    // The range is half open: first 3 and count 2 give ranks 3 and 4.
    for (const BoardEntry& entry : entries)
        if (entry.globalRank >= first && entry.globalRank < first + count) page.push_back(entry);
    Result<std::vector<BoardEntry>> answer = boardError ? Result<std::vector<BoardEntry>>(Failure{*boardError}) : page;
    Later([reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
}

void LocalStore::GetScoresAroundUser(Board board, int before, int after, Reply<std::vector<BoardEntry>> reply) {
    const std::vector<BoardEntry> entries = Ranked(board);
    std::vector<BoardEntry> around;
    // For a player at rank 5, before 2 and after 1 give ranks 3 to 6; the ends of the board cut
    // the range short.
    const auto mine = std::ranges::find(entries, me, [](const BoardEntry& entry) { return entry.user.id; });
    if (mine != entries.end())
        for (const BoardEntry& entry : entries)
            if (entry.globalRank >= mine->globalRank - before && entry.globalRank <= mine->globalRank + after)
                around.push_back(entry);
    Result<std::vector<BoardEntry>> answer =
        boardError ? Result<std::vector<BoardEntry>>(Failure{*boardError}) : around;
    Later([reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
}

void LocalStore::ReplaceScore(Board board, int score, Reply<> reply) {
    Result<> answer;
    // Adds an entry when the player has none. On an error the scores stay untouched.
    if (auto* scores = BoardOf(board); scores && !boardError)
        (*scores)[me] = score;
    else
        answer = Failure{boardError.value_or("no such board")};
    Later([reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
}

StoreClient::Ticket LocalStore::GetAuthSessionTicket() {
    const std::uint32_t handle = ++tickets;
    Ticket ticket{handle, {}};
    // Writes the handle with its highest byte first: 258 becomes 0, 0, 1, 2. The letters of the
    // name follow.
    for (int shift = 24; shift >= 0; shift -= 8) ticket.bytes.push_back(static_cast<std::uint8_t>(handle >> shift));
    for (const char letter : Me().name) ticket.bytes.push_back(static_cast<std::uint8_t>(letter));
    return ticket;
}

void LocalStore::RunCallbacks() {
    // An answer may ask again: those answers come at the next run.
    for (std::size_t count = pending.size(); count > 0 && !pending.empty(); --count) {
        // Taken off the queue before it is called, since the answer may add to the queue.
        const std::function<void()> answer = std::move(pending.front());
        pending.pop_front();
        answer();
    }
}

}  // namespace forecourt
