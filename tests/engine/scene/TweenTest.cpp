/*
 * Moves nodes and plain floats with tweens and checks their values at chosen moments. A tween
 * takes its starting value when it begins to move, ends exactly on its goal, and goes when its
 * target does. A Sequence strings tweens, waits and calls together under an owner of its own.
 */
#include <gtest/gtest.h>

#include "engine/scene/Tween.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

TEST(Tween, StartsFromWhereTheTargetIsAfterItsDelayAndEndsExactly) {
    Rig rig;
    Node& lift = rig.Root().AddChild("lift");
    int completions = 0;
    tween::LocalMoveY(lift, 4, 2).With(Ease::Linear).Delay(1).OnComplete([&] { ++completions; });
    // Set after the tween is made but within its delay, so the move starts from 2. One second of
    // delay and one of moving give half of 2 to 4, which is 3.
    lift.SetLocalPosition({5, 2, 0});
    rig.Run(2);
    EXPECT_NEAR(lift.Position().y, 3, 1e-3);
    rig.Run(1);
    // Compared exactly: the last step must land on the goal, and x, changed meanwhile, must be
    // left alone.
    EXPECT_EQ(lift.Position(), Vec3(5, 4, 0));
    rig.Run(1);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, DoesNotCompleteInTheFrameItsTargetIsDestroyed) {
    Rig rig;
    Node& car = rig.Root().AddChild("car");
    // Half a frame long, so this tween would complete in the coming frame if the car were not
    // destroyed first.
    tween::Move(car, {9, 0, 0}, Rig::frameSeconds / 2).OnComplete([] { ADD_FAILURE(); });
    car.Destroy();
    rig.Frame();
}

TEST(Tween, DiesWithItsTarget) {
    Rig rig;
    Node& car = rig.Root().AddChild("car");
    const Tween move = tween::Move(car, {9, 0, 0}, 1).OnComplete([] { ADD_FAILURE(); });
    bool wentOn = false;
    // The root owns the sequence, so the car's end takes away only the scaling, and the sequence
    // goes on to its call.
    Sequence(rig.Root()).Then(tween::Scale(car, Vec3(2), 1)).Call([&] { wentOn = true; });
    rig.Run(.5f);
    car.Destroy();
    rig.Run(1);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(PerRun<TweenPlayer>().playing.empty());
}

TEST(Tween, OnlyRealTimeOnesMoveWhilePaused) {
    Rig rig;
    float game = 0, real = 0;
    Time::SetScale(0);
    tween::To(rig.Root(), game, 1, 1);
    tween::To(rig.Root(), real, 1, 1).With(Ease::Linear).InRealTime().Repeat(Tween::forever, Tween::Loop::BackAndForth);
    rig.Run(1.25f);
    EXPECT_EQ(game, 0);
    // One second up and a quarter of the way back: 1 - .25 = .75.
    EXPECT_NEAR(real, .75f, 1e-3);
}

TEST(Tween, ASequencePlaysItsPartsInTurnEveryRound) {
    Rig rig;
    float x = 0, y = 0;
    std::vector<Vec2> seen;
    const auto look = [&] { seen.push_back({x, y}); };
    // Alongside starts with the part before it, and the call waits for the longer of the two. A
    // round is therefore 2 seconds, a look at {1, 5}, a second's wait, a second to x = 3 and a
    // look at {3, 5}. At 2.9 seconds the wait still holds x at 1.
    Sequence(rig.Root())
        .Then(tween::To(rig.Root(), x, 1, 1))
        .Alongside(tween::To(rig.Root(), y, 5, 2))
        .Call(look)
        .Wait(1)
        .Then(tween::To(rig.Root(), x, 3, 1))
        .Call(look)
        .Repeat(2);
    rig.Run(2.9f);
    EXPECT_EQ(x, 1);
    rig.Run(10);
    EXPECT_EQ(seen, (std::vector<Vec2>{{1, 5}, {3, 5}, {1, 5}, {3, 5}}));
}

}  // namespace
}  // namespace forecourt
