/*
 * Puts the scene's cameras on a small test rig, feeds them input, plays frames and compares where
 * they stand, where they face and how fast they move with worked-out numbers. A table covers what
 * a single step does to a camera; the tests after it cover what takes longer, such as settling to
 * a speed, staying within limits and blending between views. Mouse input goes in by two routes,
 * events pushed into Input or values set on Axes, depending on the camera under test. Input is set
 * before the frame that is to see it, and results are read after that frame.
 */
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "engine/input/Actions.h"
#include "engine/input/Axes.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Time.h"
#include "game/player/CameraController.h"
#include "game/player/CameraRender.h"
#include "game/player/CameramanFallow.h"
#include "game/player/CheckForCameraBlending.h"
#include "game/player/FlyCam.h"
#include "game/player/FreeLookCamera.h"
#include "game/player/TPS_Cam.h"
#include "support/Hands.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// Seconds in a frame. Expected values multiply a rate per second by it to get the change that a
// single frame makes.
constexpr float frame = Rig::frameSeconds;

// Counts have y growing downwards, so a negative y is a push of the mouse away from the user and
// turns the view up.
void MoveMouse(Vec2 counts) { Input::Push(input::PointerMovedBy{counts}); }
void Scroll(float notches) { Input::Push(input::Scrolled{{0, notches}}); }

/// Plays frames until the fly camera has taken one fixed step more.
void StepOnce(Rig& rig) {
    // Cutting the quotient to a whole number gives the index of the fixed step in progress, and
    // the loop plays frames until that index changes. Were a step 0.02 s long, a clock at 0.05
    // would give 2, and the loop would end once the clock had passed 0.06.
    const double before = Time::Now();
    const int steps = static_cast<int>(before / Time::fixedStep);
    while (static_cast<int>(Time::Now() / Time::fixedStep) == steps) rig.Frame();
}

