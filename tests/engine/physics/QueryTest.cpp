/*
 * Rays, swept spheres and overlaps are tried on colliders placed by Yard, with the expected hits
 * worked out from size, offset and scale. Queries see the scene as it stands at the call, with no
 * frame needed between moving a node and asking.
 */
#include <gmock/gmock.h>

#include "Yard.h"

namespace forecourt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsQuery = Yard;

constexpr float endless = std::numeric_limits<float>::infinity();

TEST_F(PhysicsQuery, EveryShapeIsFoundWhereItsOffsetAndScalePutIt) {
    const Shape shapes[] = {BoxShape{{1, 1, 1}},
                            SphereShape{.5f},
                            CapsuleShape{.3f, 1},
                            CylinderShape{.5f, 1},
                            HullShape{{{-1, .5f, -1}, {1, .5f, -1}, {0, .5f, 1}, {0, -.5f, 0}}},
                            MeshShape{{{-1, .5f, -1}, {1, .5f, -1}, {0, .5f, 1}}, {0, 1, 2}}};
    // Each shape reaches .5 above its own centre. With an offset of 1 and a scale of 2 its top is
    // at (1 + .5) * 2 = 3, and the ray starts 5 above that.
    const Vec3 top{-130, 3, 440}, above = top + axis::up * 5.f;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.index());
        Node& node = Root().AddChild("thing", {-130, 0, 440}, 30).SetLocalScale(Vec3(2));
        Collider& collider = node.Add<Collider>(shape, axis::up);
        EXPECT_NEAR(collider.WorldBounds().max.y, top.y, 1e-3f);

        const auto hit = Physics::Raycast(above, axis::down, endless);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &collider);
        EXPECT_TRUE(IsNear(hit->point, top));
        EXPECT_TRUE(IsNear(hit->normal, axis::up, .1f));
        EXPECT_FALSE(Physics::Raycast(above, axis::down, 4.9f));
        EXPECT_FALSE(Physics::Raycast(top + axis::down * .1f, axis::down, 10)) << "from inside";
        // A sphere of radius 1 touches after 5 - 1 = 4. The two overlaps below close in on the
        // same 5 m from both sides.
        EXPECT_NEAR(Physics::SphereCast(above, 1, axis::down, 10).value().distance, 4, .03f);
        EXPECT_THAT(Physics::Overlap(SphereShape{5.05f}, {above}), ElementsAre(&collider));
        EXPECT_THAT(Physics::Overlap(SphereShape{4.95f}, {above}), IsEmpty());
        node.Destroy();
    }
}

TEST_F(PhysicsQuery, FiltersChooseWhatARaySees) {
    Collider& far = Block("far", {0, 0, 9}, Vec3(1));
    Collider& near = Block("near", {0, 0, 6}, Vec3(1));
    // The ray meets the trigger first, then near, then far, so each filter must skip the ones
    // before its answer.
    Collider& trigger = Block("trigger", {0, 0, 3}, Vec3(1)).SetTrigger(true);
    far.GetNode().SetLayer(31);
    const auto seen = [](const QueryFilter& filter) {
        return Physics::Linecast({}, {0, 0, 20}, filter).value().collider;
    };
    EXPECT_EQ(seen({}), &near);
    EXPECT_EQ(seen({.triggers = Triggers::Include}), &trigger);
    EXPECT_EQ(seen({.layers = MaskOf(31)}), &far);
    EXPECT_EQ(seen({.except = &near.GetNode()}), &far);

    const auto all = Physics::RaycastAll({}, axis::forward, 20);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &near);
}

TEST_F(PhysicsQuery, ARayFindsTheVeryPartOfABodyMovedThisFrame) {
    Node& car = Crate({}).GetNode();
    Collider& door = car.AddChild("door", {2, 0, 0}).Add<Collider>(BoxShape{});
    Frame();
    // A yaw of 90 swings the door from +x to -z, so it now stands at (10, 0, -2). No frame
    // follows, so the ray must use the new pose.
    car.SetPose({{10, 0, 0}, Yaw(90)});
    EXPECT_EQ(Physics::Raycast({10, 5, -2}, axis::down, 10).value().collider, &door);
    // A collider on a child node belongs to the body of its ancestor.
    EXPECT_EQ(door.GetBody(), car.Get<RigidBody>());
    door.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({10, 5, -2}, axis::down, 10));
}

}  // namespace
}  // namespace forecourt
