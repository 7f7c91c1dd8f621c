/*
 * Rolls a race's stake, with the arithmetic in StakeFor kept free of randomness: the same draws
 * give the same stake.
 */
#include "game/race/DragRaceStake.h"

#include "engine/scene/Random.h"
#include "game/core/KellHelper.h"

namespace forecourt {
namespace {

/// The share of the rival's value that every cash stake starts from.
constexpr float valueShare = .01f;

}  // namespace

DragRaceStake StakeFor(const DragRaceOdds& odds, bool carRoll, const StakeDraws& draws) {
    const float rival = odds.rivalValue, mine = odds.myValue;
    const float band = carBetBand * rival;
    // A rival worth 10000 gives a band of 1500, so the player's car must be worth more than 8500
    // and less than 11500.
    if (carRoll && rival - band < mine && mine < rival + band) return {.betIsCar = true};
    const auto [u1, u2, u3, u4, u5] = draws;
    const float speed = odds.speedRatio * u2 * (odds.rivalSpeed * u1 / odds.mySpeed);
    const float value = odds.mvRatio * u4 * (rival * u3 / mine);
    // With equal cars worth 10000, the default weights and all draws at 1, this is 100 + 200 + 300
    // = 600.
    return {.bet = u5 * (valueShare * rival + speed + value)};
}

DragRaceStake DrawStake(const DragRaceOdds& odds) {
    const bool carRoll = KellHelper::GetBoolByRandom01(carBetChance);
    StakeDraws draws;
    for (float& draw : draws) draw = Random().Range(1 - stakeSpread, 1 + stakeSpread);
    return StakeFor(odds, carRoll, draws);
}

}  // namespace forecourt
