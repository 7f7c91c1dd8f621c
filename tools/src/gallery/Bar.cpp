#include "Moment.h"
#include "content/places/TownPlan.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 InTheBar(Vec3 point) { return plan::origin + plan::bar.ToTown(point); }
PlayerInventory& Inventory() { return *EventManager::PlayerEvents().Inventory(); }

/// An evening in the taproom, from beside the pool table: the regulars on their stools and the barman behind his
/// counter, under the warm lamps.
const Moment barInside("bar-inside", [] {
    Robot player(SavedGame().Cash(300).Day(5).Clock(19).At(InTheBar({-1.8f, 0, -8.6f})));
    player.LookAt(InTheBar({.7f, 1.25f, -14.6f}));
    player.Wait(1);
    return Screenshot(player);
});

/// Three bottles down at the counter: the room leans, the edges of the view darken.
const Moment drunk("drunk", [] {
    SavedGame game = SavedGame().Cash(300).Day(3).Clock(19).At(InTheBar({-3.2f, 0, -11.6f}));
    game.data.inventorySave.beerCount = 2;
    Robot player(game);
    player.LookAt(InTheBar({1.5f, 1.3f, -14.6f}));
    player.TapKey("tab");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Press("beer");
    player.WaitUntil("the beer in hand",
                     [] { return Inventory().currentItemID == PlayerInventory::Beer && !Inventory().switchingItem; });
    player.Hold("<Mouse>/leftButton");
    player.Wait(2.4f);
    player.Release("<Mouse>/leftButton");
    player.Wait(1);
    player.Hold("<Mouse>/leftButton");
    player.Wait(1.2f);
    player.Release("<Mouse>/leftButton");
    player.Wait(3.5f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
