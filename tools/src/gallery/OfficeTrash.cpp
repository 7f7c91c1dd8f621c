#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/TrashManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

SavedGame Morning() { return SavedGame().Day(4).Clock(9).At(plan::InOffice({-2, 0, 6})); }

/// The morning's trash as the player comes in, with the indicator up.
const Moment trash("office-trash", [] {
    Robot player(Morning());
    player.Wait(1.5f);
    player.LookAt(plan::InOffice({1, .2f, 2}));
    return Screenshot(player);
});

/// Close enough to tell a bag from a can.
const Moment close("office-trash-close", [] {
    Robot player(Morning().At(plan::InOffice({.5f, 0, 3.6f})));
    player.Wait(1.5f);
    player.LookAt(plan::InOffice({.3f, 0, 1.6f}));
    return Screenshot(player);
});

/// A piece of trash in hand, aiming at the bin by the door.
const Moment bin("office-bin", [] {
    Robot player(Morning().At(plan::InOffice({1.5f, 0, 4.5f})));
    player.Wait(1);
    player.WalkToAndUse(*EventManager::OfficeEvents().Office()->trashManager->trashParents->Children().front());
    player.Wait(.6f);
    player.WalkTo(plan::InOffice({1.5f, 0, 4.5f}));
    player.LookAt(player.Root().At("trash bin").Position() + Vec3(0, .6f, 0));
    player.Wait(.3f);
    return Screenshot(player);
});

/// The heaps that a new owner finds.
const Moment heaps("office-heaps", [] {
    Robot player(Morning().At(plan::InOffice({5.5f, 0, 6.5f})));
    EventManager::OfficeEvents().Office()->restoreObjs->SetActive(true);
    player.Wait(1);
    player.LookAt(plan::InOffice({-1.5f, 0, 2.5f}));
    return Screenshot(player);
});

/// A heap cleared away, in its puff of dust.
const Moment dust("office-dust", [] {
    Robot player(Morning().At(plan::InOffice({-.5f, 0, 6})));
    Node& heaps = *EventManager::OfficeEvents().Office()->restoreObjs;
    heaps.SetActive(true);
    player.Wait(1);
    Node& heap = *heaps.Children()[1];
    const Vec3 where = heap.Position();
    player.Use(heap);
    player.LookAt(where + Vec3(0, .2f, 0));
    player.Wait(.3f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
