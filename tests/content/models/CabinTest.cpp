/*
 * Checks what a car cabin costs to draw, that it stays inside the body, that a driver fits and
 * reaches the controls, and that dials and wheel turn the right way. AddCabin and AddDriver hand
 * out the nodes, and the tests read positions back from them. Joints of the driver are read after
 * SeenFrame, because a new wheel angle or hand target shows in them once the figures are posed.
 */
#include <gtest/gtest.h>

#include "content/models/cars/Cabin.h"
#include "content/models/cars/CarModel.h"
#include "content/models/cars/Driver.h"
#include "content/models/people/Skeleton.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace carStyle;
constexpr CarShape styles[] = {hatchback, saloon, estate, suv, pickup, van, coupe, superCar, limousine};

void SeenFrame(Rig& rig) {
    rig.Frame();
    PerRun<AnimationPlayer>().PoseFigures({});
}

// Counts what is drawn for a viewer at `distance`: inactive renderers and those past their
// viewDistance add nothing, and MeshAt picks the mesh for that distance.
int TrianglesAt(const Node& node, float distance) {
    int count = 0;
    for (const MeshRenderer* shown : node.GetAllInChildren<MeshRenderer>())
        if (shown->GetNode().IsActive() && distance <= shown->viewDistance)
            count += shown->MeshAt(distance)->TriangleCount();
    return count;
}

TEST(Cabin, FitsInsideEveryBodyCheaplyAndSharesItsMeshes) {
    Rig rig;
    for (const CarShape& shape : styles) {
        SCOPED_TRACE(shape.length);
        Node& car = rig.Root().AddChild("car");
        AddCarModel(car, shape, {}, "AB 1234");
        // The body is measured before AddCabin, which builds under the same car; measured later,
        // the cabin would widen the limits it is checked against.
        const Bounds body = ShownBounds(car);
        const Cabin cabin = AddCabin(car, shape);
        // Parked cars are only ever seen from outside.
        EXPECT_LE(TrianglesAt(*cabin.node, 1), 1'000);
        EXPECT_LE(TrianglesAt(*cabin.node, 6), 350);
        EXPECT_EQ(TrianglesAt(*cabin.node, 20), 0);
        // Switched on after the counting, so the triangle limits hold for the cabin as AddCabin
        // leaves it, and the bounds take in both parts.
        cabin.dashboard->SetActive(true);
        cabin.mirrors->SetActive(true);
        const Bounds inside = ShownBounds(*cabin.node);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(inside.min[axis], body.min[axis]) << axis;
            EXPECT_LE(inside.max[axis], body.max[axis]) << axis;
        }
        EXPECT_LT(inside.max.y, shape.height - .02f);
        EXPECT_GT(inside.min.y, shape.clearance);

        Node& twin = rig.Root().AddChild("twin");
        const Cabin other = AddCabin(twin, shape);
        EXPECT_EQ(other.node->Get<MeshRenderer>()->GetMesh(), cabin.node->Get<MeshRenderer>()->GetMesh());
    }
}

TEST(Cabin, EveryDriverKeepsItsHeadBelowTheRoofAndReachesEveryPose) {
    for (const CarShape& shape : styles) {
        SCOPED_TRACE(shape.length);
        Rig rig;
        Node& car = rig.Root().AddChild("car", {3, 0, 1}, 40);
        const Cabin cabin = AddCabin(car, shape);
        const Driver driver = AddDriver(cabin, 0);
        cabin.Steer(30);
        SeenFrame(rig);
        const Node& head = *driver.person.head;
        constexpr float crown = 1.76f, roofAndLining = .06f;
        // The crown is given from the feet and the head node sits at neck height, so the
        // difference is the crown in head space. In a body 1.5 high it has to stay below 1.44.
        EXPECT_LT(car.ToLocal(head.ToWorld({0, crown - skeleton::neckHeight, 0})).y, shape.height - roofAndLining);
        EXPECT_LT(glm::distance(driver.person.leftHand->Position(), cabin.wheelLeft->Position()), .01f);
        EXPECT_LT(glm::distance(driver.person.rightHand->Position(), cabin.wheelRight->Position()), .01f);
        // Down the road, and low enough that the dials are in view of the hood camera's 60 degrees.
        const Node& eyes = *cabin.hoodCamera;
        EXPECT_GT(glm::dot(Flat(eyes.Forward()), car.Forward()), .97f);
        EXPECT_LT(eyes.Forward().y, 0);
        const Vec3 dial = cabin.speed.needle->Position();
        // The 22 degrees lie inside the 30 that such a view reaches to either side of its middle.
        EXPECT_GT(glm::dot(eyes.Forward(), Direction(dial - eyes.Position())), std::cos(glm::radians(22.f)));

        // Stops the right hand from keeping to the wheel, so the poses set below decide where it
        // goes.
        driver.hands->rightFollows = false;
        for (const Ref<Node>& pose : {cabin.horn, cabin.hornApproach, cabin.gear, cabin.rightHandBack}) {
            driver.rightHand->SetLocalPose({pose->LocalPosition(), pose->LocalRotation()});
            SeenFrame(rig);
            EXPECT_LT(glm::distance(driver.person.rightHand->Position(), pose->Position()), .01f) << pose->name;
        }
    }
}

TEST(Cabin, NeedlesAndTheWheelTurnClockwiseByTheirShare) {
    Rig rig;
    const Cabin cabin = AddCabin(rig.Root(), saloon);
    const auto tip = [](const Dial& dial) {
        return Direction(dial.needle->ToWorld(axis::up) - dial.needle->Position());
    };
    for (const Dial* dial : {&cabin.speed, &cabin.revs, &cabin.fuel}) {
        dial->Show(0);
        const Vec3 empty = tip(*dial);
        dial->ShowValue(dial->fullScale / 2);
        const Vec3 half = tip(*dial);
        // More than full must stop at full: with a sweep of 240, 1.5 would otherwise turn by 360
        // and stand at empty again.
        dial->Show(1.5f);
        const Vec3 full = tip(*dial);
        // The driver sits at -z, and sees +x to the right.
        EXPECT_LT(empty.x, -.5f);
        EXPECT_GT(glm::dot(half, dial->needle->Parent()->Up()), .999f);
        EXPECT_GT(full.x, .5f);
        // acos gives at most 180 degrees, so a sweep of 240 is measured as the 120 left of the
        // circle.
        EXPECT_NEAR(glm::degrees(std::acos(glm::dot(empty, full))), std::min(dial->sweep, 360 - dial->sweep), .5f);
    }
    EXPECT_NEAR(cabin.speed.DegreesPerUnit(), 1, .001f);

    const float left = cabin.wheelLeft->Position().y, right = cabin.wheelRight->Position().y;
    cabin.Steer(90);
    EXPECT_GT(cabin.wheelLeft->Position().y, left + .05f);
    EXPECT_LT(cabin.wheelRight->Position().y, right - .05f);
    EXPECT_FALSE(cabin.interiorLight->IsEnabled());
}

}  // namespace
}  // namespace forecourt