TEST(SceneCamera, EachCameraTakesOneStep) {
    // Each case places its camera, gives it input and tells what one step must have done.
    using Check = std::function<void()>;
    const struct {
        const char* camera;
        // Runs before the step and returns the check to run after it, so a case keeps its setup
        // and its expectations together and can hand nodes from the one to the other.
        std::function<Check(Rig&, Node&)> arrange;
        /// Its step is a fixed step rather than a frame.
        bool isPhysical = false;
    } cases[] = {
        {"free look follows the mouse by a share of the smoothing",
         [](Rig&, Node& node) -> Check {
             auto& look = node.Add<FreeLookCamera>();
             MoveMouse({10, -5});  // one unit right and half a unit up
             return [&look, &node] {
                 // Ten counts make one unit, and the expected speed is twice the unit over 1.5:
                 // 1.333 across and, for the half unit, 0.667 up. The node has pitched by that
                 // same 0.667 degrees after the frame, with the sign turned round.
                 EXPECT_NEAR(look.velocity.x, 2 / 1.5f, 1e-4f);
                 EXPECT_NEAR(look.velocity.y, 1 / 1.5f, 1e-4f);
                 EXPECT_NEAR(DeltaAngle(0, node.LocalEuler().x), -1 / 1.5f, 1e-3f) << "looking up is a negative pitch";
             };
         }},
        {"orbit turns by ten degrees a unit a second",
         [](Rig&, Node& node) -> Check {
             Node& orbit = node.AddChild("orbit", [](Node& built) { built.Add<TPS_Cam>().defRotation = {10, 0, 0}; });
             Axes::Set("Mouse X", 6);
             return [&orbit] {
                 // Six units at ten degrees a second come to one degree in a sixtieth of a second.
                 // The pitch stays at the 10 it was built with, because no value is set for the
                 // vertical axis.
                 EXPECT_NEAR(orbit.EulerAngles().y, 6 * 10 * frame, 1e-3f);
                 EXPECT_NEAR(orbit.EulerAngles().x, 10, 1e-3f);
             };
         }},
        {"fly camera speeds up along the key held",
         [](Rig&, Node& node) -> Check {
             auto& fly = node.Add<FlyCam>();
             fly.AccelerationMod = .1f;
             // The W key reaches the camera through this action map, so the map is switched to
             // before the key is held.
             Actions::SwitchMap("OfficeEdit");
             hands::Hold("<Keyboard>/w");
             return [&fly, &node] {
                 // Speed and distance come out as the same .1, which shows that MoveSpeed is a
                 // distance per fixed step and not per second. It must not be multiplied by a
                 // frame time.
                 EXPECT_NEAR(fly.MoveSpeed().z, .1f, 1e-5f);
                 EXPECT_NEAR(node.LocalPosition().z, .1f, 1e-5f);
             };
         },
         true},
        {"controller in free mode comes out from its target by seven tenths a second",
         [](Rig& rig, Node& node) -> Check {
             auto& controller = node.Add<CameraController>();
             controller.target = rig.Root().AddChild("car", {5, 0, 5});
             // The node starts at the origin, about 7.07 from the car, yet ends 4 × 7 / 60, or
             // about 0.47, from it. So the orbit is built outwards from the target and does not
             // ease in from where the camera stood.
             return [&node] { EXPECT_NEAR(glm::distance(node.Position(), Vec3(5, 0, 5)), 4 * 7 * frame, 1e-4f); };
         }},
        {"controller in a fixed mode stands at its point",
         [](Rig& rig, Node& node) -> Check {
             auto& controller = node.Add<CameraController>();
             controller.CamType = CameraController::RearWheel;
             // Position and heading are both taken from the point within a single frame, with no
             // easing, and no target is needed in this mode.
             controller.FixCamPointWheelRear = rig.Root().AddChild("wheel", {1, 2, 3}, 90);
             return [&node] {
                 EXPECT_NEAR(glm::distance(node.Position(), Vec3(1, 2, 3)), 0, 1e-5f);
                 EXPECT_NEAR(node.EulerAngles().y, 90, 1e-3f);
             };
         }},
        {"controller in look-at mode faces its target from where it is",
         [](Rig& rig, Node& node) -> Check {
             auto& controller = node.Add<CameraController>();
             controller.CamType = CameraController::Fixed;
             controller.target = rig.Root().AddChild("car", {-4, 0, 0});
             return [&node] {
                 // The car lies towards negative x, which reads as a yaw of 270 and not as -90.
                 EXPECT_NEAR(node.EulerAngles().y, 270, 1e-3f);
                 EXPECT_EQ(node.Position(), Vec3());
             };
         }},
        {"controller in an unknown mode does nothing",
         [](Rig& rig, Node& node) -> Check {
             auto& controller = node.Add<CameraController>();
             controller.CamType = 6;
             // A target is given here too, so that the camera's stillness comes from the mode and
             // not from having nothing to look at.
             controller.target = rig.Root().AddChild("car", {-4, 0, 0});
             return [&node] { EXPECT_EQ(node.EulerAngles(), Vec3()); };
         }},
        {"camera man turns a share of the way to the player, keeping upright",
         [](Rig& rig, Node& node) -> Check {
             auto& man = node.Add<CameramanFallow>();
             man.rotationSpeed = 6;
             man.target = rig.Root().AddChild("player", {10, 5, 0});
             return [&node] {
                 // The player is a quarter turn to the right, and the share turned in a frame is 6
                 // / 60, so 9 of the 90 degrees. The player also stands 5 higher, but that must
                 // not show in the pitch.
                 EXPECT_NEAR(node.EulerAngles().y, 90 * 6 * frame, 1e-2f);
                 EXPECT_NEAR(DeltaAngle(0, node.EulerAngles().x), 0, 1e-3f);
             };
         }},
        {"throttled render waits for its interval",
         [](Rig&, Node& node) -> Check {
             auto& render = node.Add<CameraRender>();
             render.cam = node.Add<Camera>();
             render.cam->onScreen = false;
             // Shared between the listener and the returned check, since both are used after this
             // lambda has ended and a local counter would be gone by then.
             auto renders = std::make_shared<int>(0);
             render.rendered.Add([renders] { ++*renders; });
             return [&render, renders] {
                 EXPECT_EQ(*renders, 0);
                 EXPECT_NEAR(render.time, frame, 1e-5f);
             };
         }},
        {"blend watcher tells of a blend that begins",
         [](Rig& rig, Node& node) -> Check {
             node.Add<Camera>();
             node.Add<CameraDirector>().blendSeconds = 1;
             node.Add<CheckForCameraBlending>();
             rig.Root().AddChild("first view").Add<VirtualCamera>();
             // Lets the first view be taken up alone. It is cut to without a blend, and the second
             // view then has something to blend from.
             rig.Frame();
             rig.Root().AddChild("second view", {5, 0, 0}).Add<VirtualCamera>();
             rig.Frame();
             auto started = std::make_shared<int>(0);
             // Listening begins after the frame that first saw the second view. The start is
             // expected in the frame the loop plays next, so the count of 1 belongs to that frame.
             CheckForCameraBlending::onCameraBlendStarted().Add([started] { ++*started; });
             return [started] { EXPECT_EQ(*started, 1); };
         }},
    };
    for (const auto& [camera, arrange, isPhysical] : cases) {
        SCOPED_TRACE(camera);
        // Declared ahead of the check, whose captured references point at nodes that belong to
        // this rig. The check must not outlive it.
        Rig rig;
        Node& node = rig.Root().AddChild("camera");
        const Check check = arrange(rig, node);
        // A single frame may pass without a fixed step, so the physical case plays on until one
        // has been taken.
        if (isPhysical)
            StepOnce(rig);
        else
            rig.Frame();
        check();
    }
}

