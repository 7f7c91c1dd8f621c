#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr const char* car = "Yotaya Carova";
constexpr float eastbound = plan::highStreet - 2;

Vec3 Lot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }
Vec3 Town(float x, float y, float z) { return plan::origin + Vec3(x, y, z); }

/// An owned car on the lot with the player beside it, at that hour.
SavedGame Beside(int hour) {
    const Vec3 aisle = Lot({-8, 0, -10});
    return SavedGame().Clock(hour).OwnedCar(car, aisle, plan::east).At(aisle + Vec3(-2, 0, 4));
}

/// Gets into the car, does `setUp` in the driver's seat, and drives out of the lot and east down the High Street in
/// its lane, as far as `x`.
void DriveDownTheHighStreet(Robot& player, float x, const std::function<void(Robot&)>& setUp) {
    player.Wait(1);
    player.GetInto(car);
    setUp(player);
    player.DriveThrough({Lot({4, 0, -10}), Lot({10, 0, -5}), Town(13, 0, 24), Town(16, 0, eastbound)}, 15);
    player.DriveThrough({Town(x, 0, eastbound)}, 40);
}

/// From the driver's seat, still on the throttle, so that the picture is of a car under way.
Image UnderWay(int hour, const std::function<void(Robot&)>& setUp) {
    Robot player(Beside(hour));
    DriveDownTheHighStreet(player, 95, setUp);
    player.Hold("<Keyboard>/w");
    return Screenshot(player);
}

const Moment chase("drive-chase", [] { return UnderWay(15, [](Robot&) {}); });
const Moment hood("drive-hood", [] {
    // The camera key goes from the chase camera round the orbit camera to the bonnet.
    return UnderWay(15, [](Robot& player) {
        player.TapKey("c");
        player.TapKey("c");
    });
});

/// Seen from the kerb ahead as it comes to a stop, its lights on the road.
const Moment night("drive-night", [] {
    Robot player(Beside(21));
    DriveDownTheHighStreet(player, 92, [](Robot& driver) { driver.TapKey("l"); });
    player.StopCar();
    const Vec3 front = player.DrivenCar()->GetNode().ToWorld({0, 0, 2});
    return ViewFrom(player, front + Vec3(7.5f, 2, 4.2f), front + Vec3(-.5f, -.1f, -.8f), 46);
});

}  // namespace
}  // namespace forecourt
