#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "engine/system/Json.h"
#include "engine/system/PerRun.h"
#include "engine/system/Screen.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// Where the paint booth's car stands, in the town's plan.
constexpr Vec3 paintBay{69.4f, .1f, 4};

/// A blue car of the player's in the paint booth at ten in the morning, with the player at the master's side.
SavedGame CarInTheBooth() {
    SavedGame game = SavedGame().Cash(9'400).Clock(10).At(plan::origin + paintBay + Vec3(-3.4f, 0, 1.2f));
    game.OwnedCar("Honrda Viciv", plan::origin + paintBay, plan::south);
    Result<CarSaveDatas> car = FromJson<CarSaveDatas>(game.data.officeData.carsData.back());
    car->paintValue = 12;
    car->paintedParts = {{CarPartID::Hood, CarPartState::Painted}, {CarPartID::FrontLeftDoor, CarPartState::Painted}};
    game.data.officeData.carsData.back() = ToJson(*car);
    return game;
}

const Moment paint("paint", [] {
    Robot player(CarInTheBooth());
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    player.Press("library colour 0");
    return Screenshot(player);
});

/// The booth's view turned round to the car's other side and drawn in, as a drag and the wheel leave it.
const Moment turned("paint-turned", [] {
    Robot player(CarInTheBooth());
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    player.Press("library colour 2");
    Input::Push(input::PointerMovedTo{Vec2(PerRun<Screen>().size) * Vec2(.2f, .5f)});
    player.Wait(.05f);
    player.Hold("<Mouse>/leftButton");
    for (int frame = 0; frame < 16; ++frame) {
        Input::Push(input::PointerMovedBy{{-30, -3}});
        player.Wait(.03f);
    }
    player.Release("<Mouse>/leftButton");
    for (int notch = 0; notch < 2; ++notch) {
        Input::Push(input::Scrolled{{0, 1}});
        player.Wait(.03f);
    }
    player.Wait(.6f);
    return Screenshot(player);
});

const Moment touchUps("paint-parts", [] {
    Robot player(CarInTheBooth());
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    player.Press("tab 1");
    return Screenshot(player);
});

const Moment polish("paint-polish", [] {
    Robot player(CarInTheBooth());
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    player.Press("tab 2");
    player.PressAt("paint_smoothness", .95f);
    player.PressAt("paint_metallic", .8f);
    player.Press("polish car");
    player.Wait(.6f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
