/*
 * Drives cars into walls, over kerbs and ramps, round corners and onto slopes, and checks how the
 * body, wheels, damage model and sounds answer. Tests either set the body's velocity directly or
 * use the pedals, let the clock run, and then read the state. Several depend on the order of
 * steps: a car is left or its engine killed first, and is then given time to come to rest.
 */
#include "Proving.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "kits/vehicle/CarEngineSoundLibrary.h"

namespace forecourt {
namespace {

// The tier times at the end are zero because nothing here measures against them.
constexpr CarMake fastest{"high", 1500, 300, 560, 5500, 1000, 8000, 6, WheelDrive::AWD, 3000, 0, 0};

float Height(const VehicleController& car) { return car.GetNode().Position().y; }
float Uprightness(const VehicleController& car) { return (car.GetNode().Rotation() * axis::up).y; }

TEST_F(Proving, AtTopSpeedAWallStopsItAndTheDamageModelFeelsIt) {
    Block("wall", {0, 1.5f, 120}, {40, 3, .4f});
    std::vector<VehicleCollision> hits;
    // At 300 km/h, or 83.3 m/s, a car crosses the wall's .4 m in about 5 ms, so a coarse step
    // could carry it through. Starting each run .37 m further on varies where a step ends against
    // the wall.
    for (int run = 0; run < 5; ++run) {
        VehicleController& car = Car(fastest, {0, 0, static_cast<float>(run) * .37f});
        const Subscription listening =
            car.onCollision.Subscribe([&](const VehicleCollision& hit) { hits.push_back(hit); });
        BodyOf(car).SetVelocity(Forward(car) * (300 / 3.6f));
        car.gas = 1;
        Run(3);
        EXPECT_LT(car.GetNode().Position().z, 120) << "run " << run;
        car.GetNode().Destroy();
    }
    ASSERT_FALSE(hits.empty());
    for (const VehicleCollision& hit : hits) {
        EXPECT_GT(hit.strength, 0);
        EXPECT_LE(hit.strength, 10);
        // The wall is .4 m thick about z = 120, which puts its near face at 119.8.
        EXPECT_NEAR(hit.point.z, 119.8f, .6f);
    }
    EXPECT_EQ(hits.front().strength, 10) << "a crash at 300 km/h is as bad as it gets";
}

TEST_F(Proving, TheDamageModelCountsOnlyWhatItIsToldTo) {
    struct Case {
        const char* name;
        float speed;
        bool useDamage;
        LayerMask layers;
        bool counted;
    };
    const Case cases[] = {
        {"a crash", 40, true, allLayers, true},
        {"a nudge below the least impulse", 1, true, allLayers, false},
        {"with damage off", 40, false, allLayers, false},
        {"against a layer that is filtered out", 40, true, ~MaskOf(0), false},
    };
    Block("wall", {0, 1.5f, 20}, {40, 3, .4f});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The nose is 2.1 m ahead of the centre, at 17.1, and the wall's face is at 19.8. At 40
        // km/h the 2.7 m between them take about a quarter of a second.
        VehicleController& car = Car(plainCar, {0, 0, 15});
        car.useDamage = each.useDamage;
        car.damageLayers = each.layers;
        int counted = 0;
        const Subscription listening = car.onCollision.Subscribe([&](const VehicleCollision&) { ++counted; });
        BodyOf(car).SetVelocity(Forward(car) * (each.speed / 3.6f));
        Run(2);
        // One crash may be told more than once, so what counts is whether anything was told.
        EXPECT_EQ(counted > 0, each.counted);
        car.GetNode().Destroy();
    }
}

TEST_F(Proving, ItMountsAKerbAndClimbsARamp) {
    Block("kerb", {0, .075f, 12}, {12, .15f, 8});
    VehicleController& car = Car();
    car.gas = .3f;
    // The kerb runs from z = 8 to 16. With the centre at 12 the axles are at 10.65 and 13.35, so
    // both are on it.
    EXPECT_TRUE(RunUntil([&] { return car.GetNode().Position().z > 12; }, 10));
    EXPECT_NEAR(Height(car), .15f - .05f, .05f) << "all four wheels are on the kerb";
    EXPECT_GT(Uprightness(car), .99f);
    car.GetNode().Destroy();

    // A 12 degree ramp up to a deck 3 m high.
    const float rise = 3, slope = glm::radians(12.f), run = rise / std::tan(slope);
    // For a rise of 3 m, run is about 14.1 m and the slab 14.4 m long. Lowering its centre by .2,
    // half its thickness, brings the top face nearly level with the ground at one end and the deck
    // at the other.
    Block("ramp", {0, rise / 2 - .2f, 30 + run / 2}, {6, .4f, rise / std::sin(slope)}, {-12, 0, 0});
    Block("deck", {0, rise - .5f, 30 + run + 10}, {6, 1, 20});
    VehicleController& climber = Car(plainCar, {0, 0, 20});
    climber.gas = .6f;
    EXPECT_TRUE(RunUntil([&] { return climber.GetNode().Position().z > 30 + run + 5; }, 20));
    EXPECT_NEAR(Height(climber), rise - .06f, .1f);
}

TEST_F(Proving, AFullLockCornerAtTownSpeedDoesNotRollIt) {
    // The strip ends at x = -20, where this begins, so the turning car does not run off the edge.
    Block("square", {-45, -.5f, 0}, {50, 1, 100});
    for (const CarMake& make : {plainCar, fastest}) {
        VehicleController& car = Car(make);
        car.gas = .5f;
        EXPECT_TRUE(RunUntil([&] { return car.Speed() > 40; }, 10));
        car.gas = .2f;
        car.steering = -1;
        // The yaw rate is summed over time without its sign, giving radians turned: 1.5 pi is 270
        // degrees. An uprightness of .95 is a lean of about 18 degrees.
        float leastUpright = 1, turned = 0;
        (void)RunUntil(
            [&] {
                leastUpright = std::min(leastUpright, Uprightness(car));
                turned += std::abs(BodyOf(car).AngularVelocity().y) * frameSeconds;
                return false;
            },
            8);
        EXPECT_GT(leastUpright, .95f);
        EXPECT_GT(turned, 1.5f * pi) << "it has come most of the way round";
        car.GetNode().Destroy();
    }
}

TEST_F(Proving, ItSteersGraduallyAndLessAtSpeed) {
    VehicleController& car = Car();
    car.steering = 1;
    Run(.05f);
    const float early = WheelsOf(car)[0].steering;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, car.maxSteerAngle / 2) << "a key press does not snap the wheels to full lock";
    Run(.5f);
    EXPECT_NEAR(WheelsOf(car)[0].steering, car.maxSteerAngle, 1);
    // The wheels are given half a second to come back to centre, so the last reading is the lock
    // reached at 30 m/s and not what was left of the earlier one.
    car.steering = 0;
    BodyOf(car).SetVelocity(Forward(car) * 30.f);
    Run(.5f);
    car.steering = 1;
    Run(.5f);
    EXPECT_LT(WheelsOf(car)[0].steering, car.maxSteerAngle / 3);
}

