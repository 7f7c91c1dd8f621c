/*
 * Bodies from Yard are pushed, dropped, carried and walked, and their motion is compared with
 * values worked out by hand. Physics advances in fixed steps of .02 s during Frame and Run,
 * whereas impulses and set velocities can be read back at once. Many tests let a body fall asleep
 * first, to show that the next change wakes it. Bumper records collisions, and Legs drives a
 * walker by setting its velocity on each fixed step.
 */
#include "Yard.h"

namespace forecourt {
namespace {

struct Bumper final : Behaviour {
    void OnCollision(const Collision& collision) override { collisions.push_back(collision); }
    std::vector<Collision> collisions;
};

struct Legs final : Behaviour {
    // Only the horizontal speed is replaced. Keeping the vertical one lets falls and jumps run
    // their course.
    void OnFixedStep() override { body->SetVelocity(pace + axis::up * body->Velocity().y); }
    Ref<RigidBody> body;
    Vec3 pace;
};

class Bodies : public Yard {
protected:
    Legs& Walker(Vec3 feet) {
        Node& node = Root().AddChild("walker", feet);
        // The 1.8 m capsule is lifted by half its height, so the node's position is where the feet
        // are.
        node.Add<Collider>(CapsuleShape{.3f, 1.8f}, Vec3(0, .9f, 0)).SetFriction(0);
        Legs& legs = node.Add<Legs>();
        // Legs uses this reference on every fixed step, so it must be set before the first one
        // runs.
        legs.body = node.Add<RigidBody>().SetRotationFrozen(true);
        return legs;
    }
    // Waits up to six seconds for sleep, then runs half a second more. A body that stays awake
    // fails the expectation, but the test goes on.
    void LetSleep(const RigidBody& body) {
        EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 6));
        Run(.5f);
    }
};

TEST_F(Bodies, TellsWhenItFallsAsleepAndWhenItWakes) {
    Ground();
    RigidBody& crate = Crate({0, .5f, 0});
    std::vector<bool> told;
    const Subscription hearing = crate.sleepChanged.Subscribe([&](bool asleep) { told.push_back(asleep); });
    LetSleep(crate);
    EXPECT_EQ(told, std::vector<bool>{true});

    // Knocked by another, it wakes without being told to.
    RigidBody& other = Crate({-3, .5f, 0});
    other.SetVelocity({6, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !crate.IsSleeping(); }, 3));
    LetSleep(crate);
    // The list so far is asleep, knocked awake, asleep. WakeUp adds false and SetKinematic adds
    // the last true.
    crate.WakeUp();
    crate.SetKinematic(true);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false, true})) << "a kinematic body counts as asleep";
}

TEST_F(Bodies, ForcesActForOneStepAndImpulsesAtOnce) {
    RigidBody& crate = Crate({}).SetGravity(false).SetCentreOfMass({0, -.3f, 0});
    crate.AddImpulse({20, 0, 0});
    // 20 / 2 gives the crate's mass as 10, and no step has run yet.
    EXPECT_TRUE(IsNear(crate.Velocity(), {2, 0, 0}));
    crate.AddForce({500, 0, 0});
    Run(1);
    // The force lasts a single step: 500 / 10 * .02 = 1 m/s more, although a whole second passes.
    EXPECT_TRUE(IsNear(crate.Velocity(), {3, 0, 0}));
    crate.SetDrag(1, 0);
    Run(1);
    // A drag of 1 over one second divides the speed by e: 3 / 2.718 is about 1.1.
    EXPECT_NEAR(crate.Velocity().x, 3 / std::numbers::e, .05f);
    crate.AddImpulseAt({0, 0, 1}, crate.SimulatedPose().position);
    EXPECT_TRUE(IsNear(Direction(crate.AngularVelocity()), axis::right)) << "pushed above its centre, it noses down";
}

