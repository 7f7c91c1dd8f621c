/*
 * Builds cars, the carrier truck and number plates, holds them to their sizes, triangle limits and
 * sharing rules, and reads car looks from JSON. Meshes are shared between cars and compared by
 * pointer, while materials belong to the one car, so a test changes one car and looks at the
 * other. The look tests pass text through Json::Parse to ReadCarLook and mostly compare whole
 * CarShape values. Complaints about bad entries are fetched from the Rig with TakeError.
 */
#include <gtest/gtest.h>

#include "content/models/Palette.h"
#include "content/models/cars/CarLook.h"
#include "content/models/cars/CarModel.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// What is drawn of a car seen from `distance`.
int TrianglesAt(const Node& car, float distance) {
    int count = 0;
    // The limit includes viewDistance itself, and a hidden wheel design costs nothing because its
    // node is inactive.
    for (const MeshRenderer* shown : car.GetAllInChildren<MeshRenderer>())
        if (shown->GetNode().IsActive() && distance <= shown->viewDistance)
            count += shown->MeshAt(distance)->TriangleCount();
    return count;
}

/// Of what is solid: the glow of a lamp reaches further.
Bounds SolidBounds(const Mesh& mesh) {
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices)
        if (vertex.surface != Surface::Halo) bounds.Include(vertex.position);
    return bounds;
}

