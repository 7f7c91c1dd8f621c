#include "Moment.h"
#include "content/models/office/BuildingKit.h"
#include "content/models/office/OfficeParts.h"
#include "content/places/TownPlan.h"
#include "game/office/OfficeElevator.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr float storey = office::storeyPitch;
constexpr Vec3 liftAt{-16.5f, 0, 3};

/// The office of a new game with a second storey built beside it: stairs up to two cells of upper floor over a
/// walled ground floor, walls and railings round the top, and the car lift beside them.
std::vector<office::KitPlacement> TwoStoreys() {
    std::vector<office::KitPlacement> parts = office::DefaultOffice();
    parts.insert(parts.end(), {{"foundation", {-12, 0, 0}},
                               {"foundation", {-12, 0, -3}},
                               {"wall", {-12, 0, -4.5f}, 180},
                               {"brick wall", {-13.5f, 0, -3}, 270},
                               {"Stairs", {-12, 0, 4.5f}},
                               {"Elevator 2x3", liftAt},
                               {"floor", {-12, storey, 0}},
                               {"floor", {-12, storey, -3}},
                               {"wall", {-12, storey, -4.5f}, 180},
                               {"window", {-13.5f, storey, -3}, 270},
                               {"window", {-10.5f, storey, -3}, 90},
                               {"railing", {-13.5f, storey, 0}, 270},
                               {"railing", {-10.5f, storey, 0}, 90}});
    return parts;
}

/// Late morning, with a car driven onto the lift's east platform and sent up by its button.
Robot& WithTheCarUpstairs(Robot& player) {
    player.Use("elevator up");
    const OfficeElevator& lift = *player.Root().Find("elevator up")->GetInParents<OfficeElevator>();
    player.WaitUntil("the lift to rise", [&] { return lift.floor == 1 && !lift.inUsage; }, 10);
    player.Wait(1);
    return player;
}

SavedGame TwoStoreysWithACar() {
    const Vec3 onThePlatform = plan::InOffice(liftAt + Vec3(1.45f, .2f, 0));
    return SavedGame()
        .Clock(11)
        .OfficeLevel(1)
        .Building(TwoStoreys())
        .OwnedCar("Honrda Viciv", onThePlatform, plan::south)
        .At(plan::InOffice(liftAt + Vec3(2.9f, 0, 6.3f)));
}

const Moment outside("two-floors", [] {
    Robot player(TwoStoreysWithACar());
    WithTheCarUpstairs(player);
    return ViewFrom(player, plan::InOffice({-1, 13, 17}), plan::InOffice({-14, 2.5f, -1}), 55);
});

const Moment groundFloor("two-floors-edit", [] {
    Robot player(TwoStoreysWithACar());
    WithTheCarUpstairs(player);
    player.WalkToAndUse("office computer");
    // The shop's pictures are taken as edit mode first opens, where frames are drawn.
    Settle(player);
    player.Press("build");
    player.Wait(1.5f);
    player.Press("floors");
    player.Press("floor 1");
    for (const auto& [key, seconds] : {std::pair{"<Keyboard>/d", .8f}, {"<Keyboard>/space", .5f}}) {
        player.Hold(key);
        player.Wait(seconds);
        player.Release(key);
    }
    player.Wait(1);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
