#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "game/monetization/KellUserData.h"

namespace forecourt {

class Label;
class Picture;

/// A line of the leaderboard panel.
class LeaderBoardSlot final : public Behaviour {
public:
    Ref<Label> indexText, classText, playerNameText, pointText;
    Ref<Picture> avatarBar;
    /// The class text's colour, by rank class.
    Color level1, level2, level3, level4, level5;

    void Init(int index, std::string className, std::string name, std::string points);
    void InitMe(int rank, std::string className, std::string name, std::string score, TexturePtr avatar);
};

/// The panel of a desktop store's leaderboard: it waits for the page, then shows its lines and the player's own, or
/// that there was nothing to show.
class Kell_LeaderboardDisplayer final : public Behaviour {
public:
    SteamLeaderboardID id = SteamLeaderboardID::playerRank;
    std::vector<Ref<LeaderBoardSlot>> slots;
    Ref<LeaderBoardSlot> mySlot;
    Ref<Node> slotParent, refeshBttn, waitingData, errorData;
    std::string level1, level2, level3, level4, level5;

    void GetLeaderBoard();
    void RefeshData() { GetLeaderBoard(); }
    /// Asks a connected store for the page; without one the panel goes on waiting.
    void UpdateLeaderBoard();
    void UpdateSlots(const LeaderBoardInfo& page);
    std::string GetMyClass(int rank) const;
    void Localize();

private:
    void OnEnable() override { GetLeaderBoard(); }
    Routine Fetch();

    Result<LeaderBoardInfo> fetched;
};

}  // namespace forecourt
