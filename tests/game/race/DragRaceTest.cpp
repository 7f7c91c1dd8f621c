/*
 * Runs drag races from the loading of the scene to the result board, with a robot pressing the
 * keys, and checks what they leave in the record, the statistics and the stored daily sums. Strip
 * leads a race through its states, from waiting for the engine over rolling up and the lights to
 * the race and its end. It sets cars down at exact places instead of driving them, so that
 * distances and finishing order are certain. Its helpers build on one another, ToGreen on ToLights
 * and ToLights on ToPrepare, so a test calls just the furthest one it needs. The tests of the bare
 * rules come first and load no race scene.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Label.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/core/SaveID.h"
#include "game/core/SceneLoader.h"
#include "game/core/Statistics.h"
#include "game/race/DragRaceInterface.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/race/DragRaceStates.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using enum StateID::DragRaceStateID;

/// The race scene as the town leaves it: a record with both cars, and the stake already taken.
struct Strip {
    Robot player;
    // Null until the race scene has been found. The accessors below follow it unchecked, so they
    // may be used only once the constructor has finished waiting.
    DragRaceManager* manager = nullptr;

    explicit Strip(float bet = 500, bool betIsCar = false, std::string_view mine = "Honrda Viciv",
                   std::string_view rival = "Honrda Viciv") {
        // Filled in before the scene is loaded, because the race takes its cars and its stake from
        // this record.
        DragRaceSceneData& record = DragRaceSceneData::Create();
        record.bet = bet;
        record.betIsCar = betIsCar;
        record.myData = CarData::CreateCopyData(*CarsData::Get().GetCarByName(mine));
        record.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName(rival));
        record.myData.fuelValue = 80;
        player.Frame();
        SceneLoader::LoadScene(KellScenes::DragRace_Airport);
        player.WaitUntil("the race scene", [this] {
            manager = Scenes::Find<DragRaceManager>();
            // Looked up again on each try, since the scene may not be there yet; the null test has
            // to come before the question about the state.
            return manager && manager->CurrentStateID() == WaitEngine;
        });
    }
    DragRaceGameData& Data() const { return manager->dragRaceGameData; }
    GeneralData& General() const { return Data().generalData; }
    SettingsData& Settings() const { return Data().settingsData; }
    RaceData& Race() const { return Data().raceData; }
    std::optional<StateID::DragRaceStateID> State() const { return manager->CurrentStateID(); }
    VehicleController& MyController() const { return *Data().dragRaceCarData.myController; }
    Car& Mine() const { return *manager->dragRaceGameData.dragRaceCarData.myCar; }
    Car& Rival() const { return *manager->dragRaceGameData.dragRaceCarData.aiCar; }
    const DragRaceSceneData& Record() const { return *manager->sceneData; }
    CanvasSettings& Canvas() const { return *Data().canvasSettings; }

    /// Stands the car still where it is that far from the stopping point, negative past it.
    static void Place(Car& car, float z) {
        // Only z changes, so the car keeps its lane and its height. The value is a plain position
        // along the strip, which is how the finish and the nitrous test use it.
        car.GetNode().SetPosition({car.GetNode().Position().x, car.GetNode().Position().y, z});
        // Without this the car would carry its old speed on from the new place.
        if (auto* body = car.GetNode().Get<RigidBody>()) body->SetVelocity({});
    }
    void PlaceMine(float fromStoppingPoint) {
        // The stopping point lies raceStartOffset short of the race's start, and distance is
        // counted back from it: 1 puts the car one metre short, -1 one metre past.
        Place(Mine(), Settings().actualRaceStartPoint.z - General().raceStartOffset - fromStoppingPoint);
    }
    /// Holds it there for that long.
    void HoldMine(float fromStoppingPoint, float seconds) {
        for (float held = 0; held < seconds; held += Rig::frameSeconds) {
            // Set down again before each frame, which undoes whatever the car rolled during the
            // last one.
            PlaceMine(fromStoppingPoint);
            player.Frame();
        }
    }
    /// The engine started and the car behind the line, rolling up.
    void ToPrepare() {
        player.TapKey("i");
        player.WaitUntil("rolling up", [this] { return State() == Prepare; }, 15);
    }
    /// At the line until the rival has come up and the lights begin.
    void ToLights() {
        ToPrepare();
        // Gives up after 1,800 frames, half a minute, so a rival that does not arrive fails the
        // check below and does not hang the test.
        for (int frame = 0; State() == Prepare && frame < 60 * 30; ++frame) HoldMine(1, Rig::frameSeconds);
        // A failed ASSERT leaves this helper alone and not the test that called it, which runs on
        // from there.
        ASSERT_EQ(State(), Pending);
    }
    void ToGreen() {
        // The car is held short of the line through the lights as well, since rolling over it now
        // would count as a jump start.
        ToLights();
        while (State() == Pending) HoldMine(1, Rig::frameSeconds);
    }
    /// Both cars over the line, the player's first unless `rivalFirst`, and the result shown.
    void Finish(bool rivalFirst, bool together = false) {
        const float past = General().endDis + 2;
        Place(rivalFirst ? Rival() : Mine(), past);
        // This frame lets the race see the first car over the line by itself. With `together` it
        // is left out, and both crossings are met in the same frame.
        if (!together) player.Frame();
        Place(rivalFirst ? Mine() : Rival(), past);
        player.WaitUntil("the result", [this] { return player.CanPress("back to town"); }, 5);
    }
    std::string Read(const TextPartBase* part) const { return part->partText->GetText(); }
};

/// Counts the statistics raised while it lives.
struct Statistics {
    std::map<SteamStatsID, int> counts;
    // Declared after the map it writes to, so the map exists before the first event can arrive and
    // outlives the subscription.
    Subscription listening = EventManager::Get().AddStats.Subscribe([this](SteamStatsID stat) { ++counts[stat]; });
};

TEST(DragRaceRules, RivalDrivesHarderTheFasterItsCar) {
    Robot player;
    const struct {
        float playerTop, rivalTop, least;
    } cases[] = {{200, 200, .85f}, {150, 300, .925f}, {250, 300, .95f}};
    for (const auto& [playerTop, rivalTop, least] : cases) {
        float lowest = 1;
        // With this many draws the lowest should come close to the floor. Staying within bounds
        // would not be enough, as a constant 1 would do that too.
        for (int roll = 0; roll < 300; ++roll) {
            const float power = RollRivalPower(playerTop, rivalTop, {.85f, 1}, .95f);
            EXPECT_GE(power, least - 1e-4f) << playerTop << " against " << rivalTop;
            EXPECT_LE(power, 1);
            lowest = std::min(lowest, power);
        }
        EXPECT_LT(lowest, least + .02f) << "the whole range is drawn from, " << playerTop << " against " << rivalTop;
    }
}

TEST(DragRaceRules, ShiftGradesHaveNoneOnTheirBoundaries) {
    // Measured down from 7, the grades change at 0.5, 1.5 and 2. The values 6.5, 5.5 and 5 are
    // exact as floats, so they fall right on those boundaries and get no grade.
    const struct {
        float rpm;
        std::optional<ShiftGrade> grade;
    } cases[] = {{6.8f, ShiftGrade::Good}, {6.5f, std::nullopt}, {6.0f, ShiftGrade::Best}, {5.5f, std::nullopt},
                 {5.2f, ShiftGrade::Good}, {5.0f, std::nullopt}, {4.2f, ShiftGrade::Late}};
    for (const auto& [rpm, grade] : cases) EXPECT_EQ(GradeShift(7, rpm), grade) << rpm;
}

TEST(DragRaceRules, ClockAndTimesAreRounded) {
    // Halves go to the even number, which is why 2.5 gives 2 while 3.5 gives 4.
    const std::pair<float, int> clock[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}};
    for (const auto& [seconds, shown] : clock) EXPECT_EQ(RaceClockSeconds(seconds), shown) << seconds;
    // One decimal is kept, and a zero there is dropped: 9.96 rounds to 10.0 and is shown as 10.
    const std::pair<float, const char*> times[] = {{12.34f, "12.3"}, {9, "9"}, {9.96f, "10"}, {0, "0"}};
    for (const auto& [seconds, shown] : times) EXPECT_EQ(FormatRaceTime(seconds), shown) << seconds;
    EXPECT_TRUE(PlayerWinsOnTime(11.5f, 11.5f)) << "a tie is the player's";
    EXPECT_FALSE(PlayerWinsOnTime(11.6f, 11.5f));
}

TEST(DragRace, HoldingAtTheLineStartsTheLights) {
    Strip strip;
    strip.ToPrepare();
    // With the rival already in place, the player's own hold is what is left to wait for.
    strip.player.WaitUntil("the rival at the line", [&] { return strip.Data().opponentData.isAIArrived; }, 10);
    const DragRacePrepareState& prepare = *strip.manager->dragRacePrepareState;
    strip.HoldMine(1.5f, 2);
    EXPECT_NEAR(prepare.myRaceLineWaitTime, 2, .1f);
    strip.HoldMine(2.5f, .1f);
    EXPECT_EQ(prepare.myRaceLineWaitTime, 0) << "leaving the zone starts the hold afresh";
    // A hold of 2.8 s is not yet enough, and the .3 s added further down brings it to 3.1 and
    // starts the lights. The zone thus reaches a little past the line, and the hold needed is
    // about three seconds.
    strip.HoldMine(-.25f, 2.8f);
    EXPECT_FALSE(strip.General().hasEliminateRisk) << "0.3 m past the line is forgiven";
    EXPECT_EQ(strip.State(), Prepare);
    strip.HoldMine(-.25f, .3f);
    EXPECT_EQ(strip.State(), Pending);
}

TEST(DragRace, StayingPastTheLineEliminates) {
    Strip strip(500);
    Statistics statistics;
    strip.ToPrepare();
    strip.HoldMine(-1, 3);
    EXPECT_TRUE(strip.General().hasEliminateRisk);
    // Three of the five seconds have been used up, and 2 remain.
    EXPECT_NEAR(strip.Settings().currentEliminateTime, 2, .1f);
    strip.HoldMine(1, .1f);
    EXPECT_EQ(strip.Settings().currentEliminateTime, 5) << "back behind the line, the count-down starts afresh";
    // Just over the full five seconds in one go. The race ends straight from rolling up, with no
    // lights and no times, so the four result fields read 0.
    strip.HoldMine(-1, 5.1f);
    ASSERT_EQ(strip.State(), End);
    strip.player.WaitUntil("the result", [&] { return strip.player.CanPress("back to town"); }, 5);
    const CanvasSettings& canvas = strip.Canvas();
    for (const TextPartBase* part :
         std::initializer_list<const TextPartBase*>{canvas.aiSpeedResultPart, canvas.aiTimeResultPart,
                                                    canvas.playerSpeedResultPart, canvas.playerTimeResultPart})
        EXPECT_EQ(strip.Read(part), "0");
    EXPECT_FALSE(strip.Record().isWinRace);
    EXPECT_TRUE(strip.player.Reads("You lost the race"));
    EXPECT_EQ(statistics.counts[SteamStatsID::dragRace_loseCount], 1);
    EXPECT_EQ(Preferences::GetFloat(SaveID::DailySpend), 500) << "the stake is lost";
    EXPECT_EQ(Preferences::GetFloat(SaveID::DailyEarning), 0);
    EXPECT_EQ(strip.MyController().brake, 1) << "the car is held where it stands";
}

TEST(DragRace, JumpStartIsPenalisedFromItsMoment) {
    Strip strip(500);
    Statistics statistics;
    strip.ToLights();
    strip.HoldMine(-1, .2f);
    ASSERT_TRUE(strip.General().isPlayerTimePenal);
    // Kept for an exact comparison after a second crossing: it has to be a moment noted once, not
    // a clock that runs on.
    const float jumped = strip.General().myTime;
    EXPECT_GT(jumped, 0);
    strip.HoldMine(1, .1f);
    strip.HoldMine(-2, .1f);
    EXPECT_EQ(strip.General().myTime, jumped) << "a second crossing changes nothing";
    strip.player.WaitUntil("the green light", [&] { return strip.State() == Race; }, 5);
    strip.Finish(/*rivalFirst=*/false);
    // The clock runs from the jump, which came before the green light, and the penalty is added.
    EXPECT_GT(strip.General().playerTotalTimeResult, strip.Race().myEndTime + 10);
    EXPECT_FALSE(strip.Record().isWinRace) << "first over the line, but the penalty loses it";
    EXPECT_EQ(strip.Read(strip.Canvas().playerTimePenalResultPart), "10");
    EXPECT_EQ(statistics.counts[SteamStatsID::dragRace_loseCount], 1);
    // Reading a statistic that was not raised adds it to the map with a count of 0, so the
    // comparison holds without a lookup first.
    EXPECT_EQ(statistics.counts[SteamStatsID::dragRace_winCount], 0);
    EXPECT_EQ(Preferences::GetFloat(SaveID::DailySpend), 500);
    EXPECT_EQ(Preferences::GetFloat(SaveID::DailyEarning), 0);
}