TEST_F(Proving, ParkedOnASlopeItStaysPutAndSleeps) {
    Block("hill", {0, 5, 60}, {20, 1, 40}, {-14, 0, 0});
    // The slab is 1 m thick and tilted by 14 degrees, so its surface lies .5 / cos 14, about .515
    // m, above its centre. The tilt is set before Init, so the car settles on the slope and not
    // across it.
    VehicleController& car = Car(plainCar, {0, 5 + .5f / std::cos(glm::radians(14.f)), 60}, [](auto& car) {
        car.GetNode().SetLocalEuler({-14, 0, 0});
        car.canControl = false;
    });
    // Car gives control back after its callback has run, so it has to be taken away again here.
    car.canControl = false;
    car.ExitStop();
    Run(3);
    const Vec3 parked = car.GetNode().Position();
    Run(5);
    EXPECT_LT(glm::distance(car.GetNode().Position(), parked), .02f);
    EXPECT_TRUE(BodyOf(car).IsSleeping());

    // Control returns but the engine is off, so the pedal is the one thing that could move the
    // car.
    car.canControl = true;
    car.KillEngine();
    car.gas = 1;
    Run(2);
    EXPECT_LT(glm::distance(car.GetNode().Position(), parked), .02f) << "with the engine off the pedal does nothing";
}

