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
#include "content/sounds/Things.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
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

constexpr Vec2 size{11, 8};
constexpr float height = 3.1f, frontGarden = 8, halfPlot = 7, plotDepth = 25.5f;
constexpr float partitionX = -1.6f;
constexpr Color wall = palette::walls[5], wallpaper = Rgb(0xf3e3c4), shutters = palette::teal,
                tiles = palette::roofs[1];
const DoorStyle frontDoor{.color = palette::red};

void LivingRoom(const Site& room) {
    Rug(room.At({3, 0, -2.4f}), {2.8f, 2.4f}, palette::teal);
    Sofa(room.At({4.8f, 0, -2.4f}, -90), 2.3f, palette::red);
    Painting(room.At({5.3f, 1.9f, -2.4f}, -90), {1.3f, .8f});
    Table(room.At({3.3f, 0, -2.4f}), {.6f, 1.1f}, palette::wood, .42f);
    Mug(room.At({3.3f, .42f, -2.2f}), palette::yellow);
    FloorLamp(room.At({4.9f, 0, -.7f}));
    Counter(room.At({-1.18f, 0, -2.6f}, 90), 1.8f, palette::wood, .55f);
    Television(room.At({-1.18f, .55f, -2.6f}, 90), 1.2f);
    PottedPlant(room.At({-1.1f, 0, -.7f}), 1.1f);

    Counter(room.At({2.9f, 0, -7.48f}), 3.2f, palette::teal);
    Fridge(room.At({4.9f, 0, -7.45f}));
    Bottle(room.At({1.7f, .92f, -7.5f}));
    Mug(room.At({2, .92f, -7.4f}));
    Table(room.At({3.6f, 0, -5.3f}), {1.4f, .9f});
    for (const float side : {-1, 1}) Chair(room.At({3.6f + side, 0, -5.3f}, side * -90), palette::yellow);
    Shelves(room.At({-.2f, 0, -7.6f}), 1.8f);
    for (const float z : {-2.4f, -5.3f}) PendantLamp(room.At({3.4f, height, z}), palette::yellow);
}

/// Returns the bed.
Node& Bedroom(const Site& room) {
    const WallStyle partition{wallpaper, Rgb(0xcfe0dc), height, .12f};
    // Two walls back to back, so that both faces are under room light.
    const Site between = room.At({partitionX, 0, -size.y / 2});
    OpenWall(between.At({}, 90), size.y - .4f, partition, {{1.2f, 1.6f}});
    OpenWall(between.At({}, -90), size.y - .4f, {wallpaper, wallpaper, height, .12f}, {{-1.2f, 1.6f}});

    Rug(room.At({-3.5f, 0, -4.6f}), {2.2f, 2.6f}, palette::plum);
    Table(room.At({-5, 0, -.9f}), {.5f, .5f}, palette::wood, .55f);
    PottedPlant(room.At({-5, .55f, -.9f}), .45f);
    Painting(room.At({-5.3f, 1.9f, -2.2f}, 90), {1.2f, .7f});
    IndoorBox(room, {-5.25f, 0, -7.8f}, {-3.6f, 2.1f, -7.2f}, palette::wood);
    for (const float x : {-5.18f, -4.39f}) IndoorBox(room, {x, .1f, -7.2f}, {x + .72f, 2, -7.17f}, palette::plank);
    room.Solid({-5.25f, 0, -7.8f}, {-3.6f, 2.1f, -7.2f});
    FloorLamp(room.At({-2.2f, 0, -7.3f}));
    PendantLamp(room.At({-3.5f, height, -4}), palette::teal);
    return BedToSleepIn(room.At({-4.15f, roomFloorHeight, -2.2f}, 90), "house bed", palette::navy, 1.7f).GetNode();
}

