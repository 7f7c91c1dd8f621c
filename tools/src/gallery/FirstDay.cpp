#include "Moment.h"
#include "content/places/TownPlan.h"
#include "game/core/EventManager.h"
#include "game/ui/TutorialManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A new game, up to the first lesson.
void WakeUp(Robot& player) {
    player.Press("English");
    player.Press("confirm");
    player.WaitForTown();
    player.WaitUntil("the first lesson", [&] { return player.Reads("CLEAN UP"); }, 10);
}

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
    // The piles are cleared off-camera, one report for each.
    TutorialManager& tutorial = *EventManager::Get().TutorialManager();
    while (tutorial.tutorialIndex == TutorialManager::trashStep)
        EventManager::Get().InteractTutorialItem(TutorialID::CollectTrash);
    player.Wait(1);
    player.WalkTo(plan::origin + Vec3(0, 0, 10.5f));
    player.LookAt(plan::origin + Vec3(14, 0, 16));
    player.Wait(1);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
