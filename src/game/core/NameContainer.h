#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace forecourt {

/// The player's profile: how they are named where others see them, their office, what the desktop store counts of
/// them, and the names that the town's bidders and racers go by. It lasts the run and is not saved.
struct NameContainer {
    std::string steamName;
    std::string officeName;
    TexturePtr steamAvatar;
    int dataIsReady = 0;
    int soldCarCount = 0, boughtCarCount = 0, bargainCount = 0, successBargainCount = 0, repairCarCount = 0,
        tuningCarCount = 0, washCarCount = 0, paintCarCount = 0, fuelCarCount = 0, decorationCount = 0, driftScore = 0,
        expertiseCarCount = 0, sellScrapCount = 0, expertiseScamCount = 0, towCarCount = 0, dragRaceTotalRace = 0,
        dragRaceWinCount = 0, dragRaceLoseCount = 0, dragRaceWonCarCount = 0;
    int steamLeaderboardScore = 0;
    /// 0 while the player has no place on the board.
    int steamLeaderboardRank = 0;
    /// One name to a line.
    std::string randomNames;

    const std::string& GetSteamName() const { return steamName; }
    const std::string& GetOfficeName() const { return officeName; }
    /// None until the store has given one.
    const TexturePtr& GetSteamIcon() const { return steamAvatar; }
    /// A line of `randomNames`, each as likely, the empty ones too.
    std::string GetRandomName() const;
};

}  // namespace forecourt