void Shell(const Site& site) {
    const auto window = [](float x) { return Opening{x, 1.6f, 1, 2.3f}; };
    Room(site, size,
         {.walls = {wall, wallpaper, height},
          .front = {window(-3.5f), {0}, window(3.5f)},
          .back = {window(-3)},
          .plusX = {window(1.3f)},
          .minusX = {window(-1.2f)}});
    RoomLighting(site, {-size.x / 2, 0, -size.y}, {size.x / 2, height, 0});

    const Site top = site.At({0, height, -size.y / 2});
    GableRoof(top, size, {tiles, wall, 3, .55f});
    Chimney(top.At({3.2f, 0, -.8f}), 3.8f);
    GableRoof(site.At({0, 2.75f, .5f}, 90), {2.2f, 2.8f}, {tiles, palette::trim, 1, .25f});
    for (const float side : {-1, 1}) {
        Pole(site.At({side * 1.3f, 0, 1.45f}), 2.75f);
        MeshBuilder& pen = site.At({side * 3.5f, 0, 0}).Detail().Ink(shutters);
        pen.Mirrored([&] { pen.Box({.9f, .95f, 0}, {1.35f, 2.35f, .06f}, .85f); });
        FlowerBed(site.At({side * 3.6f, 0, .7f}), {3.2f, .9f});

        const Site dormer = site.At({side * 3.3f, height + .7f, -.7f});
        dormer.Body().Ink(wall).Box({-.75f, 0, -2}, {.75f, 1.35f, 0});
        Window(dormer.At({0, .3f, 0}), {.size = {.8f, .85f}});
        GableRoof(dormer.At({0, 1.35f, -1.2f}, 90), {2.4f, 1.5f}, {tiles, wall, .65f, .2f});
    }
    WallLamp(site.At({1.05f, 2.1f, 0}));
}

void Garden(const Site& site) {
    site.Ground({-1, -frontGarden}, {1, 0}, Footing::Paving, palette::sandstone);
    site.Ground({-4, -frontGarden - size.y - 3.5f}, {4, -frontGarden - size.y}, Footing::Wood, palette::plank);
    for (const float side : {-1, 1}) {
        PicketFence(site, {side * 1.3f, -.3f}, {side * halfPlot, -.3f});
        PicketFence(site, {side * halfPlot, -.3f}, {side * halfPlot, -plotDepth});
        FloweringBush(site.At({side * 2.1f, 0, -1.3f}), .6f);
    }
    Hedge(site, {-halfPlot, -plotDepth}, {halfPlot, -plotDepth}, 1.6f);
    Tree(site.At({5.6f, 0, -3.2f}), TreeKind::Cherry, .85f);
    Tree(site.At({-4.8f, 0, -22.5f}), TreeKind::Oak, 1.4f);
    CafeTable(site.At({2, 0, -18}), palette::teal);
    Shed(site.At({4.8f, 0, -22.6f}), palette::green);
    Weeds(site, {-6, -25}, {2, -20}, 12);
}

/// Aiming at the locked door is as good as aiming at the sign.
Node& SaleSign(const Site& site) {
    MeshBuilder pen;
    pen.Ink(palette::trim).Box({.85f, 0, -.05f}, {.95f, 2.5f, .05f}).Box({-.85f, 2.28f, -.04f}, {.95f, 2.36f, .04f});
    pen.Box({-.78f, 1.2f, -.02f}, {.78f, 2.22f, .02f});
    for (const float yaw : {0, 180})
        pen.At(Place({}, yaw), [&] {
            pen.Ink(palette::red, Surface::Indoor).Wall({-.73f, 1.62f}, {.73f, 2.17f}, .025f);
            pen.Ink(palette::neon, Surface::Lamp).Text("FOR SALE", {0, 1.9f, .03f}, .17f);
            pen.Ink(palette::navy).Text("ROSE COTTAGE", {0, 1.42f, .03f}, .115f);
        });
    constexpr Vec3 foot{2.7f, 0, .1f};
    Node& sign = Usable(site.At(foot), "house sign", {-.8f, .9f, -.08f}, {.95f, 2.4f, .08f});
    sign.Add<Collider>(BoxShape{{frontDoor.size, .1f}}, Vec3(0, frontDoor.size.y / 2, -frontGarden - .05f) - foot);
    sign.AddChild("board").SetLayer(layer::scenery).Add<MeshRenderer>(pen.Build());
    return sign;
}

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
    Tripwire(backWall.Point("terrace"), {-4, 0, .2f}, {4, 2, 3}, [&alarm] { alarm.Open(); }).SetParent(whileEmpty);
}

}  // namespace

void BuildHouseForSale(const Site& site) {
    const Site house = site.At({0, 0, -frontGarden});
    Garden(site);
    Shell(house);
    LivingRoom(house);

    Node& sign = SaleSign(site);
    auto& offer = sign.Add<MyHouse>();
    offer.interactID = InteractID::House;
    offer.buySign = sign;
    offer.fakeDoor = LockedDoor(house);
    offer.realDoor = WorkingDoor(house, "house door", frontDoor).GetNode();
    offer.bed = Bedroom(house);
    Alarm(house.At({0, 0, -size.y}, 180), sign);

    // The offer's panel covers the left of this view.
    offer.buyCam = site.Point("house view", {-4, 3, 8.5f}).SetLocalEuler({2, 152, 0});
    offer.buyCam->Add<VirtualCamera>().fieldOfView = 50;
    offer.ExitArea();
    offer.SetBuy(false);
}

}  // namespace forecourt
