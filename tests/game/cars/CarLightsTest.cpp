/*
 * Drives a car's lights through its controller and checks which lamps are off, dim or bright.
 * LitCar builds a car with a lamp of each kind and two sample lamps, and Of compares a lamp with
 * the bright sample, so the tests need not know the real intensities. Beams, brake, indicators and
 * gear are then worked in sequences, and each check depends on the calls before it, because most
 * of the controls are toggles.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleLight.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using Type = VehicleLight::LightType;
using Mode = VehicleController::IndicatorsOn;

// What a lamp looks like from outside, whatever combination of flags led to it.
enum class Shown { Off, Dim, Bright };

/// A running car with one lamp of each kind, an indicator on each side, and two lamps beside it that show what dim
/// and bright look like.
struct LitCar {
    explicit LitCar(Rig& rig) {
        Node& root = rig.Root();
        // The light is added before the component that works it. The node keeps both, and the
        // returned reference is what the pointers below hold on to.
        const auto lamp = [](Node& parent, std::string name, Type type, Vec3 at = {}) -> VehicleLight& {
            Node& node = parent.AddChild(std::move(name), at);
            node.Add<Light>();
            VehicleLight& light = node.Add<VehicleLight>();
            light.lightType = type;
            return light;
        };
        Node& car = root.AddChild("car", [&](Node& node) {
            head = &lamp(node, "head", Type::HeadLight, {0, .6f, 2});
            brakeLamp = &lamp(node, "brake", Type::BrakeLight, {0, .8f, -2});
            reverse = &lamp(node, "reverse", Type::ReverseLight, {0, .6f, -2});
            inside = &lamp(node, "inside", Type::InLight, {0, 1.2f, 0});
            left = &lamp(node, "indicator left", Type::IndicatorLeft, {-.8f, .6f, 2});
            right = &lamp(node, "indicator right", Type::IndicatorRight, {.8f, .6f, 2});
            controller = &node.Add<VehicleController>();
            controller->indicatorClip = MakeClip(.3f, [](std::span<float>) {});
        });
        (void)car;
        // The samples hang from the root and not from the car, and are opened by hand: false gives
        // dim, true gives bright.
        dim = &lamp(root, "dim sample", Type::HeadLight);
        bright = &lamp(root, "bright sample", Type::HeadLight);
        controller->Init();
        dim->Init(*controller);
        bright->Init(*controller);
        dim->Open(false);
        bright->Open(true);
        // Without control and a running engine the controller ignores the switches, and all the
        // lamps would stay dark.
        controller->canControl = true;
        controller->engineRunning = true;
    }

    Shown Of(const VehicleLight& light) const {
        // A lamp needs both its own flag and an enabled light to count as lit.
        if (!light.isOn || !light._light->IsEnabled()) return Shown::Off;
        // Only an intensity exactly equal to the sample's counts as bright; any other lit lamp
        // reads as dim.
        return light._light->intensity == bright->_light->intensity ? Shown::Bright : Shown::Dim;
    }
    // Left comes first, so {Off, Dim} means that only the right side is lit.
    std::array<Shown, 2> Indicators() const { return {Of(*left), Of(*right)}; }

    VehicleController* controller = nullptr;
    VehicleLight *head = nullptr, *brakeLamp = nullptr, *reverse = nullptr, *inside = nullptr;
    VehicleLight *left = nullptr, *right = nullptr, *dim = nullptr, *bright = nullptr;
};

// The brake lamp has two reasons to be lit: dim with a beam, bright with the brake. Releasing one
// must fall back to the other.
TEST(CarLights, BeamsSwapAndTheBrakeLightsKeepWhatTheBrakeAsks) {
    using enum Shown;
    Rig rig;
    LitCar car(rig);
    VehicleController& controller = *car.controller;

    controller.OnHighBeamHeadlights();
    EXPECT_EQ(car.Of(*car.head), Bright);
    EXPECT_EQ(car.Of(*car.inside), Dim);
    EXPECT_EQ(car.Of(*car.brakeLamp), Dim);

    // Choosing the low beam switches the high one off, so the two are not on together.
    controller.OnLowBeamHeadlights();
    EXPECT_FALSE(controller.highBeamHeadLightsOn);
    EXPECT_TRUE(controller.lowBeamHeadLightsOn);
    EXPECT_EQ(car.Of(*car.head), Dim);

    controller.InputBrake(.5f);
    EXPECT_EQ(car.Of(*car.brakeLamp), Bright);
    // A second press of the same beam switches it off, and the inside light goes with it.
    controller.OnLowBeamHeadlights();
    EXPECT_EQ(car.Of(*car.head), Off);
    EXPECT_EQ(car.Of(*car.inside), Off);
    EXPECT_EQ(car.Of(*car.brakeLamp), Bright) << "the brake is still held";

    // The beam comes back while the brake is held, so the release has a beam to fall back to.
    controller.OnLowBeamHeadlights();
    controller.InputBrake(0);
    EXPECT_EQ(car.Of(*car.brakeLamp), Dim) << "released with the low beam on";
    controller.OnLowBeamHeadlights();
    controller.InputBrake(.5f);
    controller.InputBrake(0);
    EXPECT_EQ(car.Of(*car.brakeLamp), Off) << "released with no beam";
}

// The engine puts the lamps out but does not touch the switches: the low beam stays chosen while
// its lamp is dark.
TEST(CarLights, NothingAnswersWithTheEngineOffButTheBrakeIsKept) {
    Rig rig;
    LitCar car(rig);
    VehicleController& controller = *car.controller;
    controller.OnLowBeamHeadlights();
    controller.KillEngine();
    EXPECT_EQ(car.Of(*car.head), Shown::Off) << "stopping the engine puts every light out";

    controller.OnHighBeamHeadlights();
    controller.OnIndicatorHazard();
    // The pedal's value is stored even with the engine off; only the lamp does not follow.
    controller.InputBrake(.7f);
    EXPECT_TRUE(controller.lowBeamHeadLightsOn);
    EXPECT_FALSE(controller.highBeamHeadLightsOn);
    EXPECT_EQ(controller.indicatorsOn, Mode::Off);
    EXPECT_EQ(controller.brake, .7f);
    EXPECT_EQ(car.Of(*car.brakeLamp), Shown::Off);
}

// Checks sit .05 s to either side of the half-second changes, so a small error in timing does not
// matter.
TEST(CarLights, IndicatorsToggleAndBlinkEveryHalfSecond) {
    using enum Shown;
    Rig rig;
    LitCar car(rig);
    VehicleController& controller = *car.controller;

    ASSERT_TRUE(car.left->indicatorSound);
    EXPECT_EQ(car.left->indicatorSound, car.right->indicatorSound) << "one relay for the car";
    // Both indicators share this source, so checking one of them is enough.
    const AudioSource& relay = *car.left->indicatorSound;
    EXPECT_EQ(relay.Clip(), controller.indicatorClip);

    controller.OnIndicatorRight();
    EXPECT_EQ(controller.indicatorsOn, Mode::Right);
    EXPECT_EQ(car.Indicators(), (std::array{Off, Dim}));
    EXPECT_TRUE(relay.IsPlaying()) << "it ticks as the lamp lights";
    // Lit at .45 s, dark at .55 s and lit again at 1.05 s: one full blink takes a second.
    rig.Run(.45f);
    EXPECT_EQ(car.Indicators(), (std::array{Off, Dim}));
    rig.Run(.1f);
    EXPECT_EQ(car.Indicators(), (std::array{Off, Off}));
    rig.Run(.5f);
    EXPECT_EQ(car.Indicators(), (std::array{Off, Dim}));

    // Takes over from the right indicator and begins a new period for both sides: lit at once,
    // dark after .55 s, lit after 1.05 s.
    controller.OnIndicatorHazard();
    EXPECT_EQ(controller.indicatorsOn, Mode::All);
    EXPECT_EQ(car.Indicators(), (std::array{Dim, Dim})) << "both sides begin together";
    rig.Run(.55f);
    EXPECT_EQ(car.Indicators(), (std::array{Off, Off}));
    rig.Run(.5f);
    EXPECT_EQ(car.Indicators(), (std::array{Dim, Dim}));

    // A second press turns the hazard lights off, and the same holds for the left indicator
    // pressed twice below.
    controller.OnIndicatorHazard();
    EXPECT_EQ(controller.indicatorsOn, Mode::Off);
    controller.OnIndicatorLeft();
    controller.OnIndicatorLeft();
    EXPECT_EQ(controller.indicatorsOn, Mode::Off);
    EXPECT_EQ(car.Indicators(), (std::array{Off, Off}));
    // The relay must fall silent with the lamps, or it would tick on with nothing blinking.
    EXPECT_FALSE(relay.IsPlaying());
}

// It takes two shifts down to reach gear -1, and one shift up is enough to leave it and put the
// lamp out.
TEST(CarLights, ReverseLightsFollowTheGear) {
    Rig rig;
    LitCar car(rig);
    VehicleController& controller = *car.controller;
    controller.OnGearShiftDown();
    controller.OnGearShiftDown();
    // Asserted first, since the lamp checks mean nothing if the car is not in reverse.
    ASSERT_EQ(controller.CurrentGear(), -1);
    EXPECT_EQ(car.Of(*car.reverse), Shown::Dim);
    controller.OnGearShiftUp();
    EXPECT_EQ(car.Of(*car.reverse), Shown::Off);
}

}  // namespace
}  // namespace forecourt