class FlyCamTest : public testing::Test {
protected:
    FlyCamTest() {
        // Round numbers keep the steps countable: from rest the speed reaches its cap of 1 in ten
        // steps, and from the cap it is back at 0 in four.
        fly.AccelerationMod = .1f;
        fly.DecelerationMod = .25f;
        fly.MaximumMovementSpeed = 1;
        Actions::SwitchMap("OfficeEdit");
    }
    /// Flies on the key given until the speed has settled, and lets go.
    float FlyOn(const std::string& key, float seconds) {
        hands::Hold(key);
        rig.Run(seconds);
        // Read while the key is still down. No frame is played after the release, so the camera is
        // still at speed on return and the caller decides how long it may slow.
        const float speed = glm::length(fly.MoveSpeed());
        hands::Release(key);
        return speed;
    }

    // These three depend on one another and are initialised in the order they are declared: the
    // rig, a node in it, the camera on the node. The constructor body, which runs after them, can
    // then use the camera.
    Rig rig;
    Node& node = rig.Root().AddChild("camera");
    FlyCam& fly = node.Add<FlyCam>();
};

TEST_F(FlyCamTest, LetGoItSlowsToAStopByItsDecelerationEachStep) {
    EXPECT_NEAR(FlyOn("<Keyboard>/d", 1), 1, 1e-5f);
    const float released = node.LocalPosition().x;
    rig.Run(1);
    EXPECT_EQ(fly.MoveSpeed(), Vec3());
    // Each step slows first and moves afterwards, so from a speed of 1 it travels .75, .5, .25 and
    // then nothing: 1.5 further in all.
    EXPECT_NEAR(node.LocalPosition().x - released, .75f + .5f + .25f, 1e-4f);
}

TEST_F(FlyCamTest, BoostDoublesTheCapOnlyWhileItIsFlyingSomewhere) {
    hands::Hold(fly.Shift);
    EXPECT_NEAR(FlyOn("<Keyboard>/w", 1), 2, 1e-5f);
    StepOnce(rig);
    // The boost key is still held, but no direction is. Slowing by .25 from 2 would leave 1.75, so
    // a speed of 1 after one step shows that the ordinary cap applies again at once.
    EXPECT_NEAR(fly.MoveSpeed().z, 1, 1e-5f) << "boost alone does not keep it above the cap";
}

TEST_F(FlyCamTest, FliesByItsActionsAndTheirRebindings) {
    const std::string stickForward = "<Gamepad>/leftStick/y", shoulder = "<Gamepad>/rightShoulder";
    EXPECT_GT(FlyOn(stickForward, .5f), 0);
    EXPECT_GT(node.LocalPosition().z, 0) << "the stick pushed up flies along the view";
    EXPECT_GT(FlyOn(shoulder, .5f), 0);
    EXPECT_GT(node.LocalPosition().y, 0);
    // Lets the camera come to rest, since a leftover climb would spoil the exact comparison of
    // heights below.
    rig.Run(1);

    // Climbing moved from the shoulder to a face button: the shoulder no longer climbs, and the button does.
    const std::string button = "<Gamepad>/buttonEast";
    Actions::Find(fly.Rise).Rebind(DeviceKind::Gamepad, std::array{button});
    const float height = node.LocalPosition().y;
    FlyOn(shoulder, .5f);
    rig.Run(1);
    EXPECT_EQ(node.LocalPosition().y, height);
    FlyOn(button, .5f);
    EXPECT_GT(node.LocalPosition().y, height);
    // Actions is reached through static calls and not through this fixture, so the rebinding is
    // undone by hand. The EXPECT checks above do not end the test when they fail, which means this
    // line still runs.
    Actions::ResetBindings();
}

TEST_F(FlyCamTest, OnScreenButtonsFlyItAndTheBoxHoldsIt) {
    fly.clampValueY = {0, 3};
    fly.clampValueZ = {-2, 2};
    fly.SetUpBool(true);
    fly.SetBackwardBool(true);
    rig.Run(2);
    // The on-screen flags stay set until they are told false, like keys held down. Two seconds
    // carry the camera to both limits, where it stands exactly on the edge of the box: 3 up and 2
    // back.
    EXPECT_EQ(node.LocalPosition(), Vec3(0, 3, -2));
    fly.SetUpBool(false);
    fly.SetBackwardBool(false);
    rig.Run(1);
    EXPECT_EQ(fly.MoveSpeed(), Vec3());
}

TEST_F(FlyCamTest, TurnsOnlyWhileThePointerIsDownAndNeverPastItsPitchLimit) {
    Axes::Set("Mouse Y", 20);
    rig.Run(.5f);
    EXPECT_EQ(fly.Pitch(), 0);
    // The axis value set above is still in force, so the press is the one thing that changes
    // between the two checks of the pitch.
    hands::Hold(std::string(Input::leftButton));
    rig.Run(2);
    EXPECT_EQ(fly.Pitch(), fly.MaxXAngle);
    EXPECT_NEAR(DeltaAngle(0, node.LocalEuler().x), -fly.MaxXAngle, 1e-3f);
}

