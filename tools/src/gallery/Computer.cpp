/*
 * Pictures the office computer's screens by playing up to them. Each moment starts a Robot from
 * the save that Afternoon describes, seats it with AtTheDesk and then presses controls by name.
 * Additions to the save have to be chained before the Robot is built from it, while skills and car
 * states are changed afterwards, in the running game.
 */
#include "Moment.h"
#include "content/places/TownPlan.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A point of the office's room, which lies square on the lot.
Vec3 InTheGarage() { return plan::origin + plan::dealership.ToTown({-25.8f, 0, -22}); }

/// Sitting at the desk, with a car in the garage.
Robot& AtTheDesk(Robot& player) {
    player.WalkToAndUse("office computer");
    player.Wait(1);
    return player;
}

// Returned by value so that a moment can add a preference or another car before starting.
SavedGame Afternoon() {
    return SavedGame()
        .Cash(14'350)
        .Clock(15)
        .OwnedCar("Honrda Viciv", InTheGarage(), 90)
        .At(plan::InOffice({-3, 0, 3.5f}));
}

const Moment home("computer", [] {
    Robot player(Afternoon());
    return Screenshot(AtTheDesk(player));
});

/// Three videos watched towards the carrier truck.
const Moment truckCard("carrier-truck-card", [] {
    Robot player(Afternoon().Preference("videoCounterTruck", 3));
    AtTheDesk(player);
    player.Press("carrier truck");
    player.Wait(.5f);
    return Screenshot(player);
});

const Moment form("post-form", [] {
    Robot player(Afternoon());
    SkillData::Find("showPrice").Unlock();
    AtTheDesk(player);
    // Set by hand on the running office's cars, before the site is opened.
    for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars) car->carStates.inGarage = true;
    player.Press("site");
    player.Press("car 0");
    player.Press("ad name");
    player.Type("One owner, new tyres");
    player.Press("price");
    player.Type("5400");
    player.Wait(.5f);
    return Screenshot(player);
});

const Moment site("sale-site", [] {
    // A second car of the same model, outside the garage.
    Robot player(Afternoon().OwnedCar("Honrda Viciv", plan::InOffice({0, 0, -12}), 0));
    AtTheDesk(player);
    player.Press("site");
    return Screenshot(player);
});

const Moment bank("bank", [] {
    Robot player(Afternoon());
    AtTheDesk(player);
    player.Press("bank");
    // Waits for the form itself, not a fixed time, since the amount can't be typed before it is
    // there.
    player.WaitUntil("the loan form", [&] { return player.Shows("apply"); });
    player.Press("amount");
    player.Type("20000");
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