TEST_F(Bodies, RestsOnWhateverPartsItHasAndFallsWhenTheGroundGoes) {
    Root().AddChild("ground").Add<Collider>(MeshShape{{{-9, 0, -9}, {9, 0, -9}, {0, 0, 9}}, {0, 1, 2}});
    RigidBody& crate = Crate({0, 3, 0});
    Node& foot = crate.GetNode().AddChild("foot", {0, -1, 0});
    foot.Add<Collider>(BoxShape{});
    LetSleep(crate);
    // The unit box of the foot hangs 1 m down, so its underside is 1.5 m below the crate's centre.
    // Raising it to -.5 makes that 1, and without it the crate's own half height of .5 remains.
    EXPECT_NEAR(PositionOf(crate).y, 1.5f, .02f);
    foot.SetLocalPosition({0, -.5f, 0});
    LetSleep(crate);
    EXPECT_NEAR(PositionOf(crate).y, 1, .02f);
    foot.Destroy();
    LetSleep(crate);
    EXPECT_NEAR(PositionOf(crate).y, .5f, .02f);
    // The crate is asleep, so losing its ground must wake it or it would hang in the air.
    Root().Find("ground")->SetActive(false);
    Run(1);
    EXPECT_LT(PositionOf(crate).y, -3);
}

TEST_F(Bodies, ACollisionIsToldOnceToBothSidesAndWakesTheSleeper) {
    RigidBody &hit = Crate({}).SetGravity(false), &hitter = Crate({0, 0, -3}).SetGravity(false);
    const Bumper &ofHit = hit.GetNode().Add<Bumper>(), &ofHitter = hitter.GetNode().Add<Bumper>();
    LetSleep(hit);
    hitter.SetVelocity({0, 0, 4});
    Run(1);
    ASSERT_EQ(ofHit.collisions.size(), 1u);
    ASSERT_EQ(ofHitter.collisions.size(), 1u);
    // In the report to the body that was hit, the velocity is the other's relative to its own, and
    // the normal points from the other towards it.
    const Collision& collision = ofHit.collisions[0];
    EXPECT_EQ(&collision.other.GetNode(), &hitter.GetNode());
    EXPECT_TRUE(IsNear(collision.relativeVelocity, {0, 0, 4}));
    EXPECT_TRUE(IsNear(collision.normal, axis::forward));
    EXPECT_TRUE(IsNear(collision.point, {0, 0, -.5f}, .15f));
    // Equal masses share the 4 m/s and move on at 2, so the impulse is 10 * 2 = 20, with the sign
    // reversed for the hitter.
    EXPECT_TRUE(IsNear(collision.impulse, {0, 0, 20}, 1));
    EXPECT_TRUE(IsNear(ofHitter.collisions[0].impulse, {0, 0, -20}, 1));
    EXPECT_NEAR(hit.Velocity().z, 2, .1f);
}

TEST_F(Bodies, NothingPassesAThinWallAt300KilometresAnHour) {
    Block("wall", {}, {30, 30, .1f});
    for (Vec3 size : {Vec3(1.8f, 1.2f, 4.4f), Vec3(.3f)})
        for (int run = 0; run < 10; ++run) {
            // At 83.3 m/s a body covers 1.67 m in a step, far more than the wall's .1 m. Ten
            // starts .17 m apart spread over that length, so the wall is met at different points
            // of the step.
            RigidBody& body = Crate({0, 0, -10 - run * .17f}, size, 1300).SetGravity(false);
            body.GetNode().SetRotation(Yaw(run * 5));
            body.SetVelocity({0, 0, 300 / 3.6f});
            Run(.4f);
            EXPECT_LT(PositionOf(body).z, 0) << size.z << " m long, run " << run;
            body.GetNode().Destroy();
        }
}

TEST_F(Bodies, MovingSceneryWakesAndCarriesWhatRestsOnIt) {
    Node& lift = Block("lift", {0, -.5f, 0}, {4, 1, 4}).GetNode();
    RigidBody& crate = Crate({0, .5f, 0});
    for (Vec3 travel : {Vec3(0, 2, 0), Vec3(0, -2, 0), Vec3(.5f, 0, 0)}) {
        // Falling asleep before each journey makes the lift's movement do the waking, upwards,
        // downwards and sideways.
        LetSleep(crate);
        for (int frame = 0; frame < 120; ++frame) {
            lift.SetPosition(lift.Position() + travel / 120.f);
            Frame();
        }
        Run(.5f);
        EXPECT_TRUE(IsNear(PositionOf(crate), lift.Position() + axis::up, .1f));
    }
}

