/*
 * Lines up car models on a plain yard, without the town, to compare their shapes, wear, plates,
 * lamps and catalogue entries. Each picture makes its own Rig, lays the ground with AddYard, adds
 * cars and ends in ViewFrom. Changes to a car go through the CarModel that AddCarModel returns,
 * and have to be made before the view is taken. The catalogue pictures read CarsData instead of a
 * fixed list, so they change with its contents and order.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Moment.h"
#include "content/models/Palette.h"
#include "content/models/cars/CarLook.h"
#include "content/models/cars/CarModel.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/PerRun.h"
#include "game/cars/CarsData.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// The hedge value is the z at which the row of bushes stands; the asphalt stops one short of it,
// at 11 for the default of 12. Scenes with deeper rows of cars pass a larger value.
void AddYard(Node& parent, float hedge = 12) {
    MeshBuilder pen;
    pen.Ink(palette::grass, Surface::Ground).Flat(Vec2(-300), Vec2(300), -.05f);
    pen.Ink(palette::asphalt, Surface::Ground).Flat({-30, -20}, {30, hedge - 1});
    for (int bush = -14; bush <= 14; ++bush)
        pen.Ink(palette::leaves[bush % 2 ? 0 : 2]).Lump({bush * 1.4f, .6f, hedge}, Vec3(1), 3);
    parent.AddChild("yard").Add<MeshRenderer>(pen.Build());
}

const Moment styles("car-styles", [] {
    using namespace carStyle;
    Rig rig;
    AddYard(rig.Root(), 15);
    for (int at = 0;
         const CarShape& shape : {hatchback, superCar, coupe, saloon, estate, pickup, suv, limousine, van}) {
        const int row = at / 3;
        // Rows farther from the camera are spread wider to offset perspective: the spacing is 4.4,
        // 5.5 and 6.6, at z -3, 2.2 and 7.4. Car 5, for example, is in row 1 and column 2 and
        // stands at x 5.5, z 2.2.
        const Vec3 spot{(at % 3 - 1) * (4.4f + row * 1.1f), 0, row * 5.2f - 3};
        // Car 4, the estate in the middle, is turned nearly the other way round, so that one car
        // shows its other end. The last argument doubles as the plate style, so the nine cars wear
        // styles 0 to 8.
        AddCarModel(rig.Root().AddChild("car", spot, at == 4 ? 50 : 220), shape,
                    palette::paints[(at * 5 + 2) % palette::paints.size()], "FC 2417", at % wheelDesignCount, at);
        ++at;
    }
    AddCarModel(rig.Root().AddChild("CarrierTruck", {1, 0, 11}, 270), carrierTruck, palette::paints[4], "TR 5520", 2,
                3);
    return ViewFrom(rig, {0, 10, -17}, {0, .6f, 2}, 32);
});

const Moment condition("car-condition", [] {
    using namespace carStyle;
    using enum CarSlot;
    Rig rig;
    AddYard(rig.Root());
    const auto car = [&](Vec3 spot, const CarShape& shape, Color paint, int wheels) {
        return AddCarModel(rig.Root().AddChild("car", spot, 232), shape, paint, "FC 2417", wheels);
    };
    // Rust on the lower panels and on its chrome, one door replaced in primer-pink.
    const CarModel rusty = car({-5.2f, 0, 4.2f}, pickup, palette::paints[5], 5);
    // MaterialOf gives access to the part's own material, so these writes show on the car although
    // the CarModel is const. Both front doors and the roof are not in the list and stay free of
    // rust.
    for (const CarSlot slot : {Body, FrontBumper, BackBumper, FrontLeftFender, FrontRightFender, BackLeftFender,
                               BackRightFender, Hood, Trunk, BackLeftDoor, BackRightDoor})
        rusty.MaterialOf(slot).isRust = true;
    rusty.MaterialOf(FrontLeftDoor).color = Rgb(0xe08a74);
    rusty.MaterialOf(FrontLeftDoor).smoothness = .35f;
    // Mud all over, and deepest low down.
    const CarModel dirty = car({.3f, 0, 4.6f}, suv, palette::paints[4], 3);
    // Paint takes a whole set of values, so the colour is given again along with the dirt; left
    // out, it would fall back to its default.
    dirty.Paint({.color = palette::paints[4], .dirt = .85f});
    car({5.6f, 0, 4.2f}, van, palette::paints[6], 1);
    car({-4.3f, 0, -.9f}, hatchback, palette::paints[2], 0).MaterialOf(Roof).color = palette::paints[4];
    car({4.9f, 0, -.9f}, superCar, palette::paints[0], 0);
    // Dents in the bonnet and in a front door.
    const CarModel dented = car({.4f, 0, -1.4f}, saloon, palette::paints[1], 2);
    for (const CarSlot slot : {Hood, FrontLeftDoor, FrontBumper}) dented.MaterialOf(slot).isDamaged = true;
    return ViewFrom(rig, {0, 5, -10}, {0, .6f, 1.8f}, 45);
});

const Moment plates("car-plates", [] {
    Rig rig;
    AddYard(rig.Root());
    AddCarModel(rig.Root().AddChild("car", {-1.1f, 0, 1.6f}, -28), carStyle::hatchback, palette::paints[5], "KR 4471",
                1, 4);
    // A board with every style, as the tuning bay would show them.
    MeshBuilder pen;
    pen.Ink(palette::wood).Box({-.05f, 0, -.02f}, {.05f, 1.35f, .02f}).Box({1.2f, 0, -.02f}, {1.3f, 1.35f, .02f});
    pen.Ink(palette::navy).Box({-.02f, .1f, -.05f}, {1.27f, 1.35f, -.02f});
    Node& board = rig.Root().AddChild("board", {1.75f, 0, -.6f}, 195);
    board.Add<MeshRenderer>(pen.Build());
    const char* texts[] = {"FC 2417", "AB 123C", "LK 88 ZT", "7 XR 041", "HV 31 PO", "KR 4471",  "OLD 192",
                           "BL 5 EE", "RED 777", "TR 5520",  "NV 02 MM", "SUN 42",   "ES 9 KLO", "LD 61 RT"};
    // Each style needs its own entry in texts, which has 14; a further style needs a further text.
    for (int style = 0; style < plateStyleCount; ++style) {
        // Two columns, filled row by row, with whole-number division picking the row. Style 5 is
        // in column 1 of row 2, so it hangs at x .33 and y .90. The z of .005 keeps plates in
        // front of the panel, whose face is at -.02.
        const Vec3 spot{.93f - style % 2 * .6f, 1.22f - style / 2 * .16f, .005f};
        board.AddChild("plate", spot).Add<MeshRenderer>(PlateMeshOf(texts[style], style));
    }
    return ViewFrom(rig, {-.1f, 1.1f, -4}, {.25f, .7f, 0}, 38);
});

const Moment lights("car-lights", [] {
    using enum CarLamp::Kind;
    Rig rig;
    AddYard(rig.Root());
    PerRun<Lighting>() = Lighting::Night();
    const CarModel coming =
        AddCarModel(rig.Root().AddChild("car", {-1.2f, 0, .8f}, 218), carStyle::saloon, palette::paints[1], "FC 2417");
    coming.SwitchLamps(Head, true);
    coming.SwitchLamps(Indicator, true);
    const CarModel going = AddCarModel(rig.Root().AddChild("car", {2.7f, 0, 3.4f}, 18), carStyle::hatchback,
                                       palette::paints[0], "AB 123C", 1, 1);
    going.SwitchLamps(Head, true);
    going.SwitchLamps(Brake, true);
    going.SwitchLamps(Indicator, true);
    // The cabin lamp is lit through its material here, not through SwitchLamps.
    going.MaterialOf(CarSlot::InteriorLight).emission = palette::bulb.Shaded(3);
    return ViewFrom(rig, {1.2f, 2.4f, -7.6f}, {.4f, .4f, 1.6f}, 46);
});

const Moment truck("car-truck", [] {
    Rig rig;
    AddYard(rig.Root());
    Node& node = rig.Root().AddChild("CarrierTruck", {0, 0, 2}, 300);
    const CarModel truck = AddCarModel(node, carStyle::carrierTruck, palette::paints[1], "TR 5520", 2, 7);
    // The cars are children of the deck nodes, so their offsets are measured from the deck and
    // they turn with the truck.
    AddCarModel(truck.lowerDeck->AddChild("car", {0, 0, -2.3f}), carStyle::hatchback, palette::paints[2], "AB 123C");
    AddCarModel(truck.upperDeck->AddChild("car", {0, 0, -1.2f}), carStyle::saloon, palette::paints[0], "FC 2417");
    return ViewFrom(rig, {-4, 4, -9}, {0, 1.6f, 1.5f}, 46);
});

/// A card on the ground before a car with its make and model, facing the camera.
void AddNameCard(Node& parent, Vec3 spot, const CarData& entry) {
    // The brand is what remains when the model is cut from the end of the name, so GetName has to
    // end with the model. "Honrda Viciv" with the model "Viciv" leaves the first 7 characters, the
    // space included.
    const std::string name = entry.GetName(), model = entry.model, brand = name.substr(0, name.size() - model.size());
    constexpr float letters = .26f;
    const float width = std::max(MeshBuilder::TextWidth(brand, letters), MeshBuilder::TextWidth(model, letters)) + .3f;
    MeshBuilder pen;
    pen.Ink(palette::yellow).Box({-width / 2, 0, -.04f}, {width / 2, .74f, -.01f});
    pen.Ink(palette::iron).Text(brand, {0, .53f, 0}, letters).Text(model, {0, .2f, 0}, letters);
    // Lettering is read from +z; the camera looks at the yard from -z.
    parent.AddChild("name card", spot, 180).Add<MeshRenderer>(pen.Build());
}

/// The catalogue in the order of its file, two rows of four to a page, each model in a paint of the generator's.
/// Every car stands within the distance at which cars are drawn whole.
constexpr int perRow = 4, perPage = 2 * perRow, pageCount = 8;

// Pages count from 0. Only the last page checks the size, so a catalogue of more than 64 cars is
// reported once and not by every page; the page is still drawn.
Image CataloguePage(int page) {
    Rig rig;
    AddYard(rig.Root(), 13);
    const CarsData& catalogue = CarsData::Get();
    if (page == pageCount - 1 && catalogue.cars.size() > std::size_t{pageCount * perPage})
        ADD_FAILURE() << "the catalogue has grown beyond its pages";
    const std::vector<Color>& colors = catalogue.carCreator.colors;
    for (int at = 0; at < perPage; ++at) {
        const std::size_t index = static_cast<std::size_t>(page * perPage + at);
        // The last pages may be only partly filled, or empty.
        if (index >= catalogue.cars.size()) break;
        const CarData& entry = *catalogue.cars[index];
        // Read as a page is: the far row first.
        const int row = 1 - at / perRow;
        // The far row is spaced 5.7 apart at z 5.2, the near one 5.1 apart at z -3. Car 5 of a
        // page is second in the near row, at x -2.55.
        const Vec3 spot{(at % perRow - 1.5f) * (5.1f + row * .6f), 0, row * 8.2f - 3};
        const CarShape shape = CatalogueShape(entry.GetName());
        // Paint and wheels follow the index in the whole catalogue, not the place on the page, so
        // a model looks the same here as in the picture of all models.
        AddCarModel(rig.Root().AddChild("car", spot, 215), shape, colors[index % colors.size()],
                    fmt::format("FC {}", 2400 + index), static_cast<int>(index) % wheelDesignCount,
                    static_cast<int>(index) % plateStyleCount);
        // The card lies towards the camera by .6 of the car's length, but at least 2.8: a length
        // of 4 gives 2.8, a length of 5 gives 3.
        AddNameCard(rig.Root(), spot + Vec3(0, 0, -std::max(2.8f, shape.length * .6f)), entry);
    }
    return ViewFrom(rig, {0, 11.5f, -15.5f}, {0, -1.2f, 2.8f}, 41);
}

/// Every model at once, in the order of the file, row by row from the back: to see at a glance how they differ.
const Moment catalogue("catalogue", [] {
    constexpr int columns = 10;
    constexpr float across = 5.6f, deep = 7.4f;
    Rig rig;
    AddYard(rig.Root(), 40);
    const CarsData& cars = CarsData::Get();
    // Rounds up, so that a part-filled row counts: 61 cars make 7 rows.
    const int rows = (static_cast<int>(cars.cars.size()) + columns - 1) / columns;
    for (int at = 0; const CarData* entry : cars.cars) {
        const int row = rows - 1 - at / columns;
        // Dividing by 2.f keeps the half, which centres the ten columns from x -25.2 to 25.2.
        const Vec3 spot{(at % columns - (columns - 1) / 2.f) * across, 0, row * deep - 12};
        AddCarModel(rig.Root().AddChild("car", spot, 215), CatalogueShape(entry->GetName()),
                    cars.carCreator.colors[at % cars.carCreator.colors.size()], "", at % wheelDesignCount);
        ++at;
    }
    return ViewFrom(rig, {0, 36, -44}, {0, 0, 9}, 40);
});

// The variable exists so that the loop runs during static initialization, like the moments above.
// The page is captured by value because the loop is over by the time a picture is taken. Names
// start at catalogue-1 for page 0.
const bool cataloguePages = [] {
    for (int page = 0; page < pageCount; ++page)
        Moment(fmt::format("catalogue-{}", page + 1), [page] { return CataloguePage(page); });
    return true;
}();

}  // namespace
}  // namespace forecourt
