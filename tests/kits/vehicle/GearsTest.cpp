/*
 * Follows the gearbox, engine and fuel tank by holding the pedals for a set time and reading the
 * gear, revs and speed afterwards. Cars come from the Proving fixture already initialised, running
 * and under control, so a test starts with the first input. Where a test needs a second car, it
 * destroys the first, since both would stand on the same spot.
 */
#include "Proving.h"
#include "kits/vehicle/VehicleLight.h"

namespace forecourt {
namespace {

TEST_F(Proving, AnAutomaticBoxClimbsThroughTheGearsAndAManualOneWaits) {
    VehicleController& automatic = Car();
    automatic.gas = 1;
    // Peaks are gathered over the whole run, as a reading at the end would miss a gear or a burst
    // of revs that came and went.
    int highest = 0;
    float mostRPM = 0;
    (void)RunUntil(
        [&] {
            highest = std::max(highest, automatic.CurrentGear());
            mostRPM = std::max(mostRPM, automatic.EngineRPM());
            return false;
        },
        25);
    EXPECT_EQ(highest, plainCar.gears);
    EXPECT_LE(mostRPM, plainCar.maxRPM);
    automatic.GetNode().Destroy();

    VehicleController& manual = Car();
    manual.automaticGear = false;
    manual.gas = 1;
    Run(10);
    EXPECT_EQ(manual.CurrentGear(), 1);
    EXPECT_NEAR(manual.EngineRPM(), plainCar.maxRPM, 300) << "it sits on the limiter";
    const float inFirst = manual.Speed();
    EXPECT_LT(inFirst, 80);
    manual.OnGearShiftUp();
    Run(5);
    EXPECT_EQ(manual.CurrentGear(), 2);
    // The limiter held the car back in first, so a higher gear at the same throttle has to bring
    // more speed.
    EXPECT_GT(manual.Speed(), inFirst + 15);
}

TEST_F(Proving, WheelspinDoesNotChangeUpEarly) {
    // Light and front-driven, its wheels spin in first, and the spin alone would carry the revs past the change up
    // into a second gear below the change down.
    constexpr CarMake spinner{"spinner", 1100, 172, 165, 4200, 850, 6500, 5, WheelDrive::FWD, 1800, 10, 13};
    // Car puts the change points at .9 and .45 of maxRPM, here 5850 and 2925, before it calls this
    // function, so these values replace them in time for Init.
    VehicleController& car = Car(spinner, {}, [](VehicleController& made) {
        made.gearShiftUp = 6000;
        made.gearShiftDown = 3600;
    });
    // A box that hunts between gears loses time. If 100 km/h is not reached at all, the measure is
    // infinity and fails here too.
    EXPECT_LT(ZeroTo100(car), 15);
}

TEST_F(Proving, NeutralRevsWithoutMoving) {
    VehicleController& car = Car();
    car.NGear = true;
    car.gas = 1;
    Run(3);
    EXPECT_EQ(car.CurrentGear(), 0);
    EXPECT_GT(car.EngineRPM(), plainCar.lowRPM * 3);
    EXPECT_LT(car.Speed(), 1);
    // The throttle is still down, so engaging the gears is enough to set it off.
    car.NGear = false;
    Run(2);
    EXPECT_GT(car.Speed(), 15);
}

TEST_F(Proving, HoldingTheBrakeAtAStandstillReverses) {
    VehicleController& car = Car();
    Node& lamp = car.GetNode().AddChild("reverse light", {0, .8f, -2.1f});
    VehicleLight& light = lamp.Add<VehicleLight>();
    light.lightType = VehicleLight::LightType::ReverseLight;
    // Car has already run Init once; it is run again now that the lamp hangs on the car.
    car.Init();
    car.InputBrake(1);
    Run(3);
    EXPECT_EQ(car.CurrentGear(), -1);
    EXPECT_EQ(car.direction, -1);
    EXPECT_TRUE(light.isOn);
    // Velocity along the car's nose carries a sign, so below -3 means more than 3 m/s backwards.
    EXPECT_LT(glm::dot(BodyOf(car).Velocity(), Forward(car)), -3) << "it backs away";
    EXPECT_LT(car.Speed(), 40);
    car.InputBrake(0);
    car.gas = 1;
    EXPECT_TRUE(RunUntil([&] { return glm::dot(BodyOf(car).Velocity(), Forward(car)) > 3; }, 5))
        << "the accelerator stops it and drives it forwards";
    EXPECT_EQ(car.CurrentGear(), 1);
    EXPECT_EQ(car.direction, 1);
    EXPECT_FALSE(light.isOn);
}

TEST_F(Proving, APlayerCanRunACarDry) {
    VehicleController& idling = Car();
    idling.fuelTank = 50;
    Run(10);
    const float burntIdling = 50 - idling.fuelTank;
    idling.gas = 1;
    Run(10);
    // What the first 10 s burnt is taken off, leaving the second 10 s alone to compare with it.
    EXPECT_GT(50 - idling.fuelTank - burntIdling, burntIdling * 5) << "the throttle burns it";
    idling.GetNode().Destroy();

    VehicleController& car = Car();
    car.fuelTank = .1f;
    car.gas = 1;
    EXPECT_TRUE(RunUntil([&] { return !car.engineRunning; }, 10));
    EXPECT_EQ(car.fuelTank, 0);
    EXPECT_EQ(car.fuelInput, 0);
    // An empty tank must keep the engine from starting. The 2 s give a start time to take hold,
    // and the same wait after refilling shows that it is long enough.
    car.StartEngine();
    Run(2);
    EXPECT_FALSE(car.engineRunning);
    car.fuelTank = car.fuelTankCapacity;
    car.StartEngine();
    Run(2);
    EXPECT_TRUE(car.engineRunning);
}

}  // namespace
}  // namespace forecourt