TEST(SceneCamera, ControllerKeepsItsOrbitWithinItsLimits) {
    Rig rig;
    Node& node = rig.Root().AddChild("camera");
    auto& controller = node.Add<CameraController>();
    rig.Frame();
    EXPECT_EQ(node.Position(), Vec3()) << "no target, no orbit";

    controller.target = rig.Root().AddChild("car");
    hands::Hold(std::string(Input::rightButton));
    // Pushes far past the limits in both directions. The first pass drives the pitch towards 0 and
    // the distance towards 4, the second the pitch towards its maximum and the distance towards 3.
    for (const auto& [mouse, scroll] : {std::pair{Vec2(0, -500), -20.f}, std::pair{Vec2(0, 500), 20.f}}) {
        // Inside this loop the name is a counter and hides the constant for the length of a frame.
        for (int frame = 0; frame < 120; ++frame) {
            MoveMouse(mouse);
            Scroll(scroll);
            rig.Frame();
            ASSERT_GE(controller.rotY, 0);
            ASSERT_LE(controller.rotY, CameraController::maxPitch);
            ASSERT_GE(controller.DistanceCam, 3);
            ASSERT_LE(controller.DistanceCam, 4);
        }
    }
    EXPECT_EQ(controller.rotY, CameraController::maxPitch) << "the mouse went down last";
    EXPECT_EQ(controller.DistanceCam, 3) << "the wheel went away last";
}

TEST(SceneCamera, OrbitThatWaitsForAPressStillZooms) {
    Rig rig;
    Node& node = rig.Root().AddChild("camera");
    Node& zoom = node.AddChild("zoom");
    auto& orbit = node.Add<TPS_Cam>();
    orbit.useInput = true;
    orbit.zoomCam = zoom;
    rig.Frame();
    Axes::Set("Mouse X", 6);
    Scroll(1);
    rig.Frame();
    EXPECT_FALSE(orbit.usable);
    EXPECT_EQ(node.EulerAngles().y, 0);
    // The zoom node starts at -defZoom behind the orbit, and one notch brings it closer by a tenth
    // of zoomSpeed, although turning is still waiting for a press.
    EXPECT_NEAR(zoom.LocalPosition().z, -orbit.defZoom + .1f * orbit.zoomSpeed, 1e-4f);
    hands::Hold(std::string(Input::leftButton));
    rig.Frame();
    EXPECT_TRUE(orbit.usable);
    EXPECT_GT(node.EulerAngles().y, 0);
}

TEST(SceneCamera, ThrottledRenderKeepsItsRateOnRealTimeWhilePaused) {
    Rig rig;
    Node& node = rig.Root().AddChild("monitor");
    auto& render = node.Add<CameraRender>();
    render.cam = node.Add<Camera>();
    render.cam->onScreen = false;
    int renders = 0;
    render.rendered.Add([&renders] { ++renders; });
    // The pause lasts as long as this object, here to the end of the test. Rendering can therefore
    // go on only if its clock is not the paused one.
    const Time::PauseHold pause = Time::Pause();
    // Sixty frames with a render on every seventh give renders at frames 7, 14 and so on up to 56,
    // which is 8. The whole-number division below drops the four frames left over.
    rig.Run(1);
    // Past a tenth of a second is the seventh frame at sixty a second.
    EXPECT_EQ(renders, 60 / 7);
}

TEST(SceneCamera, BlendWatcherTellsOnceOfEachBlendsStartAndFinish) {
    Rig rig;
    Node& eye = rig.Root().AddChild("eye");
    eye.Add<Camera>();
    eye.Add<CameraDirector>().blendSeconds = .5f;
    eye.Add<CheckForCameraBlending>();
    int started = 0, finished = 0;
    CheckForCameraBlending::onCameraBlendStarted().Add([&started] { ++started; });
    CheckForCameraBlending::onCameraBlendFinished().Add([&finished] { ++finished; });
    VirtualCamera& first = rig.Root().AddChild("first").Add<VirtualCamera>();
    rig.Run(1);
    EXPECT_EQ(started, 0) << "the first view is cut to";
    rig.Root().AddChild("second", {5, 0, 0}).Add<VirtualCamera>();
    // Stops inside the half-second blend, so the start has been told and the finish has not.
    rig.Run(.3f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 0);
    rig.Run(1);
    EXPECT_EQ(finished, 1);
    // At equal priority the newer view had won. Raising the older one above it brings that view
    // back, which is a second blend with a start and finish of its own.
    first.priority = 1;
    rig.Run(1);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace forecourt
