#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/system/Json.h"
#include "game/cars/Customer.h"
#include "game/cars/CustomerManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const Moment customer("customer", [] {
    SavedGame game = SavedGame().Cash(12'480).Clock(8).SkillPoints(1).At(plan::origin + Vec3(-1, 0, 12));
    game.OwnedCar("Honrda Viciv", plan::origin + plan::dealership.ToTown({-8, 0, -10}), plan::east);
    Result<CarSaveDatas> car = FromJson<CarSaveDatas>(game.data.officeData.carsData.back());
    car->sellPrice = 9'800;
    car->damageValue = 18;
    game.data.officeData.carsData.back() = ToJson(*car);
    Robot player(game);
    player.Press("skills");
    player.Press("sellHaggle");
    player.Press("unlock");
    player.TapKey("escape");
    player.WalkToAndUse("open board");
    player.WaitUntil("a buyer comes", [] { return !CustomerManager::Instance()->customers.empty(); }, 900);
    const Customer& buyer = *CustomerManager::Instance()->customers.front();
    player.WaitUntil("the buyer waits at the car", [&] { return buyer.isInteractable; }, 120);
    player.WalkToAndUse("buyer");
    player.WaitUntil("the buyer names a price", [&] { return player.Shows("sell"); }, 15);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
