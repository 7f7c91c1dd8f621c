/*
 * Checks the chase, hood and orbit cameras that follow a car. Each test builds a rig with a
 * floating car and a camera, hands the car to the camera with Init, then sets the body's velocity
 * or the input axes and lets frames run. What the camera makes of it is read from its node, its
 * lens and its noise. Time, actions and axes are reached through statics, so the order of setting
 * input and running frames matters.
 */
#include <gtest/gtest.h>

#include "engine/input/Actions.h"
#include "engine/input/Axes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/cars/FPS_Cam.h"
#include "game/cars/NewCameraFollowPlayer.h"
#include "game/cars/TPSCam_Rotatable.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Hands.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A car that floats where it is put, moving only as the test says.
Car& AddCar(Rig& rig, std::string name = "Sedan", Vec3 at = {}) {
    // Filled in by the callback below, which therefore has to run before AddChild returns.
    Car* car = nullptr;
    rig.Root().AddChild(std::move(name), [&](Node& node) {
        node.SetPosition(at);
        // Raised by half its height of 1.4, so the box stands on the node's origin.
        node.Add<Collider>(BoxShape{{1.8f, 1.4f, 4.4f}}, Vec3(0, .7f, 0));
        // Without gravity and drag, a velocity set once lasts for the whole test.
        node.Add<RigidBody>(1200).SetGravity(false).SetDrag(0, 0);
        car = &node.Add<Car>();
        car->vehicleController = node.Add<VehicleController>();
        // The hood camera test looks both children up by these names and expects the mirrors to be
        // switched on by the camera, so they start inactive.
        node.AddChild("hood camera", {0, 1.2f, .4f}).SetActive(false);
        node.AddChild("mirrors").SetActive(false);
    });
    return *car;
}

template <class Cam>
Cam& AddCam(Rig& rig, Vec3 at = {}) {
    Node& node = rig.Root().AddChild("camera", at);
    // Added before the camera script; the tests read the script's cam without ever setting it.
    node.Add<VirtualCamera>();
    return node.Add<Cam>();
}

RigidBody& BodyOf(Car& car) { return *car.GetNode().Get<RigidBody>(); }

// The view opens by half a degree per m/s from 60: 10 m/s gives 65 and 40 gives 80. Reversing
// counts by its size, so -40 gives 80 as well, and 200 m/s stops at 90 instead of reaching 160.
TEST(CarCamera, ChaseCameraWidensWithSpeed) {
    const struct {
        float speed, fieldOfView;
    } cases[] = {{0, 60}, {10, 65}, {40, 80}, {-40, 80}, {200, 90}};
    for (auto [speed, fieldOfView] : cases) {
        Rig rig;
        Car& car = AddCar(rig);
        auto& chase = AddCam<NewCameraFollowPlayer>(rig);
        chase.Init(car);
        BodyOf(car).SetVelocity(axis::forward * speed);
        rig.Frame();
        rig.Frame();
        EXPECT_NEAR(chase.cam->fieldOfView, fieldOfView, 1e-3f) << speed << " m/s";
    }
}

TEST(CarCamera, ChaseCameraSwingsToTheFrontWhileReversingUnlessDragged) {
    for (const bool dragging : {false, true}) {
        Rig rig;
        Car& car = AddCar(rig);
        auto& chase = AddCam<NewCameraFollowPlayer>(rig, {0, 2, -5});
        chase.distance = 5;
        chase.Init(car);
        if (dragging) hands::Hold(std::string(Input::leftButton));
        rig.Frame();
        BodyOf(car).SetVelocity(axis::back * 2.f);
        rig.Run(3);
        // Measured from the car, which has itself rolled about 6 m back in the three seconds. With
        // a distance of 5, a camera settled on either side is past the 4 checked here.
        const float inFront = chase.GetNode().Position().z - car.GetNode().Position().z;
        if (dragging)
            EXPECT_LT(inFront, -4) << "held behind while the pointer is down";
        else
            EXPECT_GT(inFront, 4) << "swung round to the front";
    }
}

