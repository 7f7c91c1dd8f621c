#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventManager.h"
#include "game/player/Hammer.h"
#include "game/player/PlayerInventory.h"
#include "game/town/RustObject.h"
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

/// Beside a rust car, on the side that faces the player.
void StepUpTo(Robot& player, const Node& car, float away = 1.6f) {
    const Vec3 side =
        glm::dot(car.Forward(), Flat(player.Position() - car.Position())) >= 0 ? car.Forward() : -car.Forward();
    player.WalkTo(car.Position() + side * away + car.Right() * .4f, .4f);
}

void Swing(Robot& player, Vec3 at) {
    player.LookAt(at);
    player.Tap("<Mouse>/leftButton");
    player.WaitUntil("the swing", [] { return Inventory().hammer->isAttack; }, 1);
    player.WaitUntil("the swing's end", [] { return !Inventory().hammer->isAttack; }, 2);
}

/// The second car of the five, well dented, the moment the hammer lands again; the first one's scrap about.
const Moment smash("smash", [] {
    SavedGame game = SavedGame().Day(2).Clock(10).At(InTheYard({-2, 0, -8}));
    game.data.inventorySave.hammerCount = 1;
    Robot player(game);
    player.WaitUntil("the yard's stock", [] { return Scenes::Root().GetAllInChildren<RustObject>().size() >= 2; });
    player.TapKey("tab");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Press("hammer");
    player.WaitUntil("the hammer in hand", [] {
        return Inventory().currentItemID == PlayerInventory::HammerItem && !Inventory().switchingItem;
    });
    player.Wait(.5f);

    const std::vector<RustObject*> cars = Scenes::Root().GetAllInChildren<RustObject>();
    const Ref<RustObject> first = *cars[0];
    StepUpTo(player, first->GetNode());
    for (int blow = 0; blow < 40 && first && !first->isDone; ++blow) {
        Vec3 aim = first->GetNode().ToWorld({0, .5f, 0});
        for (const RustPartObject* panel : first->GetNode().GetAllInChildren<RustPartObject>())
            if (panel->GetNode().IsActive() &&
                glm::distance(panel->GetNode().Position(), player.Position() + axis::up * 1.6f) < 1.7f)
                aim = panel->GetNode().Position();
        Swing(player, aim);
    }

    const Node& body = cars[1]->GetNode();
    StepUpTo(player, body, 2.1f);
    const Vec3 doors = body.At("left doors").Position(), hood = body.At("hood").Position();
    for (const Vec3& at : {doors, hood, doors + body.Right() * .5f, hood, doors - body.Right() * .6f, hood})
        Swing(player, at);
    player.LookAt(doors + body.Right() * .2f + axis::up * .1f);
    player.Wait(1.5f);
    player.Tap("<Mouse>/leftButton");
    player.WaitUntil("the blow", [] { return Scenes::Root().Find("sparks") != nullptr; }, 2);
    player.Wait(.06f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