TEST(DragRace, FinishDecidesTheWinner) {
    const struct {
        bool rivalFirst, together, wins;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    // Crossing in the same frame goes to the rival. That differs from PlayerWinsOnTime, where
    // equal times go to the player.
    for (const auto& [rivalFirst, together, wins] : cases) {
        Strip strip(500);
        Statistics statistics;
        strip.ToGreen();
        strip.player.Wait(.5f);
        strip.Finish(rivalFirst, together);
        EXPECT_EQ(strip.Record().isWinRace, wins) << rivalFirst << together;
        // The record's 1,000 is the stake of 500 handed back together with 500 won. The daily sums
        // take just the 500 gained or lost.
        EXPECT_EQ(strip.Record().earning, wins ? 1000 : 0);
        EXPECT_EQ(statistics.counts[wins ? SteamStatsID::dragRace_winCount : SteamStatsID::dragRace_loseCount], 1);
        EXPECT_EQ(Preferences::GetFloat(wins ? SaveID::DailyEarning : SaveID::DailySpend), 500);
        EXPECT_TRUE(strip.player.Reads(wins ? "1,000" : "-500"));
    }
}

TEST(DragRace, RivalFiresItsNitrousAfterAFifthOfTheStrip) {
    Strip strip;
    strip.ToGreen();
    VehicleController& rival = *strip.Data().dragRaceCarData.aiController;
    const float endDis = strip.General().endDis;
    // One metre short of a fifth of the strip, then one metre past it. The rival is stopped each
    // time, so its place alone decides.
    Strip::Place(strip.Rival(), endDis * .2f - 1);
    strip.player.Frame();
    EXPECT_FALSE(rival.useNOS);
    Strip::Place(strip.Rival(), endDis * .2f + 1);
    strip.player.Frame();
    EXPECT_TRUE(rival.useNOS);
    EXPECT_EQ(rival.nos, 1);
}

TEST(DragRace, GearUpOnlyWhileRollingUpAndRacing) {
    Strip strip;
    VehicleController& car = strip.MyController();
    // Returns the gears gained by one tap of the key. The wait gives the gearbox time to change
    // before the gear is read again.
    const auto shiftUp = [&] {
        const int before = car.CurrentGear();
        strip.player.TapKey("shift");
        strip.player.Wait(.2f);
        return car.CurrentGear() - before;
    };
    EXPECT_EQ(shiftUp(), 0) << "waiting for the engine";
    strip.player.TapKey("ctrl");
    strip.player.Wait(.2f);
    EXPECT_EQ(car.CurrentGear(), 0) << "gear down works in every state";
    strip.ToPrepare();
    EXPECT_EQ(shiftUp(), 1);
    EXPECT_TRUE(strip.Settings().isMoving) << "the chase camera closes in";
    car.NGear = true;
    // A gain of 1 that ends in gear 1 means neutral was read as 0. The tap takes the car out of
    // neutral and does not go on to gear 2.
    EXPECT_EQ(shiftUp(), 1);
    EXPECT_FALSE(car.NGear);
    EXPECT_EQ(car.CurrentGear(), 1) << "out of neutral only";
    strip.player.TapKey("ctrl");
    strip.player.TapKey("ctrl");
    // The loop of ToLights written out, because calling that helper would go through ToPrepare
    // again and tap the engine key a second time.
    for (int frame = 0; strip.State() == Prepare && frame < 60 * 30; ++frame) strip.HoldMine(1, Rig::frameSeconds);
    ASSERT_EQ(strip.State(), Pending);
    EXPECT_EQ(shiftUp(), 0) << "during the lights";
    while (strip.State() == Pending) strip.HoldMine(1, Rig::frameSeconds);
    EXPECT_EQ(shiftUp(), 1) << "racing";
    strip.Finish(false);
    EXPECT_EQ(shiftUp(), 0) << "after the race";
}

TEST(DragRace, VideosPayTheirCashIntoTheTown) {
    Strip strip(500);
    strip.ToGreen();
    strip.Finish(false);
    ASSERT_EQ(strip.Record().earning, 1000);
    strip.manager->GiveReward();
    // A tenth of the 1,000 earned, so the board then reads 1,100.
    EXPECT_EQ(Preferences::GetFloat("rewardedCash"), 100);
    EXPECT_TRUE(strip.player.Reads("1,100"));
    EXPECT_FALSE(strip.player.CanPress("ten per cent video"));
    strip.manager->GiveReward10K();
    // The second reward is added to the first in the same stored sum, 100 + 10,000, while the
    // board shows its 10,000 by itself.
    EXPECT_EQ(Preferences::GetFloat("rewardedCash"), 10'100);
    EXPECT_TRUE(strip.player.Reads("10,000"));
    EXPECT_FALSE(strip.player.CanPress("ten thousand video"));
}

}  // namespace
}  // namespace forecourt
