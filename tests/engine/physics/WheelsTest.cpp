/*
 * Sets a box car on four sprung wheels and checks how it settles, drives, brakes, slips, hits a
 * wall, climbs a kerb and rides a lift. Car builds the body and adds the front pair of wheels
 * first, and Drive relies on that order to power the rear and steer the front. The driving tests
 * let the springs settle before they apply a force or a velocity, so that the drop onto the wheels
 * does not disturb what they measure. Wheel state is read back by the same indices after the world
 * has run on.
 */
#include "Yard.h"
#include "engine/physics/Wheels.h"
#include "engine/scene/Tween.h"

namespace forecourt {
namespace {

constexpr float carMass = 1300, restLength = .3f, radius = .33f;

class Cart : public Yard {
protected:
    /// A 1,300 kg box on four wheels, its hubs 0.33 m above its node when the springs are at rest.
    Wheels& Car(Vec3 at = {}) {
        Node& node = Root().AddChild("car", at);
        // The box reaches from 0.45 m to 1.05 m above the node, so it clears the ground while the
        // springs carry the car.
        node.Add<Collider>(BoxShape{{1.8f, .6f, 4.2f}}, Vec3(0, .75f, 0));
        node.Add<RigidBody>(carMass).SetCentreOfMass({0, .5f, 0});
        Wheels& wheels = node.Add<Wheels>();
        // The order fixes the indices: 0 and 1 are the front wheels at z = 1.3, 2 and 3 the rear
        // ones. Drive and the tests depend on it.
        for (const float z : {1.3f, -1.3f})
            for (const float x : {-.8f, .8f})
                wheels.Add({.connection = {x, radius + restLength, z}, .radius = radius, .restLength = restLength});
        return wheels;
    }
    static RigidBody& BodyOf(Wheels& wheels) { return *wheels.GetNode().Get<RigidBody>(); }
    // The force is per driven wheel, so 2,000 pushes the car with 4,000 N in all. Each call
    // overwrites all three inputs of each wheel, so an argument left out goes back to 0.
    static void Drive(Wheels& wheels, float force, float brake = 0, float steering = 0) {
        for (int i = 0; i < wheels.Count(); ++i) {
            wheels[i].engineForce = i >= 2 ? force : 0;
            wheels[i].brake = brake;
            wheels[i].steering = i < 2 ? steering : 0;
        }
    }
};

TEST_F(Cart, StandsOnItsSpringsAndSleeps) {
    Ground();
    // The trigger encloses the whole car. Wheels that took it for ground would fail the hub and
    // load checks below.
    Block("zone", {}, Vec3(6)).SetTrigger(true);
    Wheels& wheels = Car({0, .2f, 0});
    EXPECT_TRUE(RunUntil([&] { return BodyOf(wheels).IsSleeping(); }, 8));
    // Each spring carries a quarter of the weight: g / (4 x 40) = 6 cm of sag.
    EXPECT_NEAR(PositionOf(wheels).y, -.061f, .01f);
    for (int i = 0; i < wheels.Count(); ++i) {
        EXPECT_TRUE(wheels.Read(i).contact);
        EXPECT_NEAR(wheels.Read(i).load, carMass * 9.81f / 4, 150);
        EXPECT_NEAR(wheels.WorldPose(i).position.y, radius, .01f)
            << "the hub sits a radius above the ground, not the trigger";
    }
}

TEST_F(Cart, DrivesBrakesAndSteers) {
    Ground();
    Wheels& wheels = Car();
    RigidBody& body = BodyOf(wheels);
    Run(1);
    Drive(wheels, 2000);
    Run(3);
    // 4,000 N on 1,300 kg for 3 s.
    EXPECT_NEAR(body.Velocity().z, 9.2f, .6f);
    EXPECT_NEAR(wheels.Read(0).spinRate, body.Velocity().z / radius, .5f) << "wheels roll with the ground";
    EXPECT_GT(wheels.Read(0).spinAngle, 0);
    Drive(wheels, 0, 0, 20);
    Run(1);
    EXPECT_GT(body.AngularVelocity().y, .3f) << "steered right, it turns right";
    EXPECT_GT(body.Velocity().x, .5f);
    Drive(wheels, 0, 3000);
    EXPECT_TRUE(RunUntil([&] { return glm::length(body.Velocity()) < .05f; }, 4));
}

TEST_F(Cart, LocksAndSpinsBeyondItsGrip) {
    Ground();
    Wheels& wheels = Car();
    RigidBody& body = BodyOf(wheels);
    Run(1);
    // A rear wheel carries about 3,200 N, so 20,000 N is far beyond what its tyre can pass on. The
    // front wheels get no engine force and keep rolling, which gives the comparison.
    Drive(wheels, 20000);
    Run(.5f);
    EXPECT_TRUE(wheels.Read(2).isSpinning);
    EXPECT_FALSE(wheels.Read(0).isSpinning);
    EXPECT_GT(wheels.Read(2).spinRate, wheels.Read(0).spinRate);
    // The car needs speed of its own here, since a locked wheel slips only while the ground still
    // moves beneath it.
    body.SetVelocity({0, 0, 20});
    Drive(wheels, 0, 50000);
    Run(.2f);
    EXPECT_TRUE(wheels.Read(0).isLocked);
    EXPECT_EQ(wheels.Read(0).spinRate, 0);
    EXPECT_GT(wheels.Read(0).slip, .2f);
}

TEST_F(Cart, SwitchedOffItLiesOnItsBody) {
    Ground();
    Wheels& wheels = Car();
    Run(1);
    // Without springs the body drops until the underside of its box, 0.45 m above the node, meets
    // the ground.
    wheels.SetEnabled(false);
    Run(2);
    EXPECT_NEAR(PositionOf(wheels).y, -.45f, .03f) << "its box rests on the ground";
}

TEST_F(Cart, NeverPassesThroughAWallAtSpeed) {
    Ground();
    Block("wall", {0, 1, 30}, {20, 2, .3f});
    // At 85 m/s the 0.3 m wall is crossed in 3.5 ms, less than a 60 Hz step. Starting 1 m further
    // back in each run varies where the steps fall relative to the wall.
    for (int run = 0; run < 5; ++run) {
        Wheels& wheels = Car({0, 0, static_cast<float>(-run)});
        Run(.5f);
        BodyOf(wheels).SetVelocity({0, 0, 85});
        Run(1.5f);
        EXPECT_LT(PositionOf(wheels).z, 30) << "run " << run;
        // The car has to be gone before the next one is put almost in the same place.
        wheels.GetNode().Destroy();
        Run(.1f);
    }
}

TEST_F(Cart, ClimbsAKerbAndRollsOverAStep) {
    Ground();
    Block("kerb", {0, .075f, 8}, {6, .15f, 4});
    Wheels& wheels = Car();
    RigidBody& body = BodyOf(wheels);
    Run(1);
    Drive(wheels, 2500);
    // The kerb spans z = 6 to 10, so with the node just past 8 the wheels stand at about 6.7 and
    // 9.3, all on top of it.
    EXPECT_TRUE(RunUntil([&] { return PositionOf(wheels).z > 8; }, 8));
    EXPECT_NEAR(PositionOf(wheels).y, .15f - .061f, .06f) << "all four are up";
    EXPECT_LT(std::abs(body.AngularVelocity().x), 1);
}

TEST_F(Cart, RidesALiftUpAndDownAsleepOrAwakeAndRestsOnItAgain) {
    Ground();
    Node& lift = Root().AddChild("lift", {0, -.25f, 0});
    lift.Add<Collider>(BoxShape{{3, .5f, 6}});
    lift.Add<RigidBody>().SetKinematic(true);
    Wheels& wheels = Car({0, .2f, 0});
    RigidBody& body = BodyOf(wheels);
    // Measured relative to the lift, so the ride itself cancels out and what is left is sag, lag
    // or creep.
    const auto onTheLift = [&] { return PositionOf(wheels) - lift.Position(); };
    EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 8));
    const Vec3 resting = onTheLift();

    constexpr float storey = 3.7f, seconds = 4;
    for (const float rise : {storey, -storey, storey}) {
        // The eased ride peaks at about 1.1 m/s², which changes the sag by some 7 mm, well inside
        // the 4 cm allowed below.
        tween::LocalMoveY(lift, lift.LocalPosition().y + rise, seconds).With(Ease::InOutSine);
        float furthest = 0;
        // The extra half second also catches a bounce after the lift has stopped.
        for (int frame = 0; frame < (seconds + .5f) / frameSeconds; ++frame) {
            Frame();
            furthest = std::max(furthest, glm::distance(onTheLift(), resting));
        }
        EXPECT_LT(furthest, .04f) << "it rides " << rise << " m on its springs, neither left behind nor thrown";
        // The car must be asleep again before the next ride, so that each one starts by moving a
        // sleeping body.
        EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 4));
        EXPECT_TRUE(IsNear(onTheLift(), resting, .005f)) << "it has not crept on the lift";
    }
}

}  // namespace
}  // namespace forecourt
