#include <fmt/core.h>

#include "../../kits/vehicle/Proving.h"
#include "content/scenes/CarFactory.h"
#include "game/cars/Car.h"
#include "game/cars/CarLoadController.h"
#include "game/cars/CarsData.h"

namespace forecourt {
namespace {

using Level = CarData::CarLevel;

/// What a tier asks of a car's pace: seconds from 0 to 100 km/h.
struct Pace {
    const char* tier;
    float fastest, slowest;
};

/// By the level, or for a car of no level by the tier that its market value falls in. The carrier truck only has to
/// get going.
Pace PaceOf(const CarData& entry) {
    if (CarsData::Get().GetLook(entry.GetName())->style == "carrierTruck") return {"truck", 0, 40};
    Level level = entry.level;
    if (level == Level::None)
        level = entry.marketValue < 7'000    ? Level::VeryLow
                : entry.marketValue < 20'000 ? Level::Low
                : entry.marketValue < 70'000 ? Level::Mid
                                             : Level::High;
    switch (level) {
        case Level::VeryLow: return {"very low", 13, 18};
        case Level::Low: return {"low", 10, 13};
        case Level::Mid: return {"mid", 6, 9};
        case Level::High:
        case Level::None: break;
    }
    return {"high", 3.5f, 5.5f};
}

/// How a car did on one run: flat out from a standstill until it gains no more, then on full brakes to a stop.
struct Measured {
    float zeroTo100 = INFINITY, topSpeed = 0, braking = INFINITY;
};

/// The catalogue's cars, each built whole as the town builds it, owned, and driven on a proving ground long enough
/// for the fastest of them to reach its top speed and stop again.
class CatalogueDrive : public Proving {
protected:
    static constexpr float groundEnd = 8'000;

    CatalogueDrive() {
        for (float z = 4'000; z < groundEnd; z += 50) Block("slab", {0, -.5f, z + 25}, {40, 1, 50});
    }

    /// Loaded from its record as a saved car is, with a full tank and the springs as built, the engine started and
    /// the player at the wheel.
    VehicleController& Own(const CarData& entry) {
        class Car& car = BuildCar(Root(), entry, {0, .2f, 0}, {});
        CarData record = CarData::CreateCopyData(entry);
        record.fuelValue = 100;
        record.frontSuspension = record.rearSuspension = .5f;
        car.GetCarLoadController().Load(record);
        VehicleController& controller = *car.vehicleController;
        Run(CarLoadController::loadDelaySeconds + .3f);
        controller.canControl = true;
        controller.StartEngine();
        EXPECT_TRUE(RunUntil([&] { return controller.engineRunning; }, 5)) << entry.GetName();
        Run(.5f);
        return controller;
    }

    /// As a driver holds it to the middle of the ground: wheelspin can turn a car a little off its line.
    static void KeepStraight(VehicleController& car) {
        const float off = car.GetNode().Position().x, heading = Forward(car).x;
        car.steering = std::clamp(-(off * .05f + heading * 3), -.3f, .3f);
    }

    Measured Drive(VehicleController& car) {
        Measured run;
        const double start = Time::Now();
        double lastGain = start;
        car.gas = 1;
        (void)RunUntil(
            [&] {
                const float speed = car.Speed();
                KeepStraight(car);
                if (speed >= 100 && run.zeroTo100 == INFINITY) run.zeroTo100 = static_cast<float>(Time::Now() - start);
                if (speed > run.topSpeed + .2f) {
                    run.topSpeed = speed;
                    lastGain = Time::Now();
                }
                const float left = groundEnd - car.GetNode().Position().z;
                // A stop from top speed takes a few hundred metres.
                return Time::Now() - lastGain > 4 || left < speed * speed / 250 + 100;
            },
            120);
        car.gas = 0;
        car.InputBrake(1);
        Vec3 from;
        bool below100 = false;
        (void)RunUntil(
            [&] {
                KeepStraight(car);
                if (!below100 && car.Speed() < 100) below100 = true, from = car.GetNode().Position();
                return car.Speed() < .5f;
            },
            30);
        if (below100 && car.Speed() < .5f) run.braking = glm::distance(from, car.GetNode().Position());
        return run;
    }
};

TEST_F(CatalogueDrive, EveryCarReachesItsTopSpeedPacesAsItsTierSaysAndStops) {
    std::string table = fmt::format("\n{:<24}{:>9}{:>7}{:>7}{:>7}{:>8}{:>9}\n", "model", "tier", "kg", "km/h", "top",
                                    "0-100", "brake m");
    for (const CarData* entry : CarsData::Get().cars) {
        SCOPED_TRACE(entry->GetName());
        VehicleController& car = Own(*entry);
        const Measured run = Drive(car);
        const Pace pace = PaceOf(*entry);
        table += fmt::format("{:<24}{:>9}{:>7.0f}{:>7.0f}{:>7.1f}{:>8.2f}{:>9.1f}\n", entry->GetName(), pace.tier,
                             BodyOf(car).Mass(), entry->maxSpeed, run.topSpeed, run.zeroTo100, run.braking);
        EXPECT_NEAR(run.topSpeed, entry->maxSpeed, entry->maxSpeed * .1f);
        EXPECT_GE(run.zeroTo100, pace.fastest);
        EXPECT_LE(run.zeroTo100, pace.slowest);
        EXPECT_LT(run.braking, 60);
        car.GetNode().Destroy();
        Frame();
    }
    std::fputs(table.c_str(), stdout);
    RecordProperty("drives", table);
}

}  // namespace
}  // namespace forecourt
