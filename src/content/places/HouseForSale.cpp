/*
 * Puts up a furnished cottage with its garden, garage, sale sign and alarm, and ties them to one
 * `MyHouse` component on the sign. BuildHouseForSale works in two frames: the plot's, with z 0 at
 * the street, and the house's, 8 m further back with its origin at the middle of the front wall.
 * The garden, sign and garage use the first, the rooms and shell the second. The helpers that make
 * a part which the offer needs return its node, and the offer is set to unsold once those are in
 * place.
 */
#include "content/places/HouseForSale.h"

#include "content/models/props/Breakables.h"
#include "content/models/props/BuildingParts.h"
#include "content/models/props/Buildings.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Fittings.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Plants.h"
#include "content/models/props/StreetFurniture.h"
#include "content/places/Furnishings.h"
#include "content/sounds/Things.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/Bed.h"
#include "game/core/Layers.h"
#include "game/town/Door.h"
#include "game/town/HouseAlarm.h"
#include "game/town/MyHouse.h"

namespace forecourt {

namespace {

using namespace props;

// Width along x and depth along z. The house covers x from -5.5 to 5.5 and runs back from z 0 to
// -8 in its own frame, so the furniture's positions depend on these numbers.
constexpr Vec2 size{11, 8};
constexpr float height = 3.1f, frontGarden = 8, halfPlot = 7, plotDepth = 25.5f;
constexpr float partitionX = -1.6f;
/// The garage stands before the house, right of the path, its door to the street.
constexpr Vec3 garageFront{4.85f, 0, -.7f};
constexpr Color wall = palette::walls[5], wallpaper = Rgb(0xf8efdc), panelling = Rgb(0xa9c4a0),
                shutters = palette::teal, tiles = palette::roofs[1];
// Shared by the locked door, the working door and the box that SaleSign puts before them, so that
// the three agree in size.
const DoorStyle frontDoor{.color = palette::red};

void LivingRoom(const Site& room) {
    Painting(room.At({5.3f, 1.9f, -2.4f}, -90), {1.3f, .8f});
    Table(room.At({3.3f, 0, -2.4f}), {.6f, 1.1f}, palette::wood, .42f);
    Mug(room.At({3.3f, .42f, -2.2f}), palette::yellow);
    FloorLamp(room.At({4.9f, 0, -.7f}));
    Counter(room.At({-1.18f, 0, -2.6f}, 90), 1.8f, palette::wood, .55f);
    Television(room.At({-1.18f, .55f, -2.6f}, 90), 1.2f);
    HousePlant(room.At({-1.1f, 0, -.7f}), 1.1f);

    Books(room.At({3.3f, .42f, -2.65f}));
    WallShelf(room.At({partitionX + .14f, 1.85f, -2.6f}, 90), 1.7f);
    CoatPegs(room.At({1.4f, 1.85f, -.22f}, 180));
    Rug(room.At({0, 0, -.9f}), {1.3f, .8f}, palette::terracotta);
    Shelves(room.At({-.45f, 0, -7.6f}), 1.8f);
    Vase(room.At({-.9f, 1.94f, -7.6f}), palette::red);
    PendantLamp(room.At({3.4f, height, -2.4f}), palette::yellow);
}

void Kitchen(const Site& room) {
    // All that stands on the units uses `worktop` as its height, and the units along the back wall
    // share one z, so that their fronts line up.
    constexpr float units = -7.48f, worktop = .92f;
    FloorTiles(room, {.7f, -7.8f}, {5.3f, -4.2f}, palette::cream, Rgb(0xb7cdc6));
    Counter(room.At({1.15f, 0, units}), .8f, palette::teal);
    Cooker(room.At({1.88f, 0, units}));
    SinkUnit(room.At({3.35f, 0, units}), 2.3f, palette::teal);
    Fridge(room.At({4.9f, 0, units}));
    WallCupboards(room.At({1.25f, 1.6f, -7.78f}), 1, palette::teal);
    Bottle(room.At({.95f, worktop, -7.6f}));
    Mug(room.At({1.25f, worktop, -7.4f}));
    FruitBowl(room.At({4.15f, worktop, units}));

    // The table and its chairs are the player's to choose; what stands on it stays.
    const Site table = room.At({3.6f, 0, -5.3f});
    Vase(table.At({0, .75f, 0}));
    for (const float side : {-1, 1}) Plate(table.At({side * .45f, .75f, 0}));
    PendantLamp(table.At({0, height, 0}), palette::yellow);
}

/// Returns the bed.
Node& Bedroom(const Site& room) {
    const WallStyle partition{wallpaper, Rgb(0xcfe0dc), height, .12f, panelling};
    // Two walls back to back, so that both faces are under room light.
    const Site between = room.At({partitionX, 0, -size.y / 2});
    // The two walls face opposite ways, so their own x axes do too. The doorway at 1.2 in one and
    // at -1.2 in the other is therefore the same gap.
    OpenWall(between.At({}, 90), size.y - .4f, partition, {{.x = 1.2f, .width = 1.6f, .isInner = true}});
    OpenWall(between.At({}, -90), size.y - .4f, {wallpaper, wallpaper, height, .12f, panelling},
             {{.x = -1.2f, .width = 1.6f, .isInner = true}});

    // The bedside tables stand 1.25 m to either side of the bed's middle, which is at z -2.2.
    for (const float z : {-.95f, -3.45f}) {
        Table(room.At({-5, 0, z}), {.5f, .5f}, palette::wood, .55f);
        TableLamp(room.At({-5, .55f, z}));
    }
    HousePlant(room.At({-2.15f, 0, -.7f}));
    Painting(room.At({-5.3f, 1.9f, -2.2f}, 90), {1.2f, .7f});
    Wardrobe(room.At({-4.35f, 0, -7.48f}), 1.8f);
    Sofa(room.At({-2.75f, 0, -7.15f}, -15), 1.05f, palette::teal);
    Painting(room.At({-2.7f, 1.9f, -7.78f}), {.8f, .6f});
    FloorLamp(room.At({-1.98f, 0, -7.5f}));
    return BedToSleepIn(room.At({-4.15f, roomFloorHeight, -2.2f}, 90), "house bed", palette::navy, 1.7f).GetNode();
}

void Shell(const Site& site) {
    // The values are the middle, width, sill and top: each window is 1.6 wide and reaches from 1
    // to 2.3 above the floor.
    const auto window = [](float x) { return Opening{x, 1.6f, 1, 2.3f}; };
    // The front opening given as {0} is the doorway, in the middle of the wall with the default
    // measures of `Opening`. Both front doors are set round that same x.
    Room(site, size,
         {.walls = {.outside = wall,
                    .inside = wallpaper,
                    .height = height,
                    .wainscot = panelling,
                    .curtains = palette::terracotta},
          .ceiling = palette::trim,
          .front = {window(-3.5f), {0}},
          .back = {window(-3)},
          .plusX = {window(1.3f)},
          .minusX = {window(-1.2f)}});
    RoomLighting(site, {-size.x / 2, 0, -size.y}, {size.x / 2, height, 0});

    const Site top = site.At({0, height, -size.y / 2});
    GableRoof(top, size, {tiles, wall, 3, .55f});
    Chimney(top.At({3.2f, 0, -.8f}), 3.8f);
    // The porch roof is turned by 90 degrees, so its 2.8 lies across the front and its 1.5 runs
    // outwards. It rests at 2.75, the height of the two poles, which stand within its outline.
    GableRoof(site.At({0, 2.75f, .85f}, 90), {1.5f, 2.8f}, {tiles, palette::trim, 1, .25f});
    for (const float side : {-1, 1}) {
        Pole(site.At({side * 1.3f, 0, 1.45f}), 2.75f);

        // The dormer's box runs 2 m back from its face, so that its rear is buried in the slope of
        // the main roof.
        const Site dormer = site.At({side * 3.3f, height + .7f, -.7f});
        dormer.Body().Ink(wall).Box({-.75f, 0, -2}, {.75f, 1.35f, 0});
        Window(dormer.At({0, .3f, 0}), {.size = {.8f, .85f}});
        GableRoof(dormer.At({0, 1.35f, -1.2f}, 90), {2.4f, 1.5f}, {tiles, wall, .65f, .2f});
    }
    WallLamp(site.At({1.05f, 2.1f, 0}));
    // The garage takes the other side of the front.
    MeshBuilder& pen = site.At({-3.5f, 0, 0}).Detail().Ink(shutters);
    // The window here is 1.6 wide, so its edge is at .8 from the middle. The shutter starts at .9,
    // beside the opening, and is mirrored to the other side.
    pen.Mirrored([&] { pen.Box({.9f, .95f, 0}, {1.35f, 2.35f, .06f}, .85f); });
    FlowerBed(site.At({-3.6f, 0, .7f}), {3.2f, .9f});
}

void Garden(const Site& site) {
    site.Ground({-1, -frontGarden}, {1, 0}, Footing::Paving, palette::sandstone);
    // The deck starts at the back wall, at z -16 in the plot's frame, and goes 3.5 m further. The
    // alarm's tripwire is laid over the same 8 m of width.
    Decking(site, {-4, -frontGarden - size.y - 3.5f}, {4, -frontGarden - size.y});
    // This fence ends at x 2.75, just short of the garage, whose inside begins at 3.05. The one on
    // the other side runs on to the edge of the plot.
    PicketFence(site, {1.3f, -.3f}, {garageFront.x - 2.1f, -.3f});
    PicketFence(site, {-1.3f, -.3f}, {-halfPlot, -.3f});
    site.Ground({garageFront.x - 1.7f, garageFront.z}, {garageFront.x + 1.7f, 0}, Footing::Paving, palette::concrete);
    for (const float side : {-1, 1}) {
        PicketFence(site, {side * halfPlot, -.3f}, {side * halfPlot, -plotDepth});
        FloweringBush(site.At({side * 2.1f, 0, -1.3f}), .6f);
    }
    Hedge(site, {-halfPlot, -plotDepth}, {halfPlot, -plotDepth}, 1.6f);
    Tree(site.At({-5.6f, 0, -3.2f}), TreeKind::Cherry, .85f);
    Tree(site.At({-4.8f, 0, -22.5f}), TreeKind::Oak, 1.4f);
    CafeTable(site.At({2, 0, -18}), palette::teal);
    Shed(site.At({4.8f, 0, -22.6f}), palette::green);
    Weeds(site, {-6, -25}, {2, -20}, 12);
}

/// Where the car that comes with the house waits: lit inside, with a window to the path, and a door that swings up
/// and in once the house is bought.
void Garage(const Site& site) {
    // With its front at z -.7 and 7 m of depth, the garage ends at -7.7, just before the house
    // front at -8. A deeper one would run into the house.
    constexpr Vec2 inside{3.6f, 7};
    constexpr float walls = 2.7f;
    constexpr Vec2 opening{3.1f, 2.3f};
    Room(site, inside,
         {.walls = {.outside = wall, .inside = Rgb(0xe4ddd0), .height = walls},
          .floor = palette::concrete,
          .ceiling = palette::trim,
          .footing = Footing::Paving,
          .front = {{.x = 0, .width = opening.x, .sill = 0, .top = opening.y}},
          .minusX = {{.x = .6f, .width = 2.6f, .sill = 1.05f, .top = 1.95f}}});
    // A lamp, not room light: it is a place to keep a car, not a room to walk through.
    auto& lamp = site.Point("garage lamp", {0, walls - .3f, -inside.y / 2}).Add<Light>();
    lamp.color = palette::bulb;
    lamp.intensity = .9f;
    lamp.range = 6;
    // After the quarter turn the roof's x runs along the garage's depth, so the two measures are
    // given the other way round.
    GableRoof(site.At({0, walls, -inside.y / 2}, 90), {inside.y, inside.x}, {tiles, wall, 1, .35f});
    WallLamp(site.At({-opening.x / 2 - .35f, 2.2f, 0}));

    site.Point("luxury car spot", {0, roomFloorHeight, -inside.y / 2 - .1f});
    // Hinged along the top of the opening; the leaf hangs below its hinge.
    // Solid for bodies, but no part of the ground that people find their way on, as it opens.
    Node& door = site.Point("garage door", {0, opening.y, .04f}).SetLayer(layer::ignoreRays);
    MeshBuilder leaf;
    leaf.Ink(palette::cream).Box({-opening.x / 2, -opening.y, -.03f}, {opening.x / 2, 0, .03f});
    leaf.Ink(palette::cream.Shaded(.8f));
    Spread(-opening.y, 0, .38f, [&](float y) {
        leaf.Box({-opening.x / 2 + .05f, y - .012f, .03f}, {opening.x / 2 - .05f, y + .012f, .045f});
    });
    leaf.Ink(palette::iron).Box({-.3f, -1.1f, .03f}, {.3f, -1.04f, .07f});
    door.AddChild("leaf").SetLayer(layer::scenery).Add<MeshRenderer>(leaf.Build());
    // The box is centred on its offset, so it is lowered by half the door's height, 1.15, to cover
    // the leaf. Being on the hinge node, it turns with the door.
    door.Add<Collider>(BoxShape{{opening.x, opening.y, .08f}}, Vec3(0, -opening.y / 2, 0));
}

/// Aiming at the locked door is as good as aiming at the sign.
Node& SaleSign(const Site& site) {
    MeshBuilder pen;
    pen.Ink(palette::trim).Box({.85f, 0, -.05f}, {.95f, 2.5f, .05f}).Box({-.85f, 2.28f, -.04f}, {.95f, 2.36f, .04f});
    pen.Box({-.78f, 1.2f, -.02f}, {.78f, 2.22f, .02f});
    // The board is drawn once for each face. The panel at .025 and the letters at .03 stand a
    // little before the board's face at .02, so that no two surfaces share a plane.
    for (const float yaw : {0, 180})
        pen.At(Place({}, yaw), [&] {
            pen.Ink(palette::red, Surface::Indoor).Wall({-.73f, 1.62f}, {.73f, 2.17f}, .025f);
            pen.Ink(palette::neon, Surface::Lamp).Text("FOR SALE", {0, 1.9f, .03f}, .17f);
            pen.Ink(palette::navy).Text("ROSE COTTAGE", {0, 1.42f, .03f}, .115f);
        });
    constexpr Vec3 foot{2.7f, 0, .1f};
    Node& sign = Usable(site.At(foot), "house sign", {-.8f, .9f, -.08f}, {.95f, 2.4f, .08f});
    // A collider's offset counts from its own node, so `foot` is taken away from a position in the
    // plot's frame: the box ends up at x 0 and z -8.05, across the front door. This holds only
    // while the sign is not turned against the plot.
    sign.Add<Collider>(BoxShape{{frontDoor.size, .1f}}, Vec3(0, frontDoor.size.y / 2, -frontGarden - .05f) - foot);
    sign.AddChild("board").SetLayer(layer::scenery).Add<MeshRenderer>(pen.Build());
    return sign;
}

// Only a mesh: the box to aim at is the second collider on the sign. The node stands at the door's
// edge, half its width from the middle of the doorway.
Node& LockedDoor(const Site& house) {
    Node& door = house.Point("locked door", {-frontDoor.size.x / 2, roomFloorHeight, -.16f});
    door.Add<MeshRenderer>(DoorLeaf(frontDoor));
    return door;
}

/// Rings when somebody prowls on the terrace, for as long as `whileEmpty` is there.
void Alarm(const Site& backWall, Node& whileEmpty) {
    constexpr Vec3 half{.25f, .2f, .14f};
    Node& box = Usable(backWall.At({0, 2.1f, 0}), "house alarm", -half, half);
    MeshBuilder pen;
    pen.Ink(palette::red).Box(-half, half).Ink(palette::trim).Text("ALARM", {0, 0, half.z + .005f}, .085f);
    box.Add<MeshRenderer>(pen.Build());
    auto& alarm = box.Add<HouseAlarm>();
    alarm.alarm = box.Add<AudioSource>(Sound{.clip = sounds::Alarm(), .loop = true, .spatialBlend = 1});
    // The callback keeps a reference to the component, not to a local, so it stays valid after
    // this function returns, for as long as the component lives. The wire hangs under
    // `whileEmpty`, while the alarm box stays on the wall.
    Tripwire(backWall.Point("terrace"), {-4, 0, .2f}, {4, 2, 3}, [&alarm] { alarm.Open(); }).SetParent(whileEmpty);
}

}  // namespace

void BuildHouseForSale(const Site& site) {
    // What is built from `house` has z 0 at its front wall; what is built from `site` has it at
    // the street.
    const Site house = site.At({0, 0, -frontGarden});
    Garden(site);
    Shell(house);
    LivingRoom(house);
    Kitchen(house);
    FurnishHouse(Site(house.Point("house furnishing")));

    // The sign comes first, as it carries the offer that the following lines fill in and is the
    // parent of the alarm's tripwire.
    Node& sign = SaleSign(site);
    auto& offer = sign.Add<MyHouse>();
    offer.interactID = InteractID::House;
    offer.buySign = sign;
    offer.fakeDoor = LockedDoor(house);
    offer.realDoor = WorkingDoor(house, "house door", frontDoor).GetNode();
    offer.bed = Bedroom(house);
    Garage(site.At(garageFront));
    // Turned by 180 degrees, so that +z points away from the back wall, out over the terrace.
    Alarm(house.At({0, 0, -size.y}, 180), sign);

    // The offer's panel covers the left of this view.
    offer.buyCam = site.Point("house view", {-4, 3, 8.5f}).SetLocalEuler({2, 152, 0});
    offer.buyCam->Add<VirtualCamera>().fieldOfView = 50;
    // Both calls stay last, when the doors, bed, sign and camera have been handed to the offer.
    offer.ExitArea();
    offer.SetBuy(false);
}

}  // namespace forecourt
