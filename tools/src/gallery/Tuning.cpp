#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// On the tuning bay's turntable, where the hall's gate opens onto the workshops' forecourt.
const Vec3 inTheTuningBay = plan::origin + plan::workshops.ToTown({-22, 0, -21});

/// At the tuning bay with a car in it, the master talked to.
Robot& AtTheTuningBay(Robot& player) {
    player.WalkToAndUse(player.Root().At("tuning bay").At("master"));
    player.WaitUntil("the tuning panel", [&] { return player.Shows("tuning"); }, 5);
    return player;
}

/// A drift car as the game saves it, with the kits that it can take and its brakes' ABS already fitted.
CarSaveDatas Drifter() {
    using Kit = CarData::CarKit;
    CarSaveDatas car = SavedGame::TidyCar("Volksgan Drifter", inTheTuningBay);
    car.buyPrice = 9'000;
    car.addableKits = {Kit::DriftKit, Kit::RacingKit, Kit::ABS, Kit::TCS, Kit::ESP, Kit::Nos, Kit::Turbo};
    car.currentKits = {Kit::DefaultKit, Kit::ABS};
    return car;
}

SavedGame CarInTheBay() {
    return SavedGame().Cash(6'200).Clock(11).OwnedCar(Drifter()).At(plan::origin +
                                                                    plan::workshops.ToTown({-19, 0, -9}));
}

const Moment wheels("tuning", [] {
    Robot player(CarInTheBay());
    AtTheTuningBay(player);
    player.Press("tab 4");
    player.Press("wheel 4");
    player.Wait(.6f);
    return Screenshot(player);
});

/// The bay's camera stepped on to the front wheel's close view, with new wheels fitted.
const Moment wheelView("tuning-wheel-view", [] {
    Robot player(CarInTheBay());
    AtTheTuningBay(player);
    player.Press("tab 4");
    player.Press("wheel 7");
    player.Press("next view");
    player.Press("next view");
    player.Wait(.6f);
    return Screenshot(player);
});

/// The bay's camera turning round the car from behind, as the right mouse button leaves it.
const Moment orbitView("tuning-orbit", [] {
    Robot player(CarInTheBay());
    AtTheTuningBay(player);
    for (int press = 0; press < 4; ++press) player.Press("next view");
    player.Hold("<Mouse>/rightButton");
    for (int frame = 0; frame < 10; ++frame) {
        Input::Push(input::PointerMovedBy{{40, -3}});
        player.Wait(.03f);
    }
    player.Release("<Mouse>/rightButton");
    player.Wait(1);
    return Screenshot(player);
});

const Moment kits("tuning-kits", [] {
    Robot player(CarInTheBay());
    AtTheTuningBay(player);
    player.Wait(.6f);
    return Screenshot(player);
});

const Moment plate("tuning-plate", [] {
    Robot player(CarInTheBay());
    AtTheTuningBay(player);
    player.Press("tab 3");
    player.Press("plate style 10");
    player.Wait(.6f);
    return Screenshot(player);
});

const Moment lights("tuning-lights", [] {
    Robot player(CarInTheBay().Clock(19));
    AtTheTuningBay(player);
    player.Press("tab 2");
    player.PressAt("hue", .08f);
    player.PressAt("colour field", .7f);
    player.Wait(.6f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
