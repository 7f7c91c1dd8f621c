/*
 * Checks what a drag race is run for, the car itself or an amount of cash. StakeFor is given its
 * roll and draws, so its results can be compared with sums written out in a table. DrawStake makes
 * its own draws and can only be held to a frequency and to limits.
 */
#include <gtest/gtest.h>

#include "game/race/DragRaceStake.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// Draws of 1 leave the bare formula: a hundredth of the rival's value, 200 times the speed ratio
// and 300 times the value ratio.
constexpr StakeDraws even{1, 1, 1, 1, 1};

DragRaceOdds Worth(float rival, float mine) {
    return {.rivalValue = rival, .myValue = mine, .rivalSpeed = 200, .mySpeed = 200};
}

}  // namespace

TEST(DragRaceStake, CarsOnlyOnTheRollAndStrictlyWithinFifteenPercentElseCashByTheFormula) {
    const struct {
        DragRaceOdds odds;
        bool roll;
        StakeDraws draws;
        bool betIsCar;
        float bet;
    } cases[] = {
        {Worth(10'000, 10'000), false, even, false, 100 + 200 + 300},
        {Worth(20'000, 10'000), false, even, false, 200 + 200 + 600},
        {Worth(10'000, 10'000), true, even, true, 0},
        {Worth(10'000, 11'499), true, even, true, 0},
        {Worth(10'000, 8'501), true, even, true, 0},
        {Worth(10'000, 11'500), true, even, false, 100 + 200 + 300 * 10'000 / 11'500.f},
        {Worth(10'000, 8'500), true, even, false, 100 + 200 + 300 * 10'000 / 8'500.f},
        // Each draw weighs its own term: the rival's speed, the speed weight, the rival's value, the value weight, all.
        {{.rivalValue = 20'000, .myValue = 10'000, .rivalSpeed = 240, .mySpeed = 200},
         false,
         {1.2f, .8f, 1, 1.1f, .9f},
         false,
         .9f * (200 + 200 * .8f * (240 * 1.2f / 200) + 300 * 1.1f * 2)},
    };
    for (const auto& [odds, roll, draws, betIsCar, bet] : cases) {
        const DragRaceStake stake = StakeFor(odds, roll, draws);
        EXPECT_EQ(stake.betIsCar, betIsCar) << odds.rivalValue << " against " << odds.myValue << ", roll " << roll;
        EXPECT_NEAR(stake.bet, bet, .01f) << odds.rivalValue << " against " << odds.myValue << ", roll " << roll;
    }
}

TEST(DragRaceStake, EqualCarsAreTheStakeFourTimesInTenAndCashStaysWithinItsDraws) {
    Rig rig;
    constexpr int talks = 2'000;
    int carBets = 0;
    for (int talk = 0; talk < talks; ++talk) {
        const DragRaceStake stake = DrawStake(Worth(10'000, 10'000));
        if (stake.betIsCar) {
            ++carBets;
            // A car stake carries a bet of 0, which would fail the lower limit below.
            continue;
        }
        // 100, 200 and 300, each drawn at most 20 % either way, and the whole again.
        EXPECT_GE(stake.bet, .8f * (100 + .8f * .8f * 200 + .8f * .8f * 300));
        // Worked out, cash for equal cars lies between 336 and 984.
        EXPECT_LE(stake.bet, 1.2f * (100 + 1.2f * 1.2f * 200 + 1.2f * 1.2f * 300));
    }
    // Four tenths of 2,000 is 800. Chance alone strays by about 22, so a margin of 80 rarely fails
    // by luck.
    EXPECT_NEAR(carBets, talks * 4 / 10, 80);
}

}  // namespace forecourt
