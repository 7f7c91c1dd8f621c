#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/seasons/ChristmasManager.h"
#include "game/seasons/HalloweenCarCase.h"
#include "game/seasons/Pumpkin.h"
#include "game/seasons/PumpkinSpawner.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

HalloweenCarCase& TheCase() { return *Scenes::Root().GetInChildren<HalloweenCarCase>(); }

/// The rabbit by its case with the car in it, a gift lying in front, and the counter of gifts found.
const Moment giftHunt("gift-hunt", [] {
    SavedGame game = SavedGame().Clock(16);
    game.Preference(std::string(HalloweenCarCase::unlockKey), 1).Preference("PumpkinStart", 1);
    for (int i = 0; i < 12; ++i) game.Preference(PumpkinSpawner::PumpkinKey(i), 1);
    game.Preference(std::string(PumpkinSpawner::collectedKey), 12);
    Robot player(game);
    player.WaitUntil("the case", [] { return TheCase().car; }, 10);
    const Node& caseNode = *TheCase().caseObj;
    const Vec3 front = caseNode.Forward(), side = caseNode.Right();
    const Vec3 stand = caseNode.Position() + front * 7.5f + side * 4.5f;
    player.WalkTo(stand);
    // One of the gifts still to find, set down on the way for the picture.
    Pumpkin& gift = *PumpkinSpawner::Instance()->pumpkins.back();
    Node& holder = *gift.GetNode().Parent();
    holder.SetPosition(caseNode.Position() + front * 5.2f + side * 1.4f + Vec3(0, -.1f, 0));
    player.LookAt(caseNode.Position() + front * 1.5f + side * .8f + Vec3(0, .6f, 0));
    player.Wait(1);
    return Screenshot(player);
});

/// The rabbit by its case before the hunt is open: the video that sends the gifts out over the town.
const Moment giftHuntOffer("gift-hunt-offer", [] {
    Robot player(SavedGame().Clock(16));
    player.WaitUntil("the rabbit", [] { return TheCase().rabbit && TheCase().rabbit->IsActive(); }, 10);
    player.WalkToAndUse("gift rabbit");
    player.WaitUntil("the rabbit's offer", [&] { return player.Shows("gift hunt offer"); }, 2);
    return Screenshot(player);
});

/// The square dressed for Christmas under snow, as the evening comes.
const Moment christmas("christmas", [] {
    Robot player(SavedGame().Clock(21));
    ChristmasManager::Instance()->ChristmasObjectsStatus(true);
    player.Wait(ChristmasManager::santaDelaySeconds + .5f);
    const Vec3 tree = plan::origin + plan::square.ToTown({0, 0, -13});
    return ViewFrom(player, tree + Vec3(-16, 5.5f, -22), tree + Vec3(0, 4, 0), 58);
});

}  // namespace
}  // namespace forecourt