TEST_F(Proving, AParkedCarRestsUntilItIsKnockedOrStarted) {
    VehicleController& car = Car();
    car.canControl = false;
    car.ExitStop();
    car.KillEngine();
    ASSERT_TRUE(RunUntil([&] { return car.IsResting(); }, 8));
    EXPECT_TRUE(BodyOf(car).IsSleeping());
    EXPECT_TRUE(WheelsOf(car).IsResting());

    // On 1450 kg this impulse adds about 2 m/s.
    BodyOf(car).AddImpulse(Forward(car) * 3000.f);
    Run(.1f);
    EXPECT_FALSE(car.IsResting()) << "a knock wakes it, and it holds itself again";
    ASSERT_TRUE(RunUntil([&] { return car.IsResting(); }, 8));

    car.canControl = true;
    car.StartEngine();
    // Read with no frame in between: starting the engine must itself end the rest of both car and
    // wheels.
    EXPECT_FALSE(car.IsResting());
    EXPECT_FALSE(WheelsOf(car).IsResting());
    Run(2);
    car.gas = 1;
    const Vec3 parked = car.GetNode().Position();
    Run(1);
    EXPECT_GT(glm::distance(car.GetNode().Position(), parked), 1) << "started, it drives off";
}

TEST_F(Proving, ALeftCarIsBroughtToAStop) {
    VehicleController& car = Car();
    BodyOf(car).SetVelocity(Forward(car) * (50 / 3.6f));
    car.gas = 1;
    Run(.1f);
    // The throttle is still at 1 when the player leaves, and the car has to stop all the same.
    car.canControl = false;
    car.ExitStop();
    const Vec3 left = car.GetNode().Position();
    EXPECT_TRUE(RunUntil([&] { return BodyOf(car).IsSleeping(); }, 8));
    // Stopping from 50 km/h within 30 m takes a mean braking of about 3.2 m/s².
    EXPECT_LT(glm::distance(car.GetNode().Position(), left), 30);
    EXPECT_NEAR(car.wheelNodes[0]->Position().y, .33f, .03f) << "its wheels are drawn where they stand";
}

TEST_F(Proving, TheSuspensionSetsTheRideHeightLive) {
    VehicleController& car = Car();
    Run(2);
    const float built = Height(car);
    // Neither change is followed by Init; the new height has to come on a car already standing,
    // and 2 s let it settle before it is read.
    car.SetSuspension(.01f, .01f);
    Run(2);
    const float slammed = Height(car);
    car.SetSuspension(1, 1);
    Run(2);
    const float lifted = Height(car);
    EXPECT_NEAR(built - slammed, .1f, .02f);
    EXPECT_NEAR(lifted - built, .1f, .02f);
    car.gas = .5f;
    car.steering = .5f;
    Run(4);
    EXPECT_GT(Uprightness(car), .95f) << "lifted, it still drives";
}

