#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "support/Lot.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// Takes the tablet out through the item wheel, and rests the pointer on the screen at that pixel.
Robot& TakeOutTheTablet(Robot& player, Vec2 pointer) {
    player.TapKey("tab");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Press("tablet");
    player.WaitUntil("the home page", [&] { return player.CanPress("sale site app"); });
    Input::Push(input::PointerMovedTo{pointer});
    player.Wait(1.5f);
    return player;
}

const Moment home("tablet-home", [] {
    Robot player(SavedGame().Cash(14'350).Clock(10).At(plan::InOffice({-3, 0, 3.5f})).Tablet());
    player.LookAt(plan::InOffice({-3, 1.4f, -2}));
    return Screenshot(TakeOutTheTablet(player, {830, 430}));
});

const Moment site("tablet-sale-site", [] {
    Robot player(SavedGame()
                     .Cash(14'350)
                     .Clock(15)
                     .OwnedCar("Honrda Viciv", OnTheLot({-25.8f, 0, -22}), 90)
                     .OwnedCar("Honrda Viciv", OnTheLot({-6, 0, -30}), 0)
                     .At(OnTheLot({-24, 0, -13}))
                     .Tablet());
    player.LookAt(OnTheLot({-25.8f, .8f, -22}));
    TakeOutTheTablet(player, {760, 470});
    player.Press("sale site app");
    player.Wait(1);
    return Screenshot(player);
});

/// The tablet's camera zoomed in on a car of the lot.
void AimAtACar(Robot& player) {
    TakeOutTheTablet(player, {640, 400});
    player.Press("camera app");
    player.LookAt(OnTheLot({-25.8f, .7f, -22}));
    player.PressAt("zoom", .7f);
    player.Wait(1);
}

SavedGame BesideACar() {
    return SavedGame()
        .Clock(11)
        .OwnedCar("Honrda Viciv", OnTheLot({-25.8f, 0, -22}), 90)
        .At(OnTheLot({-24, 0, -14}))
        .Tablet();
}

const Moment camera("tablet-camera", [] {
    Robot player(BesideACar());
    AimAtACar(player);
    return Screenshot(player);
});

/// The picture just taken of the car, to keep for its advert or to throw away.
const Moment photo("tablet-photo", [] {
    Robot player(BesideACar());
    AimAtACar(player);
    // Drawn from here on, so that the shutter has a picture to take.
    Settle(player);
    player.Press("shutter");
    player.WaitUntil("the photo", [&] { return player.Shows("keep photo"); }, 2);
    player.Wait(.6f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
