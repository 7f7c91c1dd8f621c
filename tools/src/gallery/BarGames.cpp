#include "Moment.h"
#include "engine/scene/Scenes.h"
#include "game/bar/BarBackRoom.h"
#include "game/town/FastTravelObj.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A hand of blackjack dealt in the bar, seen down the table camera: both hands face up but the dealer's hole card,
/// and the panel waiting for a hit or a stand.
const Moment blackjack("blackjack", [] {
    Robot player(SavedGame().Cash(6'000));
    player.RideBusTo(Stop::RedBar);
    player.WalkToAndUse("blackjack table");
    player.PressAt("bet slider", .1f);
    player.Press("deal");
    player.WaitUntil("the player's turn", [&] { return player.CanPress("hit"); }, 10);
    return Screenshot(player);
});

/// Getting up from the table in the middle of a hand: asked whether to leave the stake behind.
const Moment leaving("blackjack-leave", [] {
    Robot player(SavedGame().Cash(6'000));
    player.RideBusTo(Stop::RedBar);
    player.WalkToAndUse("blackjack table");
    player.PressAt("bet slider", .1f);
    player.Press("deal");
    player.WaitUntil("the player's turn", [&] { return player.CanPress("leave hand"); }, 10);
    player.Press("leave hand");
    return Screenshot(player);
});

/// The back room's show at its second level: the dancer on the open stage and the timing bar under her.
const Moment backRoom("back-room", [] {
    Robot player(SavedGame().Clock(20));
    player.RideBusTo(Stop::RedBar);
    player.WalkToAndUse("back room show");
    const BarBackRoom& room = *Scenes::Find<BarBackRoom>();
    player.WaitUntil("the first try", [&] { return room.isComboGame; }, 10);
    player.Wait(.4f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
