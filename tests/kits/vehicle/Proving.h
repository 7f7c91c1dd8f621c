#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheels.h"
#include "engine/scene/Time.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Rig.h"

namespace forecourt {

/// What a car is made of, as the catalogue gives it, and what its tier asks of it.
struct CarMake {
    const char* name;
    float mass, maxSpeed, torque, torqueRPM, lowRPM, maxRPM;
    int gears;
    WheelDrive drive;
    float brakeTorque;
    /// Seconds from 0 to 100 km/h that its tier allows.
    float fastest, slowest;
};

inline constexpr CarMake plainCar{"mid", 1450, 230, 290, 4500, 900, 7000, 6, WheelDrive::RWD, 2000, 6, 9};

/// A flat proving ground 40 m wide and 4 km long, made of 50 m slabs, with a run of the test clock.
class Proving : public testing::Test, public Rig {
protected:
    using Rig::Run;

    Proving() {
        for (float z = -100; z < 4000; z += 50) Block("slab", {0, -.5f, z + 25}, {40, 1, 50});
    }

    Collider& Block(std::string name, Vec3 centre, Vec3 size, Vec3 euler = {}) {
        Node& node = Root().AddChild(std::move(name), centre);
        node.SetLocalEuler(euler);
        return node.Add<Collider>(BoxShape{size});
    }

    /// A car with a box for a body, its floor 0.25 m up, and hubs drawn 1.35 m ahead and behind and 0.8 m aside. The
    /// engine runs and the player drives.
    VehicleController& Car(const CarMake& make = plainCar, Vec3 at = {},
                           const std::function<void(VehicleController&)>& beforeInit = {}) {
        Node& node = Root().AddChild(make.name, at);
        node.Add<Collider>(BoxShape{{1.8f, .9f, 4.2f}}, Vec3(0, .7f, 0));
        node.Add<RigidBody>(make.mass);
        VehicleController& car = node.Add<VehicleController>();
        for (const Vec3& hub :
             {Vec3(-.8f, .33f, 1.35f), Vec3(.8f, .33f, 1.35f), Vec3(-.8f, .33f, -1.35f), Vec3(.8f, .33f, -1.35f)})
            car.wheelNodes.push_back(node.AddChild("wheel", hub));
        car.maxSpeed = make.maxSpeed;
        car.maxEngineTorque = make.torque;
        car.maxEngineTorqueRPM = make.torqueRPM;
        car.lowRPM = make.lowRPM;
        car.maxRPM = make.maxRPM;
        car.gearShiftUp = make.maxRPM * .9f;
        car.gearShiftDown = make.maxRPM * .45f;
        car.gearCount = make.gears;
        car.wheelType = make.drive;
        car.brakeTorque = make.brakeTorque;
        if (beforeInit) beforeInit(car);
        car.Init();
        car.canControl = car.engineRunning = true;
        Run(.5f);
        return car;
    }

    static RigidBody& BodyOf(const VehicleController& car) { return *car.GetNode().Get<RigidBody>(); }
    static Wheels& WheelsOf(const VehicleController& car) { return *car.GetNode().Get<Wheels>(); }
    static Vec3 Forward(const VehicleController& car) { return car.GetNode().Rotation() * axis::forward; }

    /// Seconds of game time until `done`, or infinity.
    float TimeTo(const std::function<bool()>& done, float atMost = 60) {
        const double start = Time::Now();
        return RunUntil(done, atMost) ? static_cast<float>(Time::Now() - start) : INFINITY;
    }
    float ZeroTo100(VehicleController& car) {
        car.gas = 1;
        return TimeTo([&] { return car.Speed() >= 100; });
    }
    float TopSpeed(VehicleController& car, float seconds = 80) {
        car.gas = 1;
        float top = 0;
        // Until the ground runs out.
        (void)RunUntil(
            [&] {
                top = std::max(top, car.Speed());
                return car.GetNode().Position().z > 3900;
            },
            seconds);
        return top;
    }
    /// Metres from 100 km/h to a stop, on full brakes.
    float BrakingDistance(VehicleController& car) {
        car.gas = 1;
        EXPECT_TRUE(RunUntil([&] { return car.Speed() >= 100; }));
        car.gas = 0;
        car.InputBrake(1);
        const Vec3 from = car.GetNode().Position();
        EXPECT_TRUE(RunUntil([&] { return car.Speed() < .5f; }, 20));
        return glm::distance(from, car.GetNode().Position());
    }
};

}  // namespace forecourt
