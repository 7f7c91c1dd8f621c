#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventManager.h"
#include "game/player/Hammer.h"
#include "game/player/PlayerInventory.h"
#include "game/town/RustObject.h"
#include "support/ItemInHand.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 InTheYard(Vec3 point) { return plan::origin + plan::junkyard.ToTown(point); }
PlayerInventory& Inventory() { return *EventManager::PlayerEvents().Inventory(); }

const Moment blackMarket("black-market", [] {
    Robot player(SavedGame().Cash(2'400).Day(3).Clock(17));
    player.WalkToAndUse("black market dealer");
    player.WaitUntil("the dealer's screen", [&] { return player.Shows("black market"); });
    player.Wait(1);
    return Screenshot(player);
});

void Swing(Robot& player, Vec3 at) {
    player.LookAt(at);
    player.Tap("<Mouse>/leftButton");
    player.WaitUntil("the swing", [] { return Inventory().hammer->isAttack; }, 1);
    player.WaitUntil("the swing's end", [] { return !Inventory().hammer->isAttack; }, 2);
}

/// The dealer's job, taken with the hammer in the pocket: the cars to smash in the yard.
const Moment mission("junkyard-mission", [] {
    SavedGame game = SavedGame().Cash(2'400).Day(2).Clock(13);
    game.data.inventorySave.hammerCount = 1;
    Robot player(game);
    player.WalkToAndUse("black market dealer");
    player.WaitUntil("the dealer's screen", [&] { return player.Shows("black market"); });
    player.Press("take the job");
    player.WaitUntil("the job", [&] { return player.Shows("junkyard mission"); }, 2);
    return Screenshot(player);
});

/// Walks to a point beside a rust car, given in the car's own space: x towards its front, z towards its left.
void StandBy(Robot& player, const Node& car, Vec3 spot) {
    Vec3 goal = car.ToWorld(spot);
    goal.y = player.Position().y;
    player.WalkTo(goal, .25f);
}

Vec3 PanelOf(const Node& car, const char* panel, Vec3 nudge = {}) {
    return car.At(panel).Position() + Vec3(car.ToWorld(nudge) - car.Position());
}

/// The second car of the five: its back door knocked off, its front wing and door well dented, and the hammer
/// landing on the door again; the first car's scrap about.
const Moment smash("smash", [] {
    SavedGame game = SavedGame().Day(2).Clock(10).At(InTheYard({-2, 0, -8}));
    game.data.inventorySave.hammerCount = 1;
    Robot player(game);
    player.WaitUntil("the yard's stock", [] { return Scenes::Root().GetAllInChildren<RustObject>().size() >= 2; });
    TakeOut(player, "hammer", PlayerInventory::HammerItem);
    player.Wait(.5f);

    const Node& car = Scenes::Root().GetAllInChildren<RustObject>()[0]->GetNode();
    StandBy(player, car, {-1.1f, 0, 2});
    for (int blow = 0; blow < 5; ++blow) Swing(player, PanelOf(car, "back left door", {0, .1f, 0}));
    StandBy(player, car, {1.7f, 0, 1.85f});
    for (const Vec3& nudge : {Vec3(0, .1f, 0), Vec3(.2f, 0, 0), Vec3(-.2f, .1f, 0), Vec3(.1f, .05f, 0)})
        Swing(player, PanelOf(car, "front left fender", nudge));
    for (const Vec3& nudge : {Vec3(.1f, .15f, 0), Vec3(-.15f, 0, 0), Vec3(0, .1f, 0)})
        Swing(player, PanelOf(car, "front left door", nudge));
    player.LookAt(PanelOf(car, "front left door", {.05f, .22f, 0}));
    player.Wait(2);
    // Drawn from here on, so that the picture is of the blow itself.
    Renderer& renderer = Settle(player);
    const RustObject& rust = *car.Get<RustObject>();
    const int before = rust.currentMetalPart;
    player.Tap("<Mouse>/leftButton");
    player.WaitUntil("the blow", [&] { return rust.currentMetalPart > before; }, 2);
    // A step back as the sparks fly, to see the whole car.
    player.Hold("<Keyboard>/s");
    player.Wait(.16f);
    player.Release("<Keyboard>/s");
    player.LookAt(car.ToWorld({.3f, .9f, .4f}));
    player.Wait(.03f);
    player.Frame(App::Draw::Yes);
    return renderer.ReadScreen();
});

}  // namespace
}  // namespace forecourt
