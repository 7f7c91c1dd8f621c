/*
 * Poses cars with drivers aboard at one spot in the town and pictures them, once from a camera
 * node inside the cabin's own structure and once from the street. Both moments start a Robot on a
 * saved game and place their cars with Park, which hangs body, cabin and driver on one node, so
 * that its spot and yaw move them together.
 */
#include "content/models/cars/Cabin.h"

#include "Moment.h"
#include "content/models/cars/CarModel.h"
#include "content/models/cars/Driver.h"
#include "content/places/TownPlan.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A car on the street, facing along it, with its driver at the wheel.
struct Parked {
    Cabin cabin;
    Driver driver;
};

Parked Park(Rig& rig, const CarShape& shape, Vec3 spot, float yaw, Color paint, int look) {
    Node& car = rig.Root().AddChild("car", spot, yaw);
    AddCarModel(car, shape, paint, "FC 2417", look % wheelDesignCount);
    // The driver is filled in second because AddDriver takes the finished cabin.
    Parked parked{AddCabin(car, shape)};
    parked.driver = AddDriver(parked.cabin, look);
    return parked;
}

const Moment cabin("car-cabin", [] {
    const Vec3 spot = plan::origin + Vec3(104, 0, 35);
    Robot player(SavedGame().Clock(15).At(spot + Vec3(-3, .2f, 0)));
    const Parked parked = Park(player, carStyle::saloon, spot, 113, palette::paints[1], 3);
    parked.cabin.dashboard->SetActive(true);
    parked.cabin.mirrors->SetActive(true);
    parked.cabin.speed.ShowValue(50);
    parked.cabin.revs.ShowValue(2400);
    parked.cabin.fuel.Show(.7f);
    parked.cabin.Steer(-6);
    // Position and direction both come from this node, so the view follows the car if its spot or
    // yaw changes.
    const Node& eyes = *parked.cabin.hoodCamera;
    return ViewFrom(player, eyes.Position(), eyes.ToWorld(axis::forward), 62);
});

const Moment driver("car-driver", [] {
    const Vec3 spot = plan::origin + Vec3(104, 0, 35);
    Robot player(SavedGame().Clock(15).At(spot + Vec3(4, .2f, -9)));
    Park(player, carStyle::saloon, spot, 200, palette::paints[1], 4);
    Park(player, carStyle::superCar, spot + Vec3(3.6f, 0, 2.6f), 196, palette::paints[0], 8);
    Park(player, carStyle::van, spot + Vec3(-4.2f, 0, 4.4f), 204, palette::paints[4], 12);
    return ViewFrom(player, spot + Vec3(2.3f, 1.5f, -4.6f), spot + Vec3(.3f, .95f, .9f), 52);
});

}  // namespace
}  // namespace forecourt