TEST_F(Bodies, MovingAnAncestorTeleportsAndReParentingDoesNot) {
    Node& town = Root().AddChild("town", {-133, -1, 443}, 20);
    RigidBody& crate = Crate({}).SetGravity(false);
    crate.SetVelocity({1, 0, 0});
    Run(.5f);
    const Vec3 before = crate.SimulatedPose().position;
    crate.GetNode().SetParent(town);
    EXPECT_EQ(crate.SimulatedPose().position, before);
    // Raising the town by 10 m lifts the crate with it, while its velocity carries on: 1 m/s for
    // twice half a second gives x = 1.
    town.SetPosition({-133, 9, 443});
    Run(.5f);
    EXPECT_TRUE(IsNear(PositionOf(crate), {1, 10, 0}, .05f));
}

TEST_F(Bodies, KinematicCargoRidesWithoutPushingItsCarrierAndDropsWhenFreed) {
    Ground().SetFriction(0);
    // The truck's top is at 1 m and the car's underside at .9, so they overlap by .1. If the cargo
    // pushed its carrier, the truck would be disturbed.
    RigidBody &truck = Crate({0, .5f, 0}, {2, 1, 6}), &car = Crate({0, 1.4f, 0});
    car.SetKinematic(true).GetNode().SetParent(truck.GetNode());
    truck.SetVelocity({0, 0, 5});
    Run(1);
    EXPECT_TRUE(IsNear(PositionOf(car), {0, 1.4f, 4.9f}, .15f));
    truck.SetVelocity({});
    LetSleep(truck);
    car.GetNode().Detach();
    car.SetKinematic(false);
    LetSleep(car);
    // Once freed, the car is pushed out of the overlap and rests at 1 + .5.
    EXPECT_NEAR(PositionOf(car).y, 1.5f, .02f);
}

TEST_F(Bodies, AWalkerGlidesOverSeamsWhileItsNodeIsTurnedEveryFrame) {
    for (int slab = 0; slab < 8; ++slab) Block("slab", {-130, -.5f, 440 + slab * 2.03f}, {50, 1, 2.03f});
    Legs& legs = Walker({-130, 0, 440});
    legs.pace = {0, 0, 5};
    Run(.2f);
    for (int frame = 0; frame < 150; ++frame) {
        const Vec3 before = PositionOf(legs);
        // The body's rotation is frozen, yet its node may be turned. If that, or a seam between
        // slabs, disturbed the motion, this frame's advance would differ from the pace.
        legs.GetNode().SetLocalRotation(Yaw(frame));
        Frame();
        ASSERT_TRUE(IsNear(PositionOf(legs) - before, legs.pace * frameSeconds, .001f)) << "frame " << frame;
        ASSERT_NEAR(legs.GetNode().EulerAngles().y, frame, .01f);
    }
}

TEST_F(Bodies, AWalkerMountsKerbsWithoutHoppingAndStopsAtWalls) {
    Ground();
    Block("pavement", {0, .06f, 6}, {20, .12f, 10});
    Block("wall", {0, 1, 4.1f}, {20, 2, .2f});
    for (float speed : {1.f, 5.f, 9.f}) {
        // Each walker has its own x, so the earlier ones, which stay in the scene, are never in
        // the way.
        Legs& legs = Walker({speed, 0, 0});
        legs.pace = {0, 0, speed};
        float highest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            Frame();
            highest = std::max(highest, PositionOf(legs).y);
        }
        // The wall's face is at z = 4, and the capsule's radius of .3 stops the walker at 3.7, on
        // the .12 m pavement.
        EXPECT_TRUE(IsNear(PositionOf(legs), {speed, .12f, 3.7f})) << speed;
        EXPECT_LT(highest, .17f) << speed;
    }
}

TEST_F(Bodies, AWalkerStandsStillOnARampAndCanJumpOffIt) {
    Ground().GetNode().SetEulerAngles({25, 0, 0});
    Legs& legs = Walker({0, .2f, 0});
    Run(1);
    const Vec3 stand = PositionOf(legs);
    Run(3);
    EXPECT_TRUE(IsNear(PositionOf(legs), stand, .005f));
    // One step of 200 gives a mass of 1 a speed of 4 m/s. After .4 s the rise is 4 * .4 - 9.81 *
    // .16 / 2, about .8 m.
    legs.body->AddForce({0, 200, 0});
    Run(.4f);
    EXPECT_NEAR(PositionOf(legs).y - stand.y, .8f, .06f);
}

}  // namespace
}  // namespace forecourt
