/*
 * Builds a small street scene and checks what a driver would notice there: how loud the car is,
 * which camera is up, which car the controls reach and where a person stands after getting out. A
 * test makes a Rig, lays a Street in it and adds set-up cars through AddCar; the manager takes a
 * car with RegisterCar and gives it up with DeRegisterCar, and CarInputController's EnterCar and
 * ExitCar drive that same manager. Frame and Run let the scene act on what was set. Tables of
 * cases that change the scene build a new Rig for each row, so nothing carries over.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/input/Actions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/VirtualCamera.h"
#include "game/cars/Car.h"
#include "game/cars/CarInputController.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarSettings.h"
#include "game/cars/NewCameraFollowPlayer.h"
#include "game/cars/TPSCam_Rotatable.h"
#include "game/core/EventManager.h"
#include "game/core/Settings.h"
#include "game/core/SettingsManager.h"
#include "game/player/InputReader.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Hands.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A street with a car manager, an orbit camera and a chase camera, and a person to get in and out.
struct Street {
    // The ground box is 1 thick and centred at -.5, so its top lies at y = 0, the height of the
    // exit places checked below.
    explicit Street(Rig& rig) {
        Node& root = rig.Root();
        root.AddChild("ground", {0, -.5f, 0}).Add<Collider>(BoxShape{{60, 1, 60}});
        walker = &root.AddChild("Player");
        EventManager::PlayerEvents().Player = *walker;
        root.AddChild("car manager", [&](Node& node) {
            manager = &node.Add<CarManager>();
            orbit = &AddCam<TPSCam_Rotatable>(node, "orbit");
            chase = &AddCam<NewCameraFollowPlayer>(node, "chase");
            chase->isOutCam = true;
            // The order counts: orbit has index 0 and chase index 1, and the camera switch test
            // expects the round that follows from this.
            manager->cams = {orbit, chase};
        });
    }

    template <class Cam>
    static Cam& AddCam(Node& parent, std::string name) {
        // The node is switched off before the camera script is added, so a camera found active
        // later was put up by the manager.
        Node& node = parent.AddChild(std::move(name));
        node.Add<VirtualCamera>();
        node.SetActive(false);
        return node.Add<Cam>();
    }

    /// A set-up car with its door on the left, standing free on the ground.
    Car& AddCar(Rig& rig, std::string name = "Sedan", Vec3 at = {}) {
        // Filled in by the callback below, which runs while the child is being added, so the
        // pointer is set by the time the car is set up.
        Car* car = nullptr;
        rig.Root().AddChild(std::move(name), [&](Node& node) {
            node.SetPosition(at);
            node.Add<Collider>(BoxShape{{1.8f, 1.3f, 4.4f}}, Vec3(0, .8f, 0));
            // Without gravity the car hangs where it was put: its box reaches down to .8 - .65 =
            // .15 above the ground. A speed given by a test is then not changed by a fall.
            node.Add<RigidBody>(1200).SetGravity(false);
            node.Add<VehicleController>();
            car = &node.Add<Car>();
            CarSettings& settings = node.AddChild("settings").Add<CarSettings>();
            // The box is 1.8 wide, so its left side is at -.9 and the exit point lies half a metre
            // outside it.
            settings.exitPoint = node.AddChild("exit point", {-1.4f, 0, .3f});
        });
        // Idle is entered last, after the states and parts are set up. Leaving a car must bring it
        // back to this same state.
        car->CarStateSetup();
        car->carPartsClass.Load();
        car->SetCarState(Car::ID::Idle);
        return *car;
    }

    // Street frees none of these: they point into the tree under the Rig's root. Declare the Rig
    // before the Street, so that the Street, destroyed first, never outlives the nodes.
    Node* walker = nullptr;
    CarManager* manager = nullptr;
    TPSCam_Rotatable* orbit = nullptr;
    NewCameraFollowPlayer* chase = nullptr;
};

// The body is not checked for null, so pass a car that has one, as those from AddCar do.
RigidBody& BodyOf(Car& car) { return *car.GetNode().Get<RigidBody>(); }

// Inside, the level runs from -30 at volume 0 to 0 at volume 1, so .5 gives -15; outside it runs
// from -30 to 10. The volume of the other place is set to a different value in each row, so
// reading the wrong one shows.
TEST(CarManager, CarSoundIsLouderOutsideAndFollowsTheVolumes) {
    const struct {
        bool isOutCam;
        float carInVolume, carOutVolume, decibels;
    } cases[] = {{false, 1, 0, 0}, {false, 0, 1, -30}, {false, .5f, 1, -15}, {true, 0, 1, 10}, {true, 1, 0, -30}};
    for (auto [isOutCam, carInVolume, carOutVolume, decibels] : cases)
        EXPECT_FLOAT_EQ(CarManager::CarSoundDecibels(isOutCam, carInVolume, carOutVolume), decibels)
            << (isOutCam ? "outside" : "inside") << ", volumes " << carInVolume << " " << carOutVolume;
}

// The chase camera is an outside one, so at full volume the level must climb from 0 to 10. It is
// still on its way after .15 seconds and has arrived by .35.
TEST(CarManager, CarSoundGlidesToItsLevelAndJumpsWhenTheSettingsChange) {
    Rig rig;
    Street street(rig);
    Settings& settings = SettingsManager::Instance().settings;
    settings.carOutVolume = 1;
    Car& car = street.AddCar(rig);
    street.manager->RegisterCar(car);
    street.manager->StartCam();
    EXPECT_EQ(Audio::GroupDecibels(audioGroup::vehicles), 0);
    rig.Run(.15f);
    const float halfway = Audio::GroupDecibels(audioGroup::vehicles);
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 10);
    rig.Run(.2f);
    EXPECT_FLOAT_EQ(Audio::GroupDecibels(audioGroup::vehicles), 10);

    settings.carOutVolume = .25f;
    // No frame runs between this call and the check, so the level has to be set at once: -30 + .25
    // * 40 = -20.
    EventManager::Get().UpdateSettings(settings);
    EXPECT_FLOAT_EQ(Audio::GroupDecibels(audioGroup::vehicles), -20);
}

// The rows differ just in the name of the car's node, so the choice of camera distance and height
// hangs on that name. Renaming the truck's node would give it the view of an ordinary car.
TEST(CarManager, EnteringShowsTheChaseCameraFurtherOffForTheCarrierTruck) {
    const struct {
        const char* name;
        float distance, height;
    } cases[] = {{"CarrierTruck", 15, 4}, {"Sedan", 5, .9f}};
    for (auto [name, distance, height] : cases) {
        Rig rig;
        Street street(rig);
        Car& car = street.AddCar(rig, name);
        street.manager->RegisterCar(car);
        EXPECT_EQ(street.manager->StartCam(), street.chase);
        EXPECT_EQ(street.chase->distance, distance) << name;
        EXPECT_EQ(street.chase->height, height) << name;
        // The index is 0 although the camera shown is the second in the list. The first switch
        // therefore steps to 1 and gives the chase camera again.
        EXPECT_EQ(street.manager->currentCamIndex, 0);
        EXPECT_TRUE(street.chase->GetNode().IsActive());
    }
}

TEST(CarManager, TheCameraSwitchGoesRoundAndPutsTheOldCameraAway) {
    Rig rig;
    Street street(rig);
    Car& car = street.AddCar(rig);
    CarManager& manager = *street.manager;
    manager.RegisterCar(car);
    manager.StartCam();
    const struct {
        CarCam* shown;
        // Equal to shown where the step changes nothing, as in the first one; such a step has no
        // old camera to check.
        CarCam* putAway;
    } steps[] = {{street.chase, street.chase}, {street.orbit, street.chase}, {street.chase, street.orbit}};
    for (auto [shown, putAway] : steps) {
        if (shown != putAway) EXPECT_TRUE(putAway->GetNode().IsActive());
        EXPECT_EQ(manager.NextCam(), shown);
        EXPECT_TRUE(shown->GetNode().IsActive());
        if (shown == putAway) continue;
        EXPECT_FALSE(putAway->GetNode().IsActive());
        // A camera put away must hang under the manager's node again, where Street made it, and
        // not under the car.
        EXPECT_EQ(putAway->GetNode().Parent(), &manager.GetNode());
    }
}

TEST(CarManager, ACarLeftRollingIsHeldOnTheHandbrakeUntilItAlmostStops) {
    Rig rig;
    Street street(rig);
    CarManager& manager = *street.manager;
    Car& car = street.AddCar(rig);
    VehicleController& controller = *car.vehicleController;
    manager.RegisterCar(car);
    manager.DeRegisterCar();
    // Called again with no car being driven: the list below must still hold the car once, not
    // twice or with an empty entry.
    manager.DeRegisterCar();
    // At 5 the car must be held and at .9 let go within a frame, so the limit for "almost stopped"
    // lies between the two.
    BodyOf(car).SetVelocity(axis::forward * 5.f);
    rig.Frame();
    EXPECT_EQ(manager.lastCars, std::vector<Ref<Car>>{car});
    EXPECT_EQ(controller.handbrakeInput, 1);
    EXPECT_EQ(controller.throttleInput, 0);

    // Taking the car back must also take it off the list, or the manager would go on pulling the
    // handbrake against its driver.
    manager.RegisterCar(car);
    EXPECT_TRUE(manager.lastCars.empty()) << "driven again before it stopped";
    manager.DeRegisterCar();
    BodyOf(car).SetVelocity(axis::forward * .9f);
    rig.Frame();
    EXPECT_TRUE(manager.lastCars.empty());
}

TEST(CarManager, ButtonsReachOnlyTheDrivenCarAndABrokenCarWillNotStart) {
    Rig rig;
    Street street(rig);
    CarManager& manager = *street.manager;
    InputReader::CarInput& buttons = PerRun<InputReader>().carInput;
    Car& car = street.AddCar(rig);
    VehicleController& controller = *car.vehicleController;

    buttons.startStopEngine();
    // Long enough for an engine to start, as the last case shows. An engine still off after this
    // was refused, not merely slow.
    rig.Run(1.5f);
    EXPECT_FALSE(controller.engineRunning) << "nobody drives it";

    manager.RegisterCar(car);
    controller.SetCarNotUsable(true);
    buttons.startStopEngine();
    rig.Run(1.5f);
    EXPECT_FALSE(controller.engineRunning) << "broken";

    controller.Repair();
    buttons.startStopEngine();
    rig.Run(1.5f);
    EXPECT_TRUE(controller.engineRunning);

    // The car is still registered here, so the exit button would have an effect if the game mode
    // did not forbid it.
    manager.gameMode = GameMode::DragRace;
    buttons.exitCar();
    EXPECT_EQ(manager.car, &car) << "no getting out in a race";
}

TEST(CarManager, TheDrivenCarTakesTheDrivingControlsFromKeysPadAndWheel) {
    Rig rig;
    Street street(rig);
    Car& car = street.AddCar(rig);
    street.manager->RegisterCar(car);
    VehicleController& controller = *car.vehicleController;
    // Comes before any control is held, since the controls are looked up in the map that is
    // switched on.
    Actions::SwitchMap("Car");
    const struct {
        const char* control;
        // A pointer to a member, so that one loop can read a different field of the controller for
        // each row.
        float VehicleController::* slot;
        float value;
    } cases[] = {{"<Keyboard>/upArrow", &VehicleController::gas, 1},
                 {"<Keyboard>/downArrow", &VehicleController::brake, 1},
                 {"<Keyboard>/leftArrow", &VehicleController::steering, -1},
                 {"<Gamepad>/rightTrigger", &VehicleController::gas, 1},
                 {"<Wheel>/steering", &VehicleController::steering, 1},
                 {"<Keyboard>/space", &VehicleController::handBrake, 1}};
    for (auto [control, slot, value] : cases) {
        hands::Hold(control);
        rig.Frame();
        // Compared exactly after a single frame: the input must arrive at full strength at once,
        // and below fall to 0 within a frame of release, which also leaves the next row a clean
        // start.
        EXPECT_EQ(controller.*slot, value) << control;
        hands::Release(control);
        rig.Frame();
        EXPECT_EQ(controller.*slot, 0) << control;
    }
}

TEST(CarInputController, GetsOutWhereAPersonCanStand) {
    // Powers of two, so that walls combine in one number: left | right is 3 and blocks both sides.
    enum Block { none = 0, left = 1, right = 2, back = 4, front = 8 };
    const struct {
        int blocked;
        // The places are tried in the order door side, its mirror image, behind, in front. With
        // both sides walled in, the answer is 3.2 behind the centre, a metre past the car's end at
        // 2.2. No value means there is nowhere to stand.
        std::optional<Vec3> place;
    } cases[] = {{none, Vec3(-1.4f, 0, .3f)},
                 {left, Vec3(1.4f, 0, .3f)},
                 {left | right, Vec3(0, 0, -3.2f)},
                 {left | right | back, Vec3(0, 0, 3.2f)},
                 {left | right | back | front, std::nullopt}};
    for (auto [blocked, place] : cases) {
        Rig rig;
        Street street(rig);
        const auto wall = [&](Vec3 at, Vec3 size) { rig.Root().AddChild("wall", at).Add<Collider>(BoxShape{size}); };
        // The wall covers x from -1.65 to -1.35. That takes in the exit point at -1.4 but stays
        // clear of the car's side at -.9.
        if (blocked & left) wall({-1.5f, 1.5f, 0}, {.3f, 3, 8});
        if (blocked & right) wall({1.5f, 1.5f, 0}, {.3f, 3, 8});
        if (blocked & back) wall({0, 1.5f, -3.2f}, {4, 3, .3f});
        if (blocked & front) wall({0, 1.5f, 3.2f}, {4, 3, .3f});
        Car& car = street.AddCar(rig);
        rig.Frame();
        const std::optional<Vec3> found = car.CarInput().ExitPlace();
        // Stops the test on a mismatch, because reading an empty optional in the next line would
        // be undefined.
        ASSERT_EQ(found.has_value(), place.has_value()) << "blocked " << blocked;
        if (place) EXPECT_LT(glm::distance(*found, *place), 1e-3f) << "blocked " << blocked;
    }
}

TEST(CarInputController, LeavingPutsThePlayerOutAndTheCarToRest) {
    Rig rig;
    Street street(rig);
    Car& car = street.AddCar(rig);
    VehicleController& controller = *car.vehicleController;
    std::vector<std::string> heard;
    PlayerEvents& player = EventManager::PlayerEvents();
    player.MyTransform.Add([&](Node& node) { heard.push_back("stands for " + node.name); });
    player.ExitCar.Add([&](Car& left) { heard.push_back("left " + left.GetNode().name); });

    car.CarInput().EnterCar();
    EXPECT_EQ(street.manager->car, &car);
    EXPECT_FALSE(street.walker->IsActiveSelf());
    rig.Run(1.2f);
    // Stops here if the engine is off, since the checks on leaving would then prove little.
    ASSERT_TRUE(controller.engineRunning);
    EXPECT_TRUE(car.carStates.inCar);
    controller.OnLowBeamHeadlights();
    controller.OnIndicatorLeft();
    // Drops what was announced on getting in, so the list compared below holds the events of
    // leaving alone, in their order.
    heard.clear();

    car.CarInput().ExitCar();
    // The player's own node must be announced before the car is reported left, so that listeners
    // to the second event already have the right person.
    EXPECT_EQ(heard, (std::vector<std::string>{"stands for Player", "left Sedan"}));
    EXPECT_TRUE(street.walker->IsActiveSelf());
    // The car stands unturned at the origin, so its local exit point is also the place in the
    // world.
    EXPECT_LT(glm::distance(street.walker->Position(), Vec3(-1.4f, 0, .3f)), 1e-3f);
    EXPECT_EQ(street.manager->car, nullptr);
    EXPECT_FALSE(street.chase->GetNode().IsActive());
    EXPECT_EQ(car.CurrentStateID(), Car::ID::Idle);
    EXPECT_FALSE(car.carStates.inCar);
    EXPECT_FALSE(controller.lowBeamHeadLightsOn);
    EXPECT_EQ(controller.indicatorsOn, VehicleController::IndicatorsOn::Off);
    EXPECT_FALSE(controller.useDamage);
}

}  // namespace
}  // namespace forecourt
