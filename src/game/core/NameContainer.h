#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/system/PerRun.h"

namespace forecourt {

/// The player's profile: how they are named where others see them, their office, what the desktop store counts of
/// them, and the names that the town's bidders and racers go by. It lasts the run and is not saved.
struct NameContainer {
    /// Empty until a store names the player.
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
    std::string randomNames =
        "Margaret Olsen\nTed Barlow\nPriya Raman\nHank Dooley\nRosa Delgado\nWalter Kim\nJudy Fenwick\nOmar Haddad\n"
        "Linda Mayfield\nGus Petrakis\nBetty Ashworth\nCarlos Ruiz\nNell Whitaker\nFrank Osei\nDotty Mills\n"
        "Sam Kowalski\nDusty Rhodes\nMaxine Vogel\nRico Santana\nJules Okafor\nTina Brandt\nVince Moreau\nKit Hanley\n"
        "Ozzie Grant\nLola Fierro\nBenny Stroud\nMara Quist\nDex Romano";

    /// The run's one profile, which the store fills, the office names, and whoever shows the player reads.
    static NameContainer& Profile() { return PerRun<NameContainer>(); }

    const std::string& GetSteamName() const { return steamName; }
    /// `steamName`, or "You" in the player's language while no store has named them.
    std::string ShownName() const;
    const std::string& GetOfficeName() const { return officeName; }
    /// None until the store has given one.
    const TexturePtr& GetSteamIcon() const { return steamAvatar; }
    /// A line of `randomNames`, each as likely, the empty ones too.
    std::string GetRandomName() const;
};

}  // namespace forecourt
