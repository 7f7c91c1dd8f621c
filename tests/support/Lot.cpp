/*
 * Sets up a saved game on the dealership's lot and finds the car for sale at a kerbside spot.
 */
#include "support/Lot.h"

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "support/Robot.h"

namespace forecourt {

Vec3 OnTheLot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

SavedGame DryCarAndTablet() {
    CarSaveDatas dry = SavedGame::TidyCar("Honrda Viciv", OnTheLot({8, 0, -12}), 90);
    dry.fuelValue = 30;
    return SavedGame().Cash(5'000).Clock(11).OwnedCar(dry).At(OnTheLot({8, 0, -7})).Tablet();
}

Car* CarAcrossTheRoad(Robot& player) {
    const Node& spot = player.Root().At("town car spot 2");
    // A car in another state than Buyable is passed over, so null can also mean that one is there
    // but not on offer.
    for (const Node* child : spot.Children())
        if (Car* car = child->Get<Car>(); car && car->CurrentStateID() == Car::ID::Buyable) return car;
    return nullptr;
}

}  // namespace forecourt
