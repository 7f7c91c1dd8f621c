#pragma once

#include <array>

namespace forecourt {

/// What a street race is run for: the two cars, or cash.
struct DragRaceStake {
    bool betIsCar = false;
    /// The cash; 0 when the cars are the stake.
    float bet = 0;
};

/// What a stake is made of: both cars' market values and top speeds, and how much each weighs in the cash.
struct DragRaceOdds {
    float rivalValue = 0, myValue = 0;
    float rivalSpeed = 0, mySpeed = 0;
    float mvRatio = 300, speedRatio = 200;
};

/// The chance that a racer puts the cars up, when they are worth about the same.
inline constexpr float carBetChance = .4f;
/// How far apart in value the cars may be for that, as a share of the rival's.
inline constexpr float carBetBand = .15f;
/// Each draw of the cash stake lies within this much of 1.
inline constexpr float stakeSpread = .2f;

/// The five draws of a cash stake, in the order they are drawn.
using StakeDraws = std::array<float, 5>;

/// The stake, from the racer's roll for the cars and the draws that make up the cash: the cars when the roll comes
/// up and the player's car is worth strictly within the band round the rival's, else cash that grows with the rival's
/// value, with how much faster the rival is, and with how much more the rival's car is worth.
DragRaceStake StakeFor(const DragRaceOdds& odds, bool carRoll, const StakeDraws& draws);
/// The same, rolled and drawn now.
DragRaceStake DrawStake(const DragRaceOdds& odds);

}  // namespace forecourt
