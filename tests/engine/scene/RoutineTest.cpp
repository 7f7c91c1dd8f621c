/*
 * Runs coroutines of a Worker on a Rig's clock and reads their progress from the letters they
 * append to one string. Start runs a routine up to its first wait, and frames carry it on from
 * there. The tests cover the waits for game time, real time, a condition and the end of the frame,
 * and what becomes of a routine or a delayed call when its owner is switched off or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/scene/Routine.h"
#include "engine/scene/Scheduler.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

struct Worker final : Behaviour {
    explicit Worker(std::string& done) : done(done) {}

    Routine Shift() {
        done += "a";
        co_await Seconds{1};
        done += "b";
        co_await Errand("c");
        // The condition is looked at again as frames pass, so setting mayLeave is enough to let
        // the shift go on.
        co_await Until{[this] { return mayLeave; }};
        done += "d";
    }
    Routine Errand(std::string what) {
        co_await RealSeconds{1};
        done += what;
    }
    // The act runs inside a step of the routine it may stop. "a" shows that the step itself is
    // finished; "b" would show that the routine survived to its next wait.
    Routine Sabotage(std::function<void()> act) {
        co_await NextFrame{};
        act();
        done += "a";
        co_await EndOfFrame{};
        done += "b";
    }

    Routine QuitThenShift() {
        // By the time Shift is awaited its owner is being destroyed, so not even the "a" ahead of
        // its first wait may appear.
        Destroy();
        co_await Shift();
    }

    std::string& done;
    bool mayLeave = false;
};

class Routines : public testing::Test {
protected:
    // Declared before the rig and therefore destroyed after it: workers hold a reference to this
    // string.
    std::string done;
    Rig rig;
    Worker& Hire() { return rig.Root().AddChild("worker").Add<Worker>(done); }
};

TEST_F(Routines, RunFromTopToBottomOnTheirClocks) {
    Worker& worker = Hire();
    const Job shift = worker.Start(worker.Shift());
    // One frame short of the second, so the next frame alone must bring "b".
    rig.Run(1 - Rig::frameSeconds);
    EXPECT_EQ(done, "a");
    rig.Frame();
    EXPECT_EQ(done, "ab");
    // Ample time for the errand's real second; the shift then stands at the condition, since
    // mayLeave is still false.
    rig.Run(5);
    EXPECT_EQ(done, "abc");
    worker.mayLeave = true;
    rig.Frame();
    EXPECT_EQ(done, "abcd");
    EXPECT_FALSE(shift.IsRunning());
}

TEST_F(Routines, OneThatIsStoppedBeginsNoOther) {
    Worker& worker = Hire();
    worker.Start(worker.QuitThenShift());
    rig.Run(2);
    EXPECT_EQ(done, "");
}

TEST_F(Routines, OneThatStopsItselfFinishesOnlyItsStep) {
    const std::function<void(Worker&)> ways[] = {
        [](Worker& worker) { worker.GetNode().SetActive(false); },
        [](Worker& worker) { worker.GetNode().Destroy(); },
        [](Worker& worker) { worker.Destroy(); },
        [](Worker& worker) {
            // Off and on within one step: switching on again must not revive what the switch-off
            // stopped.
            worker.GetNode().SetActive(false);
            worker.GetNode().SetActive(true);
        },
    };
    for (const auto& stop : ways) {
        done.clear();
        Worker& worker = Hire();
        worker.Start(worker.Sabotage([&] { stop(worker); }));
        rig.Run(.1f);
        EXPECT_EQ(done, "a") << &stop - ways;
        // Stopped routines must also leave the scheduler, not merely stay silent in it.
        EXPECT_EQ(PerRun<Scheduler>().Count(), 0u);
    }
}

TEST_F(Routines, TheEndOfTheFrameIsThatOfTheSameFrame) {
    Worker& worker = Hire();
    worker.Start(worker.Sabotage([] {}));
    // One frame passes both waits: NextFrame is met in it and EndOfFrame at its close, not a frame
    // later.
    rig.Frame();
    EXPECT_EQ(done, "ab");
}

TEST_F(Routines, ADelayedCallOutlivesASwitchOffButNotDestruction) {
    Worker &hidden = Hire(), &destroyed = Hire();
    hidden.After(1, [&] { done += "hidden"; });
    hidden.After(1, [&] { done += "stopped"; }).Stop();
    destroyed.After(1, [&] { done += "destroyed"; });
    // Unlike a routine, a delayed call survives its node being switched off; only Stop or
    // destruction cancels it.
    hidden.GetNode().SetActive(false);
    destroyed.GetNode().Destroy();
    rig.Run(2);
    EXPECT_EQ(done, "hidden");
}

TEST_F(Routines, AtTimeScaleZeroOnlyRealTimePasses) {
    struct Stepper final : Behaviour {
        void OnFixedStep() override { seconds += Time::Delta(); }
        float seconds = 0;
    };
    const Stepper& stepper = rig.Root().Add<Stepper>();
    Worker& worker = Hire();
    Time::SetScale(0);
    worker.Start(worker.Shift());
    worker.Start(worker.Errand("e"));
    worker.After(.5f, [&] { done += "g"; });
    worker.AfterReal(.5f, [&] { done += "r"; });
    rig.Run(3);
    // "a" comes at once, "r" after half a real second and "e" after a whole one; "g" and "b" wait
    // for game time.
    EXPECT_EQ(done, "are");
    EXPECT_EQ(stepper.seconds, 0);
    Time::SetScale(1);
    rig.Run(1);
    // With the clock running, "g" comes at half a second and "b" at one. "c" would need a further
    // real second after that.
    EXPECT_EQ(done, "aregb");
    EXPECT_NEAR(stepper.seconds, 1, 1e-3);
}

}  // namespace
}  // namespace forecourt
