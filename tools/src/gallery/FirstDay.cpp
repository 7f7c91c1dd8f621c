#include "Moment.h"
#include "content/places/TownPlan.h"
#include "game/town/FastTravelObj.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// Every pile cleared as a player clears it: looked at, and used.
void ClearTheTrash(Robot& player) {
    const Node& piles = player.Root().At("restore objs");
    while (!piles.Children().empty()) {
        player.WalkToAndUse(*piles.Children().front());
        player.Wait(.5f);
    }
}

/// A new game in English, from the start screen.
void StartNewGame(Robot& player) {
    player.Press("English");
    player.Press("confirm");
}

/// A new game, up to the first lesson.
void WakeUp(Robot& player) {
    StartNewGame(player);
    player.WaitForTown();
    player.WaitUntil("the first lesson", [&] { return player.Reads("CLEAN UP"); }, 10);
}

/// The first day's sign over the showroom, which stands for half a second once the loading screen has gone.
const Moment wakeUpSign("wake-up-sign", [] {
    Robot player;
    StartNewGame(player);
    player.WaitUntil("the sign", [&] { return player.Shows("wake-up sign"); }, 60);
    return Screenshot(player, .2f);
});

/// Waking in the showroom on the first morning, before the first lesson.
const Moment wakingUp("wake-up", [] {
    Robot player;
    StartNewGame(player);
    player.WaitUntil("waking", [&] { return player.Shows("wake up"); }, 60);
    return Screenshot(player);
});

/// The first morning at the office desk: the trash about, and the panel saying what to do and with which key.
const Moment trash("tutorial-trash", [] {
    Robot player;
    WakeUp(player);
    return Screenshot(player);
});

/// Out of the office door on the way to the bus: the guide on the ground and the marker over the stop.
const Moment path("tutorial-path", [] {
    Robot player;
    WakeUp(player);
    ClearTheTrash(player);
    player.Wait(1);
    player.WalkTo(plan::origin + Vec3(0, 0, 10.5f));
    player.LookAt(plan::origin + Vec3(14, 0, 16));
    player.Wait(1);
    return Screenshot(player);
});

/// Off the bus in the neighbourhood: the look turned to the first car, its seller outlined, with the arrow overhead.
const Moment seller("tutorial-seller", [] {
    Robot player;
    WakeUp(player);
    ClearTheTrash(player);
    player.RideBusTo(Stop::Neighbourhood);
    player.Wait(2);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
