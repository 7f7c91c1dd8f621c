/*
 * Stages pictures of life around the town: the bus stop, the house for sale and lived in, people
 * on the street and a billboard. Each moment starts from a saved game set to a fitting hour, so
 * little has to be played before the picture. Views that differ only in a few presses or in where
 * the player stands share a helper that returns the finished image.
 */
#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/town/WaypointManager.h"
#include "game/town/WaypointPanel.h"
#include "support/Robot.h"

namespace forecourt {

namespace {

// Turns a point given in a plot's own coordinates into a world position, so the spots below stay
// put relative to their plot if it is moved in the plan.
Vec3 In(const plan::Plot& plot, Vec3 point) { return plan::origin + plot.ToTown(point); }

/// At the bus stop before the container, after pressing those widgets.
Image AtTheBusStop(std::initializer_list<const char*> presses) {
    Robot player(SavedGame().Cash(12'480).Clock(10));
    player.WalkToAndUse("bus shelter 5");
    // Order matters: the ticket is pressed after the stop it is for. An empty list leaves the
    // screen as using the shelter opened it.
    for (const char* widget : presses) player.Press(widget);
    return Screenshot(player);
}

const Moment travel("travel", [] { return AtTheBusStop({}); });
const Moment fare("travel-fare", [] { return AtTheBusStop({"stop 2"}); });
const Moment ride("travel-ride", [] { return AtTheBusStop({"stop 2", "ticket"}); });

const Moment offer("house-offer", [] {
    Robot player(SavedGame().Cash(64'200).Clock(12).At(In(plan::neighbourhood, {12, 0, 2})));
    player.WalkToAndUse("house sign");
    player.Wait(2);
    return Screenshot(player);
});

/// From one point of the neighbourhood to another, with the house bought.
Image AtHome(Vec3 from, Vec3 towards) {
    SavedGame game = SavedGame().Clock(14).At(In(plan::neighbourhood, from));
    // Set before the player is made from the save, so the game starts with the house already
    // bought.
    game.data.gameManagerSave.isHouseBuy = 1;
    Robot player(game);
    player.LookAt(In(plan::neighbourhood, towards));
    return Screenshot(player);
}

const Moment livingRoom("house-inside", [] { return AtHome({14.4f, 0, -14}, {20, 1, -11.5f}); });
const Moment bedroom("house-bedroom", [] { return AtHome({12.9f, 0, -15}, {11, 1, -10}); });

const Moment homeless("homeless", [] {
    Robot player(SavedGame().Cash(12'480).Clock(10).At(In(plan::container, {2, 0, 2.5f})));
    player.WalkToAndUse("homeless man");
    player.Press("donate");
    return Screenshot(player);
});

const Moment chat("passers-by", [] {
    Robot player(SavedGame().Clock(11).At(In(plan::square, {-9.5f, 0, -10.5f})));
    player.LookAt(In(plan::square, {0, 1.6f, -15}));
    // Sets the waypoint directly on its manager, with no menu opened, so the view of the square
    // stays clear.
    Scenes::Find<WaypointManager>()->SetTarget(player.Root().At("bus stop 2"), WaypointID::TravelPoint);
    return Screenshot(player);
});

const Moment lateBus("bus-stop-night", [] {
    Robot player(SavedGame().Clock(20).At(In(plan::container, {12, 0, 4})));
    player.LookAt(In(plan::container, {3, 1.5f, -2}));
    return Screenshot(player);
});

const Moment advert("poster-billboard", [] {
    // Stands about 14 units from the point looked at, 12 along the plot's x and 8 along its z.
    Robot player(SavedGame().Clock(12).At(In(plan::container, {-17, 0, 9})));
    player.LookAt(In(plan::container, {-29, 4, 1}));
    return Screenshot(player);
});

}  // namespace

}  // namespace forecourt
