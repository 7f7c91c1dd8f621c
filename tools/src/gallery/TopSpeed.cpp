#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/SceneLoader.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr const char* car = "Lerrari Furia";

/// A point of the fuel station's track stand, where the lorry stands along z with its bay at (2, 1).
Vec3 AtStand(float x, float z) { return plan::origin + plan::fuelStation.ToTown({x - 18.5f, 0, z - 21.5f}); }

/// A car parked in the lorry's bay, with the player between them and both tracks' videos watched.
SavedGame AtTheLorry(int hour) {
    return SavedGame()
        .Clock(hour)
        .Cash(5'000)
        .Preference("forest", 1)
        .Preference("desert", 1)
        .OwnedCar(car, AtStand(2, 1), plan::fuelStation.yaw + 180)
        .At(AtStand(.1f, 3));
}

/// On the track's straight at speed, once the 0 to 100 time is in, still on the throttle.
Image OnTheStraight(const char* track) {
    Robot player(AtTheLorry(11));
    player.WalkToAndUse("track truck");
    player.Press(track);
    player.WaitUntil("the track", [&] { return player.DrivenCar() && !SceneLoader::IsPanelUp(); }, 60);
    player.Wait(1.5f);
    player.Hold("<Keyboard>/w");
    player.WaitUntil("the car to pass 180", [&] { return player.DrivenCar()->vehicleController->Speed() > 180; }, 60);
    return Screenshot(player);
}

const Moment forest("track-forest", [] { return OnTheStraight("forest track"); });
const Moment desert("track-desert", [] { return OnTheStraight("desert track"); });

/// A track chosen and paid for: the screen that covers the way out of town.
const Moment leaving("track-leaving", [] {
    Robot player(AtTheLorry(11));
    player.WalkToAndUse("track truck");
    player.Press("forest track");
    player.WaitUntil("the way out", [&] { return player.Shows("leaving for the track"); }, 2);
    return Screenshot(player);
});

/// Paused at the track, the car standing at the start of the straight.
const Moment paused("track-pause", [] {
    Robot player(AtTheLorry(11));
    player.WalkToAndUse("track truck");
    player.Press("forest track");
    player.WaitUntil("the track", [&] { return player.DrivenCar() && !SceneLoader::IsPanelUp(); }, 60);
    player.Wait(1.5f);
    player.TapKey("escape");
    player.WaitUntil("the pause menu", [&] { return player.Shows("pause menu"); }, 2);
    return Screenshot(player);
});

/// The lorry at the fuel station with a car in its bay, and its panel.
const Moment lorry("track-lorry", [] {
    Robot player(AtTheLorry(15));
    return ViewFrom(player, AtStand(9, 13) + Vec3(0, 3.2f, 0), AtStand(-1, -1) + Vec3(0, 1.2f, 0), 52);
});
/// Using the lorry from behind it, under the stand's sign, with the car in the bay beside it.
const Moment entry("track-entry", [] {
    Robot player(AtTheLorry(15).Preference("desert", 0));
    player.WalkTo(AtStand(-.4f, -8.3f), .25f);
    player.LookAt(AtStand(-1.2f, -5.1f) + Vec3(0, 1.5f, 0));
    player.TapKey("e");
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