TEST(CarCamera, ChaseCameraComesInShortOfAWallButNotForTheCarrierTruck) {
    // The node's name is the only difference between the cases, so it is what exempts the truck.
    const struct {
        const char* name;
        float behind;
    } cases[] = {{"Sedan", 2.5f}, {"CarrierTruck", 5}};
    for (auto [name, behind] : cases) {
        Rig rig;
        // The wall is 0.2 thick around z = -3.1, so its near face is at -3. The sedan's camera
        // stops at -2.5, half a unit short of it, while the truck's goes to its full distance of
        // 5.
        rig.Root().AddChild("wall", {0, 2, -3.1f}).Add<Collider>(BoxShape{{10, 4, .2f}});
        Car& car = AddCar(rig, name);
        auto& chase = AddCam<NewCameraFollowPlayer>(rig, {0, 1, -1});
        // Level with the point that the line is cast from, so that the hit is as far as the wall.
        chase.height = 1 - CarSettings::Cameras{}.camOffestY;
        chase.distance = 5;
        chase.Init(car);
        rig.Run(.1f);
        // The camera starts at z = -1, so after a tenth of a second it may have covered only part
        // of the way: less than 1.5 for the sedan and 3 for the truck.
        EXPECT_LT(-chase.GetNode().Position().z, behind * .6f) << name << ": it comes in smoothly";
        rig.Run(3);
        EXPECT_NEAR(chase.GetNode().Position().z, -behind, 1e-2f) << name;
    }
}

// Both shakes rise for their own time and then settle over shakeTweenSeconds, with isDamage set
// until the end. While it is set, the speed shake must not write to the noise, or it would press
// the amplitude to 0 on this standing car.
TEST(CarCamera, HitAndGearShakesRiseSettleAndHoldTheSpeedShakeOff) {
    const struct {
        void (CarCam::*shake)();
        float settlesAfter;
    } cases[] = {{&CarCam::Shake, .3f}, {&CarCam::GearShake, .1f}};
    for (auto [shake, settlesAfter] : cases) {
        Rig rig;
        Car& car = AddCar(rig);
        auto& chase = AddCam<NewCameraFollowPlayer>(rig);
        chase.Init(car);
        // A reference, so the later checks read the noise as it is at that moment.
        const VirtualCamera::Noise& noise = chase.cam->noise;
        const double shookAt = Time::Now();
        (chase.*shake)();
        rig.Run(settlesAfter);
        const float risen = noise.amplitude;
        EXPECT_GT(risen, 1);
        EXPECT_GT(noise.frequency, 1);
        rig.Run(.1f);
        EXPECT_LT(noise.amplitude, risen) << "settling before the rise is over";
        ASSERT_TRUE(rig.RunUntil([&] { return !chase.isDamage; }, 1));
        EXPECT_NEAR(Time::Now() - shookAt, settlesAfter + CarCam::shakeTweenSeconds, .05);
        // The settled values can be seen only in the frame in which the shake ends; one frame
        // later the speed shake has taken over again.
        EXPECT_FLOAT_EQ(noise.amplitude, chase.defAmplitude);
        EXPECT_FLOAT_EQ(noise.frequency, chase.defFrenquency);
        rig.Frame();
        EXPECT_EQ(noise.amplitude, 0) << "the speed shake again, standing still";
    }
}

// The start shake ends between 0.7 and 0.9 seconds after the call. RunUntil stops at the first
// frame with the flag down, before the speed shake can overwrite the amplitude that is left.
TEST(CarCamera, EngineStartShakeRunsItsCourse) {
    Rig rig;
    Car& car = AddCar(rig);
    auto& chase = AddCam<NewCameraFollowPlayer>(rig);
    chase.Init(car);
    chase.StartEngine();
    rig.Run(.7f);
    EXPECT_TRUE(chase.isStarting);
    EXPECT_GT(chase.cam->noise.amplitude, .3f) << "the speed shake keeps off";
    ASSERT_TRUE(rig.RunUntil([&] { return !chase.isStarting; }, .2f));
    EXPECT_FLOAT_EQ(chase.cam->noise.amplitude, chase.defAmplitude);
}

