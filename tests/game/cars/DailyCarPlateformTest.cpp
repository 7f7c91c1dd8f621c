#include <gtest/gtest.h>

#include "TestCar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/DailyCarPlateform.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A platform of its own kind in an empty world, and a set-up car whose volume tells it apart from other solids.
struct Platform {
    Rig rig;
    Node* node = &rig.Root().AddChild("platform");
    DailyCarPlateform& show = node->Add<DailyCarPlateform>();
    TestCar car{rig, {0, 0, 30}};

    Platform() {
        show.rotateSpeed = 15;
        node->Add<RigidBody>();
        node->Add<Collider>(CylinderShape{2.5f, 1.5f}, Vec3(0, .75f, 0)).SetTrigger(true);
        car.car->CarStateSetup();
        car.node->At("trigger").Add<Collider>(BoxShape{{1.8f, 1.2f, 4.2f}}, Vec3(0, .6f, 0)).SetTrigger(true);
    }
};

TEST(DailyCarPlateform, TurnsTheCarStandingOnItAtItsSpeedAndStopsWhenItHasGone) {
    Platform platform;
    platform.rig.Run(1);
    EXPECT_FALSE(platform.show.isRotate);
    EXPECT_TRUE(platform.node->Get<RigidBody>()->IsKinematic());
    EXPECT_EQ(platform.show.m_EulerAngleVelocity, Vec3(0, 15, 0));
    EXPECT_NEAR(platform.node->EulerAngles().y, 0, .01f);

    // Put on it as the reward cars are, held still and carried as its child.
    platform.car.body->SetKinematic(true);
    platform.car.node->SetParent(*platform.node);
    platform.car.node->SetLocalPosition({});
    platform.rig.Run(.5f);
    ASSERT_TRUE(platform.show.isRotate);
    const float platformBefore = platform.node->EulerAngles().y, carBefore = platform.car.node->EulerAngles().y;
    platform.rig.Run(2);
    EXPECT_NEAR(platform.node->EulerAngles().y - platformBefore, 30, 1);
    EXPECT_NEAR(platform.car.node->EulerAngles().y - carBefore, 30, 1);

    platform.car.node->SetParent(platform.rig.Root());
    platform.car.node->SetPosition({0, 0, 30});
    platform.rig.Run(.5f);
    EXPECT_FALSE(platform.show.isRotate);
    const float stopped = platform.node->EulerAngles().y;
    platform.rig.Run(1);
    EXPECT_NEAR(platform.node->EulerAngles().y, stopped, .01f);
}

TEST(DailyCarPlateform, ASolidThatIsNoCarDoesNotTurnIt) {
    Platform platform;
    Node& crate = platform.rig.Root().AddChild("crate");
    crate.Add<RigidBody>().SetGravity(false);
    crate.Add<Collider>(BoxShape{{1, 1, 1}}, Vec3(0, .5f, 0));
    // A car that was never set up carries a volume that belongs to no car yet.
    TestCar bare(platform.rig, {0, 0, 60});
    bare.node->At("trigger").Add<Collider>(BoxShape{{1.8f, 1.2f, 4.2f}}).SetTrigger(true);
    bare.node->SetPosition({0, 0, 0});
    platform.rig.Run(1);
    EXPECT_FALSE(platform.show.isRotate);
}

}  // namespace
}  // namespace forecourt
