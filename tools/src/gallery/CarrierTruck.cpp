#include "Moment.h"
#include "content/places/TownPlan.h"
#include "game/cars/CarSaveDatas.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// On the lot before the office, facing the street.
Vec3 Lot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

/// A tidy car of that model in that paint.
CarSaveDatas Painted(std::string name, Vec3 position, float yaw, std::string paint) {
    CarSaveDatas car = SavedGame::TidyCar(std::move(name), position, yaw);
    car.currentColorHex = car.factoryColorHex = std::move(paint);
    return car;
}

/// The carrier truck on the lot with a car on each deck, its lower ramp let down behind it.
const Moment truck("carrier-truck", [] {
    const Vec3 spot = Lot({4, 0, -10});
    const Quat turn = Yaw(plan::east);
    Robot player(SavedGame()
                     .Clock(16)
                     .OwnedCar(Painted("Delivery CarrierTruck", spot, plan::east, "E8E6DF"))
                     .OwnedCar(Painted("Honrda Viciv", spot + turn * Vec3(0, 1.12f, -2.2f), plan::east, "D0342C"))
                     .OwnedCar(Painted("Yotaya Carova", spot + turn * Vec3(0, 2.97f, -.8f), plan::east, "F0B429"))
                     .At(spot + turn * Vec3(-3, 0, -4)));
    player.WalkToAndUse("lower deck lever");
    player.Wait(2.5f);
    return ViewFrom(player, spot + turn * Vec3(-9, 3.2f, -13), spot + turn * Vec3(0, 1.4f, -3), 55);
});

}  // namespace
}  // namespace forecourt