TEST(CarModel, EveryStyleIsSoundKeepsItsSizeAndStaysWithinItsTriangles) {
    using namespace carStyle;
    Rig rig;
    for (const CarShape& shape : {hatchback, saloon, estate, suv, pickup, van, coupe, superCar, limousine}) {
        SCOPED_TRACE(shape.height);
        Node& car = rig.Root().AddChild("car");
        const CarModel model = AddCarModel(car, shape, {}, "AB 1234");
        EXPECT_LE(TrianglesAt(car, 5), 3'500);
        EXPECT_LE(TrianglesAt(car, 100), 750);
        const Bounds bounds = ShownBounds(car);
        // Length is taken from the body's solid vertices, while roof height and ground contact
        // come from everything shown on the car.
        EXPECT_NEAR(SolidBounds(*model.body->GetMesh()).Size().z, shape.length, .1f);
        EXPECT_NEAR(bounds.max.y, shape.height, .1f);
        EXPECT_NEAR(bounds.min.y, 0, .02f);
        // The two distances try the mesh for close up and the one for afar; a normal that is not
        // of unit length would shade wrongly.
        for (const float distance : {5.f, 100.f})
            for (const Vertex& vertex : model.body->MeshAt(distance)->vertices)
                ASSERT_NEAR(glm::length(vertex.normal), 1, .01f);
        // Left is left, and a dent in one door is not in the other.
        EXPECT_LT(model.MaterialOf(CarSlot::FrontLeftDoor).dentCentre.x, -shape.width / 3);
        // For a car 1.8 wide, the two centres must lie more than .6 to either side of the middle.
        EXPECT_GT(model.MaterialOf(CarSlot::FrontRightDoor).dentCentre.x, shape.width / 3);
        // The driver gets out on the left, beside the door, onto the road.
        EXPECT_LT(model.exitPoint->LocalPosition().x, -shape.width / 2);
        EXPECT_EQ(model.exitPoint->LocalPosition().y, 0);
        // A point .35 left of the middle, at belt height and level with the door, has to fall in
        // the cabin, or the door would open onto something else.
        EXPECT_TRUE(CabinSpace(shape).Contains(Vec3(-.35f, shape.belt, model.door->LocalPosition().z)));
    }
}

TEST(CarModel, CarsOfOneShapeShareTheirMeshes) {
    Rig rig;
    // The saloons differ in paint and plate, which must not split their mesh; the coupe has the
    // second saloon's paint and plate, so its shape alone accounts for the different mesh.
    const CarModel first = AddCarModel(rig.Root().AddChild("car"), carStyle::saloon, palette::paints[0], "AB 1234");
    const CarModel second = AddCarModel(rig.Root().AddChild("car"), carStyle::saloon, palette::paints[1], "CD 5678");
    const CarModel other = AddCarModel(rig.Root().AddChild("car"), carStyle::coupe, palette::paints[1], "CD 5678");
    for (const float distance : {5.f, 100.f}) {
        EXPECT_EQ(first.body->MeshAt(distance), second.body->MeshAt(distance));
        EXPECT_NE(first.body->MeshAt(distance), other.body->MeshAt(distance));
    }
    const auto wheelMesh = [](const CarModel& model) {
        return model.wheelDesigns[0][3]->Get<MeshRenderer>()->GetMesh();
    };
    EXPECT_EQ(wheelMesh(first), wheelMesh(second));
    // Their materials are still their own.
    second.MaterialOf(CarSlot::Hood).isDamaged = true;
    EXPECT_FALSE(first.MaterialOf(CarSlot::Hood).isDamaged);
}

TEST(CarModel, TheTruckCarriesTwoDecksAndStaysWithinItsTriangles) {
    Rig rig;
    Node& truck = rig.Root().AddChild("CarrierTruck");
    const CarModel model = AddCarModel(truck, carStyle::carrierTruck, {}, "TR 5520");
    ASSERT_TRUE(model.lowerDeck && model.upperDeck);
    EXPECT_EQ(model.lowerDeck->name, "lower deck");
    EXPECT_EQ(model.upperDeck->name, "upper deck");
    EXPECT_GT(model.upperDeck->LocalPosition().y, model.lowerDeck->LocalPosition().y + 1.6f);
    EXPECT_NE(model.lowerDeck->Find("ramp L"), nullptr);
    EXPECT_NEAR(SolidBounds(*model.body->GetMesh()).Size().z, carStyle::carrierTruck.length, .1f);
    EXPECT_LE(TrianglesAt(truck, 5), 4'000);
    EXPECT_LE(TrianglesAt(truck, 100), 1'000);

    const CarModel car = AddCarModel(rig.Root().AddChild("car"), carStyle::saloon, {}, "AB 1234");
    EXPECT_FALSE(car.lowerDeck || car.upperDeck);
}

TEST(CarModel, ShowsOneWheelDesignAtATime) {
    Rig rig;
    const CarModel model = AddCarModel(rig.Root().AddChild("car"), carStyle::hatchback, {}, "AB 1234", 2);
    const auto shown = [&](int wheel) {
        // Collecting all the shown designs catches a wheel with none as well as one with two on
        // top of each other.
        std::vector<int> designs;
        for (int design = 0; design < wheelDesignCount; ++design)
            if (model.wheelDesigns[wheel][design]->IsActiveSelf()) designs.push_back(design);
        return designs;
    };
    EXPECT_EQ(shown(0), std::vector{2});
    model.ShowWheels(5);
    for (int wheel = 0; wheel < 4; ++wheel) EXPECT_EQ(shown(wheel), std::vector{5});
    // 99 has to come out as design 0, so that a wheel is still drawn.
    model.ShowWheels(99);
    EXPECT_EQ(shown(3), std::vector{0});
}

TEST(CarModel, LampsStartOutAndGlowWhenSwitched) {
    Rig rig;
    const CarModel model = AddCarModel(rig.Root().AddChild("car"), carStyle::saloon, {}, "AB 1234");
    std::vector<std::string> names;
    for (const CarLamp& lamp : model.lamps) {
        names.push_back(lamp.light->GetNode().name);
        EXPECT_FALSE(lamp.light->IsEnabled());
        // Each sits on its own side and end of the car.
        const Vec3 spot = lamp.light->GetNode().LocalPosition();
        const std::string& name = names.back();
        // Negative x is left and negative z is back: "indicator BL" needs both, "head light L" the
        // first alone.
        EXPECT_EQ(spot.x < 0, name.back() == 'L' || name.ends_with("FL") || name.ends_with("BL")) << name;
        EXPECT_EQ(spot.z < 0, lamp.kind == CarLamp::Kind::Brake || lamp.kind == CarLamp::Kind::Reverse ||
                                  name.ends_with("BL") || name.ends_with("BR"))
            << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"head light L", "head light R", "brake light L", "brake light R",
                                               "reverse light L", "reverse light R", "indicator FL", "indicator FR",
                                               "indicator BL", "indicator BR"}));
    model.SwitchLamps(CarLamp::Kind::Brake, true);
    // Brake lamps light the TailLights slot and leave HeadLights dark; switching them off restores
    // exact black.
    EXPECT_GT(model.MaterialOf(CarSlot::TailLights).emission.r, 1);
    EXPECT_EQ(model.MaterialOf(CarSlot::HeadLights).emission, (Color{0, 0, 0, 1}));
    model.SwitchLamps(CarLamp::Kind::Brake, false);
    EXPECT_EQ(model.MaterialOf(CarSlot::TailLights).emission, (Color{0, 0, 0, 1}));
}

TEST(CarPlate, ChangesItsTextAndStyleAndSharesWhatIsTheSame) {
    Rig rig;
    const CarModel model = AddCarModel(rig.Root().AddChild("car"), carStyle::saloon, {}, "AB 1234", 0, 3);
    const auto meshOf = [&](int plate) { return model.plates[plate]->Get<MeshRenderer>()->GetMesh(); };
    EXPECT_EQ(meshOf(0), meshOf(1));
    // Asking again for the same text and style returns the very mesh the car uses, so an equal
    // plate is shared rather than built twice.
    EXPECT_EQ(meshOf(0), PlateMeshOf("AB 1234", 3));

    SetPlate(*model.plates[1], "XY 987Z", 3);
    EXPECT_NE(meshOf(1), meshOf(0));
    EXPECT_EQ(meshOf(1), PlateMeshOf("XY 987Z", 3));
    model.SetPlates("XY 987Z", 12);
    EXPECT_EQ(meshOf(0), PlateMeshOf("XY 987Z", 12));
    EXPECT_NE(PlateMeshOf("XY 987Z", 12), PlateMeshOf("XY 987Z", 3));
    // The first number past the styles gives style 0.
    EXPECT_EQ(PlateMeshOf("XY 987Z", plateStyleCount), PlateMeshOf("XY 987Z", 0));

    // Whatever the text, it stays on the plate, and more letters draw more.
    const Bounds blank = PlateMeshOf("", 0)->bounds;
    for (const char* text : {"A", "FC 2417", "WWWWWWWWWWWW"}) {
        // Twelve Ws are the hard case: the text has to be fitted to the width, with 1e-4 left for
        // rounding.
        const Bounds bounds = PlateMeshOf(text, 0)->bounds;
        EXPECT_LE(bounds.Size().x, blank.Size().x + 1e-4f) << text;
    }
    EXPECT_GT(PlateMeshOf("FC 2417", 0)->TriangleCount(), PlateMeshOf("A", 0)->TriangleCount());
}

TEST(CarLook, StartsFromItsStyleAndTakesEveryNumberByName) {
    Rig rig;
    const CarShape look = ReadCarLook(*Json::Parse(R"({"style": "hatchback", "length": 3.9, "hasStripe": true,
        "lamps": "Twin", "hasWing": true, "windowsPerSide": 3})"));
    CarShape wanted = carStyle::hatchback;
    wanted.length = 3.9f, wanted.hasStripe = true, wanted.lamps = CarShape::Lamps::Twin;
    wanted.hasWing = true, wanted.windowsPerSide = 3;
    // Comparing the whole shape also proves that what the text leaves out keeps the hatchback's
    // value.
    EXPECT_EQ(look, wanted);
    EXPECT_EQ(ReadCarLook(*Json::Parse(R"({"style": "carrierTruck"})")), carStyle::carrierTruck);
    EXPECT_EQ(ReadCarLook(*Json::Parse("{}")), carStyle::saloon);
}

TEST(CarLook, LeavesOutWhatItDoesNotUnderstandAndSaysSoOnce) {
    Rig rig;
    struct Case {
        const char* look;
        const char* told;
    };
    // In turn an unknown name, an unknown choice, text where a number belongs and a number that
    // grille does not take.
    for (const auto& [text, told] : {Case{R"({"style": "hatchback", "wings": 2})", "\"wings\""},
                                     Case{R"({"style": "hatchback", "lamps": "Oval"})", "\"lamps\""},
                                     Case{R"({"style": "hatchback", "length": "long"})", "\"length\""},
                                     Case{R"({"style": "hatchback", "grille": 2})", "\"grille\""}}) {
        SCOPED_TRACE(text);
        const Json look = *Json::Parse(text);
        EXPECT_EQ(ReadCarLook(look), carStyle::hatchback);
        EXPECT_TRUE(rig.TakeError(told));
        // The error was taken just before, so one found now would come from this second reading of
        // the same look.
        ReadCarLook(look);
        EXPECT_FALSE(rig.TakeError(told));
    }
    // An unknown style does not spoil the rest: the width still counts, and the style itself is
    // reported.
    EXPECT_EQ(ReadCarLook(*Json::Parse(R"({"style": "tractor", "width": 2})")).width, 2);
    EXPECT_TRUE(rig.TakeError("tractor"));
}

}  // namespace
}  // namespace forecourt