TEST(CarCamera, HoodCameraStopsAtItsLimitsAndShowsTheMirrorsOnlyWhileOn) {
    Rig rig;
    Car& car = AddCar(rig);
    auto& hood = AddCam<FPS_Cam>(rig);
    hood.xMinMax = {-90, 90};
    hood.yMinMax = {-20, 25};
    Node& mirrors = car.GetNode().At("mirrors");
    hood.Init(car);
    EXPECT_TRUE(mirrors.IsActiveSelf());
    // Init hangs the camera under the car's own node, so it moves with the car.
    EXPECT_EQ(hood.GetNode().Parent(), &car.GetNode().At("hood camera"));

    Actions::SwitchMap("Car");
    const struct {
        Vec2 look, velocity;
    } cases[] = {{{1000, 1000}, {90, 25}}, {{-1000, -1000}, {-90, -20}}};
    // The input is large enough to reach a limit within two seconds. The pitch is applied with its
    // sign turned: looking up to 25 is a local x angle of -25.
    for (auto [look, velocity] : cases) {
        Axes::Set("Mouse X", look.x);
        Axes::Set("Mouse Y", look.y);
        rig.Run(2);
        EXPECT_EQ(hood.velocity, velocity);
        // Euler angles may read back as 270 for -90; DeltaAngle makes the two equal.
        EXPECT_NEAR(DeltaAngle(0, hood.GetNode().LocalEuler().y), velocity.x, 1e-3f);
        EXPECT_NEAR(DeltaAngle(0, hood.GetNode().LocalEuler().x), -velocity.y, 1e-3f);
    }
    hood.GetNode().SetActive(false);
    EXPECT_FALSE(mirrors.IsActiveSelf());
}

// Both runs cover the same scaled time and the same 400 counts: 30 frames of about 13.3 counts, or
// 120 quarter-length frames of about 3.3. Scaling mouse counts by the frame's length would make
// the results differ.
TEST(CarCamera, HoodCameraTurnsAsFarForTheSameMouseMoveAtAnyFrameRate) {
    const auto turnedBy = [](float timeScale, int frames) {
        Rig rig;
        Car& car = AddCar(rig);
        auto& hood = AddCam<FPS_Cam>(rig);
        hood.Init(car);
        Actions::SwitchMap("Car");
        Input::SetPointerCaptured(true);
        Time::SetScale(timeScale);
        const float countsInAll = 400;
        for (int frame = 0; frame < frames; ++frame) {
            Input::Push(input::PointerMovedBy{{countsInAll / frames, 0}});
            rig.Frame();
        }
        // Gives any smoothing time to finish before the angle is read.
        rig.Run(1);
        return hood.velocity.x;
    };
    const float atSixty = turnedBy(1, 30);
    // Guards the comparison below, which two cameras that never turned would pass as well.
    EXPECT_GT(atSixty, 5);
    EXPECT_NEAR(turnedBy(.25f, 120), atSixty, .01f) << "four times the frames, each a quarter as long";
}

TEST(CarCamera, OrbitCameraZoomsAndTiltsWithinItsLimits) {
    Rig rig;
    Car& car = AddCar(rig);
    Node& pivot = rig.Root().AddChild("orbit");
    TPSCam_Rotatable& orbit = pivot.Add<TPSCam_Rotatable>();
    orbit.zoomCam = pivot.AddChild("zoom");
    orbit.zoomCam->Add<VirtualCamera>();
    orbit.defRotation = {20, 0, 0};
    orbit.xLimit = {0, 60};
    // The default zoom is a positive distance, while the limits are positions on the z axis behind
    // the pivot: 6 puts the camera at -6, -3 is the nearest and -12 the farthest.
    orbit.defZoom = 6;
    orbit.zoomLimit = {-12, -3};
    orbit.Init(car);
    EXPECT_EQ(orbit.zoomCam->LocalPosition(), Vec3(0, 0, -6));

    Actions::SwitchMap("Car");
    const struct {
        float scroll, lookUp, zoom, pitch;
    } cases[] = {{100, 1000, -3, 0}, {-100, -1000, -12, 60}};
    for (auto [scroll, lookUp, zoom, pitch] : cases) {
        // Each case pushes both axes far past their limits, so zoom and pitch have to stop exactly
        // there. Looking up lowers the pitch from 20 to 0, looking down raises it to 60.
        Axes::Set("Mouse ScrollWheel", scroll);
        Axes::Set("Mouse Y", lookUp);
        rig.Run(1);
        EXPECT_EQ(orbit.curZoom, zoom);
        EXPECT_EQ(orbit.zoomCam->LocalPosition().z, zoom);
        EXPECT_NEAR(DeltaAngle(0, pivot.EulerAngles().x), pitch, 1e-3f) << "looking up stops level, not at the bottom";
    }
}

}  // namespace
}  // namespace forecourt
