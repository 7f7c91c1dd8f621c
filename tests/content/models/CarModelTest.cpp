#include <gtest/gtest.h>

#include "content/models/cars/CarModel.h"
#include "engine/render/MeshRenderer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

int TrianglesAt(const Node& car, float distance) {
    int count = 0;
    for (const MeshRenderer* shown : car.GetAllInChildren<MeshRenderer>())
        if (distance <= shown->viewDistance) count += shown->MeshAt(distance)->TriangleCount();
    return count;
}

TEST(CarModel, EveryStyleIsSoundKeepsItsSizeAndStaysWithinItsTriangles) {
    using namespace carStyle;
    Rig rig;
    for (const CarShape& shape : {hatchback, saloon, estate, suv, pickup, van, coupe, superCar, limousine}) {
        SCOPED_TRACE(shape.height);
        Node& car = rig.Root().AddChild("car");
        const CarModel model = AddCarModel(car, shape, {}, "AB 1234");
        EXPECT_LE(TrianglesAt(car, 5), 3'800);
        EXPECT_LE(TrianglesAt(car, 100), 850);
        const Bounds bounds = ShownBounds(car);
        EXPECT_NEAR(bounds.Size().z, shape.length, .2f);
        EXPECT_NEAR(bounds.max.y, shape.height, .1f);
        EXPECT_NEAR(bounds.min.y, 0, .02f);
        for (const float distance : {5.f, 100.f})
            for (const Vertex& vertex : model.body->MeshAt(distance)->vertices)
                ASSERT_NEAR(glm::length(vertex.normal), 1, .01f);
        // Left is left, and a dent in one door is not in the other.
        EXPECT_LT(model.MaterialOf(CarSlot::FrontLeftDoor).dentCentre.x, -shape.width / 3);
        EXPECT_GT(model.MaterialOf(CarSlot::FrontRightDoor).dentCentre.x, shape.width / 3);
    }
}

}  // namespace
}  // namespace forecourt
