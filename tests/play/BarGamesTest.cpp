/*
 * Plays the bar's blackjack and back room by what the screen shows. Blackjack goes on until one
 * hand has been won and one lost, the back room until its combo is full. Chance and timing decide
 * both, so each loop has a limit and the goal is asserted after it. A short walk ends each test,
 * to show that the controls are back.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/Inspection.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/bar/BarBackRoom.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/town/FastTravelObj.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// What a hand's value reads, the higher count of a soft hand.
int ValueShown(std::string_view widget) {
    const std::string text = dynamic_cast<Label&>(*inspection::Find(widget)).GetText();
    // From "7/17" this takes what follows the slash, 17. In a plain "12" find returns npos, and
    // npos + 1 wraps round to 0, so the whole text is read.
    return std::stoi(text.substr(text.find('/') + 1));
}

Rect Seen(std::string_view widget) { return inspection::Find(widget)->RectInPixels(); }

TEST(Play, Blackjack) {
    Robot player(SavedGame().Cash(5'000));
    player.RideBusTo(Stop::RedBar);
    player.WalkToAndUse("blackjack table");
    EXPECT_TRUE(player.Shows("blackjack panel"));
    EXPECT_FALSE(player.Shows("hud"));
    EXPECT_FALSE(player.Shows("cross-hair"));
    // A bet near the low end lets the cash last through a run of lost hands.
    player.PressAt("bet slider", .1f);

    bool hasWon = false, hasLost = false;
    for (int hand = 0; hand < 30 && !(hasWon && hasLost); ++hand) {
        player.WaitUntil("the start view", [&] { return player.CanPress("deal"); }, 10);
        // Taken before the deal, which already takes the bet. With 5,000 and a bet of 100, the
        // deal leaves 4,900; a win then ends at 5,100, a loss at 4,900 and a draw at 5,000.
        const double before = player.Cash();
        player.Press("deal");
        const double bet = before - player.Cash();
        EXPECT_GT(bet, 0);
        // Hit below 17, then stand, and see how it ends.
        for (;;) {
            // Waits for the end as well as for a turn, since a hit or a stand can finish the hand
            // with no further turn.
            player.WaitUntil("a turn or the end", [&] {
                return player.CanPress("hit") || player.Shows("won") || player.Shows("lost") || player.Shows("draw");
            });
            if (!player.CanPress("hit")) break;
            player.Press(ValueShown("player value") < 17 ? "hit" : "stand");
        }
        const GameSaver& saver = *EventManager::Get().GameSaver();
        if (player.Shows("won")) {
            hasWon = true;
            EXPECT_EQ(player.Cash(), before + bet);
            EXPECT_TRUE(saver.IsSaving()) << "a win is saved";
            // The won view is left by its button. After a loss or a draw the next round just waits
            // for the deal to be offered again.
            player.Press("play again");
        } else if (player.Shows("lost")) {
            hasLost = true;
            EXPECT_EQ(player.Cash(), before - bet);
            EXPECT_TRUE(saver.IsSaving()) << "a loss is saved";
        } else {
            EXPECT_EQ(player.Cash(), before) << "a draw gives the bet back";
        }
    }
    EXPECT_TRUE(hasWon && hasLost);
    player.WaitUntil("the start view", [&] { return player.CanPress("leave"); }, 10);
    player.Press("leave");
    EXPECT_FALSE(player.Shows("blackjack panel"));
    EXPECT_TRUE(player.Shows("hud") && player.Shows("cross-hair"));
    player.WalkTo(player.Position() + Vec3(1.5f, 0, 0));
}

TEST(Play, BackRoom) {
    Robot player(SavedGame().Clock(20));
    player.RideBusTo(Stop::RedBar);
    player.WalkToAndUse("back room show");
    const BarBackRoom& room = *Scenes::Find<BarBackRoom>();
    // The show has the screen but for the cash.
    player.WaitUntil("the bar", [&] { return player.Shows("timing line"); }, 10);
    EXPECT_FALSE(player.Shows("hud") || player.Shows("cross-hair"));
    EXPECT_TRUE(player.Shows("cash"));
    // The combo is read live from the room, so a tap that misses merely uses up one of the 40
    // tries.
    for (int tries = 0; room.combo < room.maxCombo && tries < 40; ++tries) {
        player.WaitUntil("the bar", [&] { return player.Shows("timing line"); }, 10);
        player.WaitUntil("the line over the zone", [&] {
            const Rect line = Seen("timing line"), zone = Seen("timing zone");
            const float middle = line.Centre().x, width = zone.max.x - zone.min.x;
            // Accepts the middle half of the zone: if it spans 100 to 200, the line must be
            // between 125 and 175. The margin allows for the line moving on before the tap counts.
            return middle > zone.min.x + width * .25f && middle < zone.max.x - width * .25f;
        });
        player.Tap(std::string(Input::leftButton));
    }
    EXPECT_EQ(room.combo, room.maxCombo);
    player.WaitUntil("back in the bar", [&] { return EventManager::PlayerEvents().Player->IsActive(); }, 10);
    EXPECT_FALSE(player.Shows("timing bar"));
    EXPECT_TRUE(player.Shows("hud") && player.Shows("cross-hair"));
    player.WalkTo(player.Position() + Vec3(0, 0, 1.5f));
}

}  // namespace
}  // namespace forecourt
