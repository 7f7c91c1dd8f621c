#include "Moment.h"
#include "content/places/TownPlan.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// On the lot before the office, facing the street.
Vec3 Lot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

/// The carrier truck on the lot with a car on each deck, its lower ramp let down behind it.
const Moment truck("carrier-truck", [] {
    const Vec3 spot = Lot({4, 0, -10});
    const Quat turn = Yaw(plan::east);
    Robot player(SavedGame()
                     .Clock(16)
                     .OwnedCar("Delivery CarrierTruck", spot, plan::east)
                     .OwnedCar("Honrda Viciv", spot + turn * Vec3(0, 1.12f, -2.2f), plan::east)
                     .OwnedCar("Yotaya Carova", spot + turn * Vec3(0, 2.97f, -.8f), plan::east)
                     .At(spot + turn * Vec3(-3, 0, -4)));
    player.WalkToAndUse("lower deck lever");
    player.Wait(2.5f);
    return ViewFrom(player, spot + turn * Vec3(-9, 3.2f, -13), spot + turn * Vec3(0, 1.4f, -3), 55);
});

}  // namespace
}  // namespace forecourt
namespace forecourt {
const Moment lotTop("zz-lot-top", [] {
    const Vec3 spot = plan::origin + plan::dealership.ToTown({0, 0, -20});
    Robot player(SavedGame().Clock(12).OwnedCar("Delivery CarrierTruck", plan::origin + plan::dealership.ToTown({4, 0, -10}), plan::east));
    return ViewFrom(player, spot + Vec3(0, 60, -0.1f), spot, 60);
});
}
