/*
 * Plays the back room's timing game on a mounted screen: the width of the zone, the sweep of the
 * line and the climb through the levels. BarBackRoom opens a try by setting isComboGame, and the
 * bar reports the outcome through NextState, which moves the combo. The tests wait for that flag
 * before each try, as the room passes through timed stages in between.
 */
#include <gtest/gtest.h>

#include "content/screens/BarGamesScreens.h"
#include "engine/canvas/Element.h"
#include "engine/scene/Node.h"
#include "game/bar/BarBackRoom.h"
#include "game/bar/MiniGame1.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

TEST(TimingBar, AHitIsTheLineInsideTheZoneTakenHalfALineToTheLeft) {
    const Vec2 zone{-20, 30};
    const struct {
        float position;
        bool isHit;
    } lines[] = {{-25.1f, false}, {-25, false}, {-24.9f, true}, {0, true}, {24.9f, true}, {25, false}, {40, false}};
    for (const auto [position, isHit] : lines) EXPECT_EQ(MiniGame1::IsHit(zone, 10, position), isHit) << position;
}

/// The back room's timing bar, on the real screen, and the room that plays it.
struct BackRoom : CanvasRig {
    BackRoom() {
        // Overlay and bar both start hidden, as it is the room that shows them; a test of the bar
        // alone must switch on both.
        Element& overlay = Mount(canvas.GetNode(), Stack().At(anchor::whole).Hidden());
        bar = &MountRuled(overlay.GetNode(), TimingBar);
        bar->GetNode().SetActive(false);
        // The fields are filled in the set-up callback because the room's hooks run as soon as it
        // returns.
        Root().AddChild("room", [&](Node& made) {
            room = &made.Add<BarBackRoom>();
            room->maxCombo = 3;
            room->miniGame = *bar;
            room->canvas = overlay.GetNode();
        });
        Frame();
    }
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    void ToTheFirstTry() {
        room->OnInteract();
        ASSERT_TRUE(RunUntil([&] { return room->isComboGame; }, 5));
    }
    void Try(bool isHit) {
        ASSERT_TRUE(RunUntil([&] { return room->isComboGame; }, 5));
        // Reports the outcome directly, so a test needn't catch the line at the right moment.
        bar->NextState(isHit ? 1 : -1);
    }

    MiniGame1* bar = nullptr;
    BarBackRoom* room = nullptr;
};

TEST_F(BackRoom, TheZoneNarrowsBy15To19ALevelAndLiesWhollyInsideTheBar) {
    const float barWidth = bar->area->GetLayout().width.value();
    const struct {
        int level;
        float least, most;
    } levels[] = {{0, 100, 100}, {1, 81, 85}, {2, 62, 70}, {4, 24, 40}};
    for (const auto [level, least, most] : levels)
        for (int draw = 0; draw < 30; ++draw) {
            bar->SetCombo(level);
            const float width = bar->targetLine->GetLayout().width.value();
            EXPECT_NEAR(bar->target.y - bar->target.x, width, .01f);
            EXPECT_GE(width, least) << level;
            EXPECT_LE(width, most) << level;
            EXPECT_GE(bar->target.x, -barWidth / 2);
            EXPECT_LE(bar->target.y, barWidth / 2);
        }
}

TEST_F(BackRoom, TheLineSweepsToAndFroBetweenItsTurningPoints) {
    room->canvas->SetActive(true);
    bar->GetNode().SetActive(true);
    bar->SetCombo(0);
    float least = 0, most = 0;
    Run(4);
    for (int frame = 0; frame < 300; ++frame, Frame()) {
        least = std::min(least, bar->myPos);
        most = std::max(most, bar->myPos);
    }
    // The line moves one step a frame, so its furthest seen position may differ from the turning
    // point by that much.
    const float step = bar->lineSpeed * Rig::frameSeconds;
    EXPECT_NEAR(least, bar->limit.x, step + .01f);
    EXPECT_NEAR(most, bar->limit.y, step + .01f);
}

TEST_F(BackRoom, AHitGoesUpALevelAMissDownOneButNotBelowNoughtAndTheLastLevelEndsTheShow) {
    ToTheFirstTry();
    Try(false);
    // A miss at level 0 stays at 0. The tries that follow go 1, 2, down to 1, then 2 and 3, which
    // is maxCombo.
    EXPECT_EQ(room->combo, 0);
    Try(true);
    Try(true);
    EXPECT_EQ(room->combo, 2);
    Try(false);
    EXPECT_EQ(room->combo, 1);
    Try(true);
    Try(true);
    EXPECT_EQ(room->combo, 3);
    EXPECT_FALSE(room->isComboGame);
    // The last hit ends the tries at once, but the screen stays up until the show has run its
    // course.
    EXPECT_TRUE(room->canvas->IsActiveSelf());
    Run(2.5f + 1.1f + .3f + .1f);
    EXPECT_FALSE(room->canvas->IsActiveSelf()) << "the show is over";
    EXPECT_FALSE(room->isComboGame) << "and no try follows";
    EXPECT_TRUE(room->IsInteractable());
}

}  // namespace
}  // namespace forecourt
