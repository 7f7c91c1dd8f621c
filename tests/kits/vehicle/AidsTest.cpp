/*
 * Measures what each driving aid, boost and handling preset does to a car by driving a plain and a
 * fitted one through the same manoeuvre. A table pairs the two set-ups with a measure and the
 * ratio that must lie between the results. Two further tests follow the nitrous supply over time
 * and look at which wheels the handbrake locks.
 */
#include <functional>

#include "Proving.h"

namespace forecourt {
namespace {

class Aids : public Proving {
protected:
    /// The most seconds in three of full throttle from a standstill that a driven wheel spins.
    float SpinningSeconds(VehicleController& car) {
        car.gas = 1;
        float seconds = 0;
        (void)RunUntil(
            [&] {
                // Wheels 2 and 3 are the rear pair, so this suits rear-driven makes. Each adds
                // half a frame, which makes the result the mean of the two: one wheel spinning for
                // the whole 3 s gives 1.5, both give 3.
                for (int i = 2; i < 4; ++i)
                    if (WheelsOf(car).Read(i).isSpinning) seconds += frameSeconds / 2;
                // The condition is never met, so the run lasts its full time and merely samples
                // each step.
                return false;
            },
            3);
        return seconds;
    }
    /// The widest angle, in degrees, between where it points and where it goes in a full-lock turn from 60 km/h.
    float SlideAngle(VehicleController& car) {
        BodyOf(car).SetVelocity(Forward(car) * (60 / 3.6f));
        car.gas = .4f;
        car.steering = 1;
        float widest = 0;
        (void)RunUntil(
            [&] {
                const Vec3 going = Flat(BodyOf(car).Velocity());
                // Near a standstill the direction of travel means little, so slow steps are left
                // out. The clamp keeps rounding from pushing the dot product past 1, where acos
                // gives NaN.
                if (glm::length(going) > 3)
                    widest =
                        std::max(widest, glm::degrees(std::acos(std::clamp(
                                             glm::dot(Direction(going), Direction(Flat(Forward(car)))), -1.f, 1.f))));
                return false;
            },
            3);
        return widest;
    }
};

TEST_F(Aids, EachKitAndPresetChangesTheDriveMeasurably) {
    // It has 600 of torque against plainCar's 290, to give traction control wheelspin to cut. The
    // two closing zeros are tier times, which no measure here reads.
    const CarMake strong{"strong", 1450, 230, 600, 4500, 900, 7000, 6, WheelDrive::RWD, 2000, 0, 0};
    using Fit = std::function<void(VehicleController&)>;
    using Measure = std::function<float(VehicleController&)>;
    const Measure braking = [&](VehicleController& car) { return BrakingDistance(car); };
    const Measure pace = [&](VehicleController& car) { return ZeroTo100(car); };
    const Measure spinning = [&](VehicleController& car) { return SpinningSeconds(car); };
    const Measure slide = [&](VehicleController& car) { return SlideAngle(car); };
    // This serves as the fitted set-up in the drift case and as the plain one in the stability
    // case, where both cars drift and ESP is the sole difference.
    const Fit drift = [](VehicleController& car) { car.handling = VehicleController::Handling::Drift; };
    struct Case {
        const char* name;
        CarMake make;
        Fit plain, fitted;
        Measure measure;
        /// How much smaller the fitted car's figure is than the plain one's, at least; below 1 when it must be larger.
        float ratio;
    };
    const Fit nothing = [](VehicleController&) {};
    const Case cases[] = {
        {"anti-lock brakes stop it sooner", plainCar, nothing, [](auto& car) { car.ABS = true; }, braking, 1.1f},
        {"traction control spins the wheels less", strong, nothing, [](auto& car) { car.TCS = true; }, spinning, 2},
        {"stability control catches a slide", plainCar, drift, [&](auto& car) { drift(car), car.ESP = true; }, slide,
         1.3f},
        {"a turbo pulls harder", plainCar, nothing, [](auto& car) { car.useTurbo = true; }, pace, 1.05f},
        {"nitrous pulls harder", plainCar, nothing, [](auto& car) { car.useNOS = true, car.nos = 1; }, pace, 1.1f},
        {"racing tyres grip more", plainCar, nothing,
         [](auto& car) { car.handling = VehicleController::Handling::Racing; }, braking, 1.1f},
        {"drift lets the tail go", plainCar, nothing, drift, slide, 1 / 1.3f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        VehicleController& plain = Car(each.make);
        each.plain(plain);
        const float before = each.measure(plain);
        // Both cars are put at the same spot, so the first has to go before the second is made.
        plain.GetNode().Destroy();
        VehicleController& fitted = Car(each.make);
        each.fitted(fitted);
        const float after = each.measure(fitted);
        fitted.GetNode().Destroy();
        // With a ratio of 1.1, a plain 44 m needs a fitted figure below 40. With 1 / 1.3, a plain
        // 10 degrees needs more than 13.
        if (each.ratio > 1)
            EXPECT_LT(after * each.ratio, before) << "plain " << before << ", fitted " << after;
        else
            EXPECT_GT(after * each.ratio, before) << "plain " << before << ", fitted " << after;
    }
}

TEST_F(Aids, NitrousRunsOutAndRefills) {
    VehicleController& car = Car();
    car.useNOS = true;
    car.gas = car.nos = 1;
    Run(3);
    const float left = car.NosLeft();
    // Half gone in 3 s means a full bottle lasts about 6, so 4 s more empties it. Refilling is
    // some ten times slower: 6 s brings back about a tenth.
    EXPECT_NEAR(left, .5f, .1f);
    Run(4);
    EXPECT_LT(car.NosLeft(), .01f);
    car.nos = 0;
    Run(6);
    EXPECT_NEAR(car.NosLeft(), .1f, .03f);
}

TEST_F(Aids, HandbrakeLocksTheRearWheels) {
    VehicleController& car = Car();
    BodyOf(car).SetVelocity(Forward(car) * 15.f);
    car.handBrake = 1;
    // Kept short so that the car is still rolling when the wheels are read; at a standstill a free
    // wheel would not turn either.
    Run(.3f);
    EXPECT_TRUE(WheelsOf(car).Read(2).isLocked);
    EXPECT_TRUE(WheelsOf(car).Read(3).isLocked);
    EXPECT_FALSE(WheelsOf(car).Read(0).isLocked);
    EXPECT_TRUE(car.IsSkidding());
}

}  // namespace
}  // namespace forecourt
