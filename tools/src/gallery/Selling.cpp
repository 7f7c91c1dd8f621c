#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/system/Json.h"
#include "game/cars/Customer.h"
#include "game/cars/CustomerManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A morning with a car on sale on the lot, the office opened with its sign, and the first buyer on the way.
const Customer& FirstBuyer(Robot& player) {
    player.Press("skills");
    player.Press("sellHaggle");
    player.Press("unlock");
    player.TapKey("escape");
    player.WalkToAndUse("open board");
    player.WaitUntil("a buyer comes", [] { return !CustomerManager::Instance()->customers.empty(); }, 900);
    return *CustomerManager::Instance()->customers.front();
}

SavedGame CarOnSale() {
    SavedGame game = SavedGame().Cash(12'480).Clock(8).SkillPoints(1).At(plan::origin + Vec3(-1, 0, 12));
    game.OwnedCar("Honrda Viciv", plan::origin + plan::dealership.ToTown({-25.8f, 0, -22}), plan::east);
    Result<CarSaveDatas> car = FromJson<CarSaveDatas>(game.data.officeData.carsData.back());
    car->sellPrice = 9'800;
    car->damageValue = 18;
    game.data.officeData.carsData.back() = ToJson(*car);
    return game;
}

const Moment customer("customer", [] {
    Robot player(CarOnSale());
    const Customer& buyer = FirstBuyer(player);
    player.WaitUntil("the buyer waits at the car", [&] { return buyer.isInteractable; }, 120);
    player.WalkToAndUse("buyer");
    player.WaitUntil("the buyer names a price", [&] { return player.Shows("sell"); }, 15);
    return Screenshot(player);
});

const Moment arrives("customer-door", [] {
    Robot player(CarOnSale());
    const Customer& buyer = FirstBuyer(player);
    const Node& door = player.Root().At("office door");
    // A step aside from the sign, so that it does not stand between the player and the door.
    const Vec3 towardsDoor = Flat(door.Position() - player.Position()),
               towardsSign = Flat(player.Root().At("open board").Position() - player.Position());
    const Vec3 aside = glm::normalize(glm::cross(axis::up, towardsDoor));
    player.WalkTo(player.Position() - aside * (glm::dot(towardsSign, aside) > 0 ? 3.6f : -3.6f), .25f);
    player.WaitUntil(
        "the buyer at the door", [&] { return glm::distance(buyer.GetNode().Position(), door.Position()) < 2.5f; },
        120);
    player.LookAt(buyer.GetNode().Position() + axis::up * 1.5f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
