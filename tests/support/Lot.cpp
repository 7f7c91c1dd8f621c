#include "support/Lot.h"

#include "content/places/TownPlan.h"

namespace forecourt {

Vec3 OnTheLot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

SavedGame DryCarAndTablet() {
    CarSaveDatas dry = SavedGame::TidyCar("Honrda Viciv", OnTheLot({8, 0, -12}), 90);
    dry.fuelValue = 30;
    return SavedGame().Cash(5'000).Clock(11).OwnedCar(dry).At(OnTheLot({8, 0, -7})).Tablet();
}

}  // namespace forecourt