TEST_F(Proving, AControllerThatIsOffLeavesItsWheelsAlone) {
    VehicleController& car = Car();
    car.canControl = false;
    Run(2);
    car.SetEnabled(false);
    EXPECT_FALSE(WheelsOf(car).IsEnabled());
    const float height = Height(car);
    Run(2);
    EXPECT_NEAR(Height(car), height, .01f) << "it stays where its wheels held it";
    // While the controller is off this wakes the wheels for a moment only, whereas OnBuy below
    // leaves them on after the same half second.
    car.UpdateController();
    EXPECT_TRUE(WheelsOf(car).IsEnabled());
    Run(.5f);
    EXPECT_FALSE(WheelsOf(car).IsEnabled()) << "the display pulse is over";
    car.OnBuy();
    Run(.5f);
    EXPECT_TRUE(WheelsOf(car).IsEnabled());
}

TEST_F(Proving, TheEngineIsHeardFollowingTheRevsAndTheTyresWhileTheySlide) {
    const AudioClipPtr clip = MakeClip(1, [](std::span<float>) {});
    auto sounds = std::make_shared<CarEngineSoundLibrary>();
    // One silent clip serves every part, so the sources can be told apart by volume and pitch
    // alone. No off clips are given; autoCreateOffSounds is what provides "High Off".
    sounds->EngineIdle = sounds->EngineLowOn = sounds->EngineMidOn = sounds->EngineHighOn = clip;
    sounds->autoCreateOffSounds = true;
    VehicleController& car = Car(plainCar, {}, [&](auto& car) {
        car.engineSounds = sounds;
        car.tyreSqueal = clip;
        car.automaticGear = false;
    });
    const Node& engine = *car.GetNode().Find("Engine Sound");
    const auto source = [&](const char* name) -> const AudioSource& { return *engine.Find(name)->Get<AudioSource>(); };
    Run(.5f);
    EXPECT_TRUE(source("Idle").IsPlaying());
    EXPECT_GT(source("Idle").Volume(), source("High On").Volume());
    EXPECT_FALSE(source("Tyre Squeal").IsPlaying());
    // In neutral the engine can rev up freely while the car stands still.
    car.NGear = true;
    car.gas = 1;
    Run(2);
    const AudioSource& high = source("High On");
    EXPECT_GT(high.Volume(), source("Low On").Volume()) << "at high revs the high clip is the loudest";
    EXPECT_GT(high.Volume(), source("High Off").Volume()) << "on the throttle the loaded clip is the louder";
    const float pitch = high.Pitch();
    car.gas = .5f;
    Run(1);
    EXPECT_LT(high.Pitch(), pitch);

    car.NGear = false;
    BodyOf(car).SetVelocity(Forward(car) * 15.f);
    // Locking the rear wheels at 15 m/s makes the tyres slide, which the squeal needs.
    car.handBrake = 1;
    Run(.3f);
    EXPECT_TRUE(source("Tyre Squeal").IsPlaying());
    EXPECT_NE(car.GetNode().Find("Horn Sound"), nullptr);
    car.KillEngine();
    Run(.1f);
    EXPECT_FALSE(high.IsPlaying());
}

TEST_F(Proving, ItIsHeardAtTheCarSoundLevel) {
    // A constant level means that any single sample shows the loudness; a wave could be read where
    // it crosses zero.
    const AudioClipPtr steady = MakeClip(1, [](std::span<float> samples) { std::ranges::fill(samples, .5f); });
    steady->Samples();
    VehicleController& car = Car(plainCar, {}, [&](auto& car) { car.hornClip = steady; });
    Mixer& mixer = PerRun<Mixer>();
    const auto hear = [&] {
        std::array<Vec2, 800> frames;
        // Only the last sample of six rounds is returned, which leaves a change of level time to
        // come through.
        for (int i = 0; i < 6; ++i) {
            Frame();
            mixer.Pull(frames);
        }
        return frames.back().x;
    };
    Audio::SetGroupDecibels(audioGroup::vehicles, Audio::silenceDecibels);
    car.OnHorn();
    EXPECT_NEAR(hear(), 0, 1e-3) << "the car sound is turned right down";
    Audio::SetGroupDecibels(audioGroup::vehicles, 0);
    EXPECT_GT(hear(), .1f);
}

}  // namespace
}  // namespace forecourt
