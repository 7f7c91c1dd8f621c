/*
 * Builds a row of workshop halls and the forecourt in front of them, out of props and hand-drawn
 * meshes. A builder for one hall first calls Hall for the shell, puts a roof on it, then calls Bay
 * for the named points where a car is served, and furnishes the walls that Hall returned. In a
 * hall's own space the gates lie at z = 0, the forecourt towards +z and the back wall near z =
 * -11. Parts that are to move get nodes and meshes of their own, while fixed ones are drawn with
 * the site's shared builders.
 */
#include "content/places/Workshops.h"

#include <fmt/core.h>

#include "content/models/cars/CarPlate.h"
#include "content/models/people/Person.h"
#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Fittings.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "content/places/InspectionBay.h"
#include "content/places/TownPlan.h"
#include "content/sounds/Cards.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/CarDoorController.h"
#include "game/core/Layers.h"

namespace forecourt {
namespace {

using enum Surface;

// A hall runs from its front at z = -16 to z = -27 on the forecourt. innerFace is how far a wall's
// inner face lies inside the hall's outline, so whatever hangs on a wall starts from there.
constexpr float hallDepth = 11, hallFront = -16, innerFace = .22f;
constexpr float gateWidth = 5.4f, gateHeight = 3.8f;
// Paint lies 8 mm above the room's floor, so that the two surfaces do not flicker through each
// other.
constexpr float floorPaint = props::roomFloorHeight + .008f;

// The halls fill this by position, so a new or moved field shifts the meaning of their lists. The
// default gate is a single one in the middle.
struct HallStyle {
    float width, height;
    Color outside, inside, accent, floor = palette::concrete;
    /// Where its gates are, along x.
    std::vector<float> gates{0};
};

/// The inner faces of a hall's walls, each at the middle of its foot.
struct Walls {
    // The order matters, as callers unpack it by position. Each site's z points into the hall.
    // Along the back wall x runs as in the hall, on plusX it grows towards the gates, and on
    // minusX towards the back.
    Site back, plusX, minusX;
};

// Dresses a gate but cuts no opening; Hall does that with the same x, width and height. The lintel
// reaches .15 past the opening on either side, to 2.85, and the bollards stand at 2.95, clear of
// the way in.
void Gate(const Site& site, Color accent) {
    constexpr float half = gateWidth / 2;
    site.Detail().Ink(accent).Box({-half - .15f, gateHeight - .1f, 0}, {half + .15f, gateHeight + .25f, .3f}, .8f);
    for (const float side : {-1.f, 1.f}) {
        props::Bollard(site.At({side * (half + .25f), 0, .5f}), palette::yellow);
        site.Line({side * half, 1}, {side * half, 5}, palette::yellow);
    }
    props::GroundArrow(site.At({0, 0, 3}));
    site.LightPool({0, 0, 1}, {half - .5f, 1}, 5);
}

/// Walls, floor, lights and open gates. It still needs a roof.
Walls Hall(const Site& site, const HallStyle& style) {
    props::RoomStyle room{.walls = {style.outside, style.inside, style.height},
                          .floor = style.floor,
                          .ceiling = style.inside,
                          .footing = Footing::Paving};
    // The openings have to be in the style before props::Room reads it. Every gate also brings
    // four strip lights, so the repair hall with gates at 3.8 and -3.8 has them at x = 5.8, 1.8,
    // -1.8 and -5.8.
    for (const float x : style.gates) {
        room.front.push_back({x, gateWidth, 0, gateHeight});
        Gate(site.At({x, 0, 0}), style.accent);
        for (const float side : {-2.f, 2.f})
            for (const float z : {-3.f, -7.5f}) props::StripLight(site.At({x + side, style.height - .05f, z}));
    }
    // In the order the gates use: position, width, bottom and top. Both side walls get an opening
    // 4 m wide between 2.6 and 3.6 m up, well above the painted dado.
    room.plusX = room.minusX = {{0, 4, 2.6f, 3.6f}};
    props::Room(site, {style.width, hallDepth}, room);
    props::RoomLighting(site, {-style.width / 2, 0, -hallDepth}, {style.width / 2, style.height, 0});

    // For the repair hall, 16 m wide, this is 8 - .22 = 7.78. It serves both as the place of the
    // side walls and as half the length of the back wall.
    const float side = style.width / 2 - innerFace;
    const Walls walls{site.At({0, 0, innerFace - hallDepth}), site.At({side, 0, -hallDepth / 2}, -90),
                      site.At({-side, 0, -hallDepth / 2}, 90)};
    // The painted band stands 5 mm off the wall for the same reason as the floor paint. The front
    // wall gets none, since the gates take up most of it.
    const auto dado = [&](const Site& wall, float half) {
        wall.FlatDetail().Ink(style.accent, Indoor).Wall({-half, 0}, {half, 1.05f}, .005f, .65f);
    };
    dado(walls.back, side);
    dado(walls.plusX, hallDepth / 2 - innerFace);
    dado(walls.minusX, hallDepth / 2 - innerFace);
    return walls;
}

// The middle of the hall at the top of its walls. Heights given on this site therefore count from
// the wall top, and a yaw of 90 swaps what the roof takes for width and depth.
Site RoofOf(const Site& hall, const HallStyle& style, float yaw = 0) {
    return hall.At({0, style.height, -hallDepth / 2}, yaw);
}

// An open leaf has its lower edge at .02 + 3.45 = 3.47 m, so about a third of a metre still shows
// below the lintel of the 3.8 m gate.
constexpr float doorRise = gateHeight - .35f, doorSeconds = 1.1f;

// One controller shared by the doors. The open clip has a single key at second 0, so the travel
// comes from the blend between the states, which lasts doorSeconds either way. The joint's name
// must match the child node that carries the door's mesh.
const AnimatorController& RollerDoor() {
    static const AnimatorController door{
        .joints = {"leaf"},
        .states = {{"shut"}, {"open", Clip::Once({{"leaf", {{.seconds = 0, .shift = {0, doorRise, 0}}}}})}},
        .transitions = {{"shut", "open", {when::On("open")}, doorSeconds},
                        {"open", "shut", {when::Off("open")}, doorSeconds}}};
    return door;
}

/// A roller door just inside a gate, which rolls up under the lintel for a car that comes to it from the forecourt or
/// from the bay, and down again once the last car has gone and nobody on foot stands under it. The gate is the only
/// way in to the mechanic, so it opens for one who walks up to it too.
void RollerDoor(const Site& site, std::string name, Color color) {
    constexpr float half = gateWidth / 2, slat = .19f;
    Node& door = site.Point(std::move(name), {0, 0, -.35f}).SetLayer(layer::ignoreRays);
    MeshBuilder pen;
    pen.Ink(color, Indoor).Box({-half, .02f, -.04f}, {half, gateHeight, .02f});
    pen.Ink(color.Shaded(.8f), Indoor);
    Spread(.1f, gateHeight - .05f, slat, [&](float y) { pen.Box({-half, y - .012f, .02f}, {half, y + .012f, .035f}); });
    pen.Ink(palette::iron, Indoor).Box({-.35f, .12f, .02f}, {.35f, .18f, .06f});
    // Solid for bodies, but no part of the ground that people find their way on, as it opens.
    Node& leaf = door.AddChild("leaf").SetLayer(layer::ignoreRays);
    leaf.Add<MeshRenderer>(pen.Build());
    // The collider sits on the leaf and not on the door's root, so it rises with the mesh and
    // clears the way.
    leaf.Add<Collider>(BoxShape{{gateWidth, gateHeight, .08f}}, Vec3(0, gateHeight / 2 + .02f, 0));
    // From well out on the forecourt to the back of the bay.
    constexpr float ahead = 9, behind = hallDepth - 1;
    // The trigger stays on the root, which does not move. It is 19 m long with its middle at z =
    // -.5, and so reaches from 9 m before the door to 10 m behind it. It is 5 m wide; with the two
    // gates 7.6 m apart, a car in front of one does not touch the trigger of the other.
    door.Add<Collider>(BoxShape{{gateWidth - .4f, gateHeight, ahead + behind}},
                       Vec3(0, gateHeight / 2, (ahead - behind) / 2))
        .SetTrigger(true);
    door.Add<AudioSource>(Sound{.clip = sounds::CoverRoll(), .spatialBlend = 1, .minDistance = 4, .maxDistance = 30});
    // Without arguments the name picks the function that returns the controller, not this builder.
    door.Add<Animator>(RollerDoor());
    door.Add<CarDoorController>().opensForWalkers = true;
}

/// The place where a car is served, nose inwards, with its master and the camera that watches.
Site Bay(const Site& hall, std::string name, float x, Townsfolk master, std::string_view pose = "idle") {
    // The site is lifted to the floor, so heights in a bay count from the floor and not from the
    // ground. The points have the same names in every bay; only the name of the part tells the
    // bays apart.
    const Site bay = hall.Part(std::move(name), {x, props::roomFloorHeight, -5});
    bay.Point("snap point", {}, 180);
    props::Viewpoint(bay, "show car cam", {2.3f, 2.3f, 5.6f}, {0, .9f, 0});
    AddPerson(bay.Point("master", {-2.6f, 0, 3.2f}, 30), master, pose);
    return bay;
}

// Two long strips and one across the inner end, which leaves the side towards the gate open for
// the car.
void FloorFrame(const Site& bay, Color color) {
    constexpr Vec2 half{1.75f, 3.1f};
    // The bay already stands at floor height, which has to come off again here, or it would count
    // twice. What remains is .008.
    constexpr float y = floorPaint - props::roomFloorHeight, width = .12f;
    MeshBuilder& pen = bay.FlatDetail().Ink(color, Indoor);
    pen.Mirrored([&] { pen.Flat({half.x, -half.y}, half + Vec2(width, 0), y); });
    pen.Flat(-half, {half.x, width - half.y}, y);
}

// The posts are fixed and solid, while the runways, their crossbeam and the carriages on the posts
// make up a separate platform node that can be raised.
void Lift(const Site& bay) {
    constexpr float post = 1.95f, postHeight = 3.9f, deck = .04f;
    MeshBuilder& frame = bay.FlatDetail();
    frame.Mirrored([&] {
        frame.Ink(palette::paints[1], Indoor).Box({post - .14f, 0, -.2f}, {post + .14f, postHeight, .2f}, .6f);
        frame.Ink(palette::iron, Indoor).Box({post - .3f, 0, -.35f}, {post + .3f, .08f, .35f});
        frame.Wall({post - .04f, .5f}, {post + .04f, postHeight - .3f}, .205f);
        frame.Ink(palette::yellow, Indoor)
            .Box({post - .16f, postHeight, -.22f}, {post + .16f, postHeight + .14f, .22f}, .8f);
    });
    for (const float x : {-post, post}) bay.Solid({x - .14f, 0, -.2f}, {x + .14f, postHeight, .2f});

    MeshBuilder pen;
    // The beam's top is 1 cm below that of the runways, which keeps the two faces apart where they
    // cross.
    pen.Ink(palette::iron, Indoor).Box({-post, -.1f, -.18f}, {post, deck - .01f, .18f});
    pen.Mirrored([&] {
        pen.Ink(palette::steel.Shaded(.75f), Indoor).Box({.5f, -.12f, -2.5f}, {1.2f, deck, 2.5f}, .6f);
        pen.Ink(palette::yellow, Indoor).Box({post - .2f, 0, -.26f}, {post + .2f, .5f, .26f}, .75f);
        for (const float z : {-2.5f, 2.2f}) pen.Flat({.5f, z}, {1.2f, z + .3f}, deck + .004f);
    });
    Node& platform = bay.Point("lift platform");
    platform.Add<MeshRenderer>(pen.Build()).viewDistance = detailDistance;
    // The spots belong to the bay and not to the platform, so they stay on the floor when it
    // rises. The idle spot repeats the pose of the "master" point in Bay; change both together.
    bay.Point("work spot", {0, 0, 1.2f}, 180);
    bay.Point("idle spot", {-2.6f, 0, 3.2f}, 30);
    FloorFrame(bay, palette::yellow);
}

// Two bays in one hall. The first gate in the list is the one at +x, which makes it bay 0.
void RepairHall(const Site& site) {
    const HallStyle style{16, 6, palette::walls[1], Rgb(0xe6dfcf), palette::navy, palette::concrete, {3.8f, -3.8f}};
    const auto [back, plusX, minusX] = Hall(site, style);
    // Turned by 90 degrees, the roof takes the hall's depth as its first size. Its gable then
    // faces the forecourt and carries the round window at 7.2 m, above the 6 m walls.
    props::GableRoof(RoofOf(site, style, 90), {hallDepth, style.width}, {palette::roofs[1], style.outside, 2.8f});
    props::SignBoard(site.At({0, 5.3f, 0}), {{"REPAIRS"}, {8, 1.6f}, palette::navy});
    props::WallLamp(site.At({0, 3.3f, 0}));
    site.Detail().Ink(palette::trim).Cylinder({0, 7.2f, 0}, {0, 7.2f, .08f}, .7f, 12);
    // The pane comes 2 cm further forward than the trim behind it; at equal depth the two discs
    // would fight for the same pixels.
    site.FlatDetail().Ink(palette::pane, LitWindow).Cylinder({0, 7.2f, 0}, {0, 7.2f, .1f}, .56f, 12);
    int number = 0;
    for (const float x : style.gates) {
        RollerDoor(site.At({x, 0, 0}), fmt::format("repair bay door {}", number), style.accent);
        // The number grows here, after the door and the bay have taken their names from it. The
        // poster below therefore counts from one: "repair bay 0" hangs under "LIFT 1".
        Lift(Bay(site, fmt::format("repair bay {}", number++), x, Townsfolk::Mechanic, "mechanic"));
        props::Workbench(back.At({x, 0, .38f}));
        props::Poster(back.At({x, 3.2f, 0}), {2.2f, .9f}, palette::red, fmt::format("LIFT {}", number));
    }
    props::TyreRack(back.At({0, 0, .32f}));
    props::ToolChest(back.At({6, 0, .3f}));
    props::ToolChest(back.At({-6, 0, .3f}), palette::teal);
    props::Compressor(back.At({7.2f, 0, .5f}));
    props::EngineOnStand(site.At({0, 0, -7.6f}, 25));
    props::ToolChest(site.At({0, 0, -3}, 90));
    props::Shelves(plusX.At({-3, 0, .2f}), 2.4f, 2.2f, palette::steel);
    props::Door(plusX.At({.8f, 0, 0}), palette::navy);
    props::Usable(plusX.At({.8f, 0, 0}), "repair store door", {-.6f, 0, -.1f}, {.6f, 2.3f, .25f});
    props::Poster(plusX.At({3.4f, 1.9f, 0}), {1.2f, 1.4f}, palette::yellow.Shaded(.85f), "OIL");
    props::TyreRack(minusX.At({3, 0, .32f}));
    props::Barrel(minusX.At({-3, 0, .5f}), palette::red);
    props::Barrel(minusX.At({-2.2f, 0, .5f}));
    props::TyreStack(site.At({7.5f, 0, .8f}), 4);
    props::OilStain(site.At({3, 0, 6}));
}

/// A roller of bristles round its node's y axis, for the wash to spin.
void Brush(Node& node, float length, Color color) {
    MeshBuilder pen;
    bool isPale = false;
    Divide(-length / 2, length / 2, .34f, [&](float from, float to) {
        isPale = !isPale;
        // Each ring bulges from a radius of .36 at its ends to .47 in the middle, and the widest
        // part decides how close a brush comes to the car.
        pen.Ink(isPale ? palette::trim : color, Indoor).Lathe({{.36f, from}, {.47f, (from + to) / 2}, {.36f, to}}, 8);
    });
    // The axle sticks out .4 m at both ends. An upright brush of 2.7 m at a height of 1.6 so
    // reaches 3.35 m, just into the gantry's beam, which starts at 3.3.
    pen.Ink(palette::iron, Indoor).Tube({0, -length / 2 - .4f, 0}, {0, length / 2 + .4f, 0}, .05f, .05f, 4);
    node.Add<MeshRenderer>(pen.Build()).viewDistance = detailDistance;
}

void Wash(const Site& site) {
    constexpr Color blue = palette::paints[1];
    const HallStyle style{8.4f, 4.6f, palette::walls[0], Rgb(0xdff0f2), blue, Rgb(0x9db8c2)};
    const auto [back, plusX, minusX] = Hall(site, style);
    std::vector<Vec2> vault;
    // Half an ellipse from +x over the top to -x, in nine points. The step of 22.5 is exact as a
    // float, so the sum hits 180 and the last point is not lost. At 4.6 the vault overhangs the
    // wall line at 4.2 by .4 on both sides.
    for (float angle = 0; angle <= 180; angle += 22.5f)
        vault.emplace_back(std::cos(glm::radians(angle)) * 4.6f, std::sin(glm::radians(angle)) * 2.3f);
    RoofOf(site, style).Body().Ink(blue).Prism(vault, -hallDepth / 2 - .3f, hallDepth / 2 + .3f);
    site.FlatBody().Ink(palette::neon, Lamp).Text("CAR WASH", {0, 5.35f, .34f}, .85f);
    // The third number is the bubble's radius, not its depth; they all sit at z = .1.
    for (const Vec3& bubble : {Vec3(3.7f, 6.3f, .6f), Vec3(2.9f, 7, .42f), Vec3(3.8f, 7.5f, .28f),
                               Vec3(-3.8f, 6.1f, .45f), Vec3(-3.3f, 6.85f, .26f)})
        site.Detail().Ink(0xe4f5fb, Lamp).Ball({bubble.x, bubble.y, .1f}, Vec3(bubble.z));

    const Site bay = Bay(site, "wash bay", 0, Townsfolk::Sailor);
    // The brushes and the solids hang from the gantry's own part, apart from the bay, so the whole
    // can be moved as one.
    const Site gantry = bay.Part("wash gantry");
    MeshBuilder pen;
    pen.Ink(palette::yellow, Indoor).Box({-3.1f, 3.3f, -.4f}, {3.1f, 3.8f, .4f}, .75f);
    pen.Mirrored([&] { pen.Box({2.75f, 0, -.4f}, {3.1f, 3.3f, .4f}, .6f); });
    pen.Ink(palette::navy, Indoor).Text("SOAP - RINSE - SHINE", {0, 3.55f, .41f}, .24f);
    gantry.GetNode().Add<MeshRenderer>(pen.Build()).viewDistance = detailDistance;
    Brush(gantry.Point("brush 0", {2.1f, 1.6f, 0}), 2.7f, blue);
    Brush(gantry.Point("brush 1", {-2.1f, 1.6f, 0}), 2.7f, blue);
    // The outer node holds the tilt that lays the roller flat, and the child inside it is free to
    // turn about its own y axis. In a single node, setting the spin would overwrite the tilt.
    Brush(gantry.Point("roller").SetLocalPose({{0, 2.8f, 0}, Euler({0, 0, 90})}).AddChild("brush 2"), 3.1f,
          palette::red);
    // One block a side covers both the leg and the upright brush, from x = 1.7 to 3.1, and leaves
    // 3.4 m between them for the car.
    for (const float x : {-2.4f, 2.4f}) gantry.Solid({x - .7f, 0, -.4f}, {x + .7f, 3.3f, .4f});

    MeshBuilder& drain = bay.FlatFine().Ink(palette::iron, Indoor);
    Spread(-3, 3, .2f, [&](float z) { drain.Flat({-.3f, z - .06f}, {.3f, z + .06f}, .008f); });
    FloorFrame(bay, palette::trim);
    props::Poster(back.At({0, 2, 0}), {3, 1}, blue, "SPARKLE!");
    for (const float x : {-3.3f, -2.5f})
        props::Barrel(back.At({x, 0, .5f}), x < -3 ? palette::blossom : palette::water);
    props::Compressor(back.At({3.2f, 0, .5f}));
    props::Shelves(plusX.At({3.4f, 0, .2f}), 1.6f, 1.45f, palette::trim);
    props::Poster(minusX.At({-3.5f, 1.9f, 0}), {1.3f, 1}, palette::teal, "WAX");
}

void PaintBooth(const Site& site) {
    constexpr std::array rainbow{palette::red,       palette::paints[6], palette::yellow, palette::leaves[0],
                                 palette::paints[5], palette::paints[1], palette::plum};
    const HallStyle style{9, 4.6f, palette::trim, Rgb(0xf6f4ee), palette::plum, Rgb(0xcfcac4)};
    const auto [back, plusX, minusX] = Hall(site, style);
    props::FlatRoof(RoofOf(site, style), {style.width, hallDepth}, palette::plum, 1.4f, .3f);
    site.FlatBody().Ink(palette::neon, Lamp).Text("PAINT SHOP", {0, 5.3f, .34f}, .8f);
    // Heights here count from the wall top: the pipes start at 4.6 + 1.4 = 6 m above the ground.
    for (const float x : {-2.f, 2.f})
        RoofOf(site, style)
            .Detail()
            .Ink(palette::steel)
            .Cylinder({x, 1.4f, 3}, {x, 3, 3}, .35f, 8)
            .Tube({x, 3.1f, 3}, {x, 3.5f, 3}, .6f, 0, 8);

    // Wet paint runs down from the fascia, and a chart of the same colours fills the back wall.
    MeshBuilder &runs = site.FlatDetail(), &chart = back.FlatDetail();
    // Both the runs and the chart advance this one counter, so the chart takes up the colours
    // where the fascia stopped.
    std::size_t stripe = 0;
    Divide(-style.width / 2, style.width / 2, .33f, [&](float from, float to) {
        // A stripe counts as over the gate when its nearer edge lies within the lintel's half
        // width of 2.85. It then ends at 3.8 m, hidden behind the lintel that spans 3.7 to 4.05.
        // Elsewhere luck sets the end: a draw of .5 gives .8 + 1.1 = 1.9 m.
        const bool isOverGate = std::min(std::abs(from), std::abs(to)) < gateWidth / 2 + .15f;
        const float end = isOverGate ? gateHeight : .8f + 2.2f * site.Luck(from), middle = (from + to) / 2;
        runs.Ink(rainbow[stripe++ % rainbow.size()])
            .Polygon({{from, style.height, .03f},
                      {from, end + .14f, .03f},
                      {Lerp(from, middle, .5f), end, .03f},
                      {Lerp(to, middle, .5f), end, .03f},
                      {to, end + .14f, .03f},
                      {to, style.height, .03f}},
                     axis::forward);
    });
    Divide(-2.1f, 2.1f, .61f, [&](float from, float to) {
        const Color color = rainbow[stripe++ % rainbow.size()];
        Divide(1.5f, 3.6f, .55f, [&](float low, float high) {
            // The shade follows the height: the lowest row, at 1.5 m, gets .3 + .39 = .69 of the
            // colour, and higher rows are lighter.
            chart.Ink(color.Shaded(.3f + low * .26f), Indoor)
                .Wall({from + .04f, low + .04f}, {to - .04f, high - .04f}, .02f);
        });
    });

    const Site bay = Bay(site, "paint bay", 0, Townsfolk::Artist);
    FloorFrame(bay, palette::plum);
    MeshBuilder& splashes = bay.FlatFine();
    Spread(-4, 4, .6f, [&](float z) {
        // The offsets 20, 9 and 40 give side, distance and size draws of their own. With luck
        // between 0 and 1, a splash comes no nearer than 2.2 - .28 = 1.92 m to the middle, just
        // outside the painted frame, which ends at 1.87.
        splashes.Ink(bay.Pick(rainbow, z), Indoor)
            .Disc({(bay.Luck(z + 20) < .5f ? -1.f : 1.f) * (2.2f + bay.Luck(z + 9)), .008f, z},
                  .08f + .2f * bay.Luck(z + 40), 7);
    });
    for (const float x : {-3.2f, 3.2f}) props::PaintRack(back.At({x, 0, .25f}));
    props::PaintRack(plusX.At({-2, 0, .25f}));
    props::Compressor(plusX.At({1, 0, .45f}));
    props::Workbench(minusX.At({2, 0, .38f}));
}

/// A board on a post that shows a number plate large, with the camera that reads it while a plate is chosen.
void PlateStand(const Site& site) {
    constexpr float boardHeight = 1.3f, plateScale = 2.2f;
    MeshBuilder& pen = site.Detail();
    pen.Ink(palette::iron, Indoor).Cylinder({0, 0, 0}, {0, .04f, 0}, .32f, 12);
    pen.Tube({0, .04f, 0}, {0, boardHeight - .2f, 0}, .035f, .03f, 8);
    pen.Ink(palette::rubber, Indoor).Box({-.66f, boardHeight - .26f, -.05f}, {.66f, boardHeight + .26f, .01f}, .8f);
    pen.Ink(palette::paints[6], Indoor).Box({-.68f, boardHeight - .3f, -.06f}, {.68f, boardHeight - .26f, .02f});
    site.SolidPost({}, .3f, boardHeight);
    Node& plate = site.Point("display plate", {0, boardHeight, .03f});
    // The scale is on the node and the mesh keeps the plate's normal size, so another plate's mesh
    // put here shows just as large.
    plate.SetLocalScale(Vec3(plateScale));
    plate.Add<MeshRenderer>(PlateMeshOf("", 0)).viewDistance = detailDistance;
    // It looks past the board's left edge, so that the plate stands clear of the panel at the right of the screen.
    props::Viewpoint(site, "plate cam", {.5f, boardHeight + .15f, 2}, {-.75f, boardHeight, 0});
}

void TuningBay(const Site& site) {
    constexpr Color orange = palette::paints[6];
    const HallStyle style{10, 5, palette::navy.Shaded(1.25f), Rgb(0x8494ae), orange, Rgb(0x9a9ea6)};
    const auto [back, plusX, minusX] = Hall(site, style);
    props::FlatRoof(RoofOf(site, style), {style.width, hallDepth}, orange, .35f, .3f);
    props::Chequers(site.At({0, 4.55f, 0}), style.width, 2, .36f);
    const Site crest = site.At({0, 5.4f, .1f});
    // A slanted board: the top edge is as long as the bottom one, 7.8 m, but shifted .6 towards
    // -x. The letters stand 3 cm in front of its face.
    crest.Body().Ink(palette::rubber).Prism({{-3.6f, 0}, {4.2f, 0}, {3.6f, 1.7f}, {-4.2f, 1.7f}}, -.2f, .1f);
    crest.FlatBody().Ink(palette::yellow, Lamp).Text("TUNING", {0, .88f, .13f}, 1.05f);
    for (const float x : {-3.9f, 3.9f}) {
        site.FlatDetail()
            .Ink(orange, Lamp)
            .Wall({x - .32f, 0}, {x - .05f, 4.15f}, .02f)
            .Wall({x + .05f, 0}, {x + .32f, 4.15f}, .02f);
        props::TyreStack(site.At({x * 1.1f, 0, .8f}));
    }

    const Site bay = Bay(site, "tuning bay", 0, Townsfolk::Rocker);
    // The grey disc lies 6 mm above the orange one and is .15 smaller in radius, so only a ring of
    // orange shows. It marks the bay in place of the painted frame.
    bay.FlatDetail()
        .Ink(orange, Indoor)
        .Disc({0, .006f, 0}, 3, 24)
        .Ink(0x566070, Indoor)
        .Disc({0, .012f, 0}, 2.85f, 24);
    props::Chequers(back.At({0, 1.3f, 0}), style.width - 2 * innerFace, 2, .25f);
    int design = 0;
    for (const float y : {2.2f, 3.15f})
        Spread(-2.5f, 2.5f, 1, [&](float x) {
            constexpr std::array rims{palette::trim, palette::yellow, palette::steel, palette::red};
            // The counter runs on through both rows. Four colours against six values from 3 to 8
            // repeat as a pair only after twelve wheels.
            props::Wheel(back.At({x, y, .12f}), rims[design % rims.size()], 3 + design % 6);
            ++design;
        });
    back.FlatDetail().Ink(0x4fe0d6, Glow).Text("LOW AND LOUD", {0, 4.1f, .03f}, .42f);
    // One length serves the three walls: 4.7 just fits the back wall, whose half is 4.78, and the
    // side walls have 5.28.
    for (const Site& wall : {back, plusX, minusX})
        wall.FlatDetail().Ink(orange, Glow).Wall({-4.7f, 4.55f}, {4.7f, 4.63f}, .02f);
    for (const float x : {-3.8f, 3.8f}) props::ToolChest(back.At({x, 0, .3f}), palette::yellow);
    props::Workbench(plusX.At({-2.6f, 0, .38f}));
    props::EngineOnStand(plusX.At({1.6f, 0, .7f}));
    props::Sofa(minusX.At({1, 0, .5f}), 2, palette::red);
    props::Poster(minusX.At({3.6f, 2.1f, 0}), {1.4f, 1.5f}, palette::red, "TURBO");
    PlateStand(bay.At({2.5f, 0, -4.3f}, -30));
}

void Forecourt(const Site& site) {
    site.Ground({-30, hallFront - hallDepth - 1}, {30, -3}, Footing::Asphalt, palette::tarmac);
    // The paving lies over the rear of the asphalt and ends at z = -10.8, a little past the yellow
    // gate lines, which stop at -11.
    site.Ground({-30, hallFront - hallDepth - 1}, {30, hallFront + 5.2f}, Footing::Paving, palette::concrete);
    // The driveways come from the town plan; an entry without a width gets no strip.
    for (const auto& [x, width] : plan::workshops.driveways)
        if (width > 0) site.Ground({x - width / 2, -3}, {x + width / 2, 0}, Footing::Asphalt, palette::tarmac);
    props::PoleSign(site.At({26.5f, 0, -1.5f}, -20), {{"MOTOR", "WORKS"}, {4.4f, 2.6f}, palette::navy, palette::yellow},
                    4.4f);
    props::FloweringBush(site.At({26.5f, 0, -1.5f}));
    Spread(-26, 26, 4, [&](float x) { site.Line({x - 1, -7}, {x + 1, -7}); });
    site.LightPool({0, 0, -8}, {25, 3}, 6, palette::lampLight.Shaded(.22f));
    props::FlowerBed(site.At({0, 0, -1.5f}), {9, 1.6f});
    props::FeatherFlag(site.At({7.6f, 0, -1.5f}), palette::paints[1], "WASH");
    props::FeatherFlag(site.At({-8.2f, 0, -1.5f}), palette::paints[6], "TUNE");
    props::Tree(site.At({-27, 0, -1.5f}), props::TreeKind::Lime);
    for (const float x : {-30.4f, 30.4f}) {
        props::Hedge(site, {x, -4}, {x, -28});
        props::Floodlight(site.At({x * .97f, 0, -7}, x < 0 ? 90 : -90));
    }
    props::VendingMachine(site.At({9.9f, 0, hallFront - .5f}), palette::red, "COLA");
    // Where cars that wait their turn stand: along the eastern hedge, and in the gap beside the repair hall.
    int spot = 0;
    // The last spot is the middle of the gap between the wash, which ends at x = 8, and the repair
    // hall, which begins at 11.5. It is the only one with z below -20 and so the only one turned
    // round.
    for (const Vec3& place : {Vec3(28.6f, 0, -10), Vec3(28.6f, 0, -14.6f), Vec3(9.75f, 0, -21)})
        site.Point(fmt::format("decorative car spot {}", spot++), place, place.z < -20 ? 180.f : 0.f);
    props::Bench(site.At({-2.3f, 0, hallFront - .6f}));
    props::Dumpster(site.At({-15, 0, hallFront - 1.5f}));
    props::BoardFence(site, {-30, -28.2f}, {30, -28.2f});
    Spread(-28, 28, 11, [&](float x) { props::AnyTree(site.At({x, 0, -31.5f}), 1.6f); });
}

}  // namespace

// The halls cover x from 11.5 to 27.5, -.4 to 8, -13.1 to -4.1 and -27 to -17. The gaps between
// them hold the waiting car, the bench and the dumpster that Forecourt places by plain numbers, so
// a wider or shifted hall means moving those too.
void BuildWorkshops(const Site& site) {
    Forecourt(site);
    RepairHall(site.Part("repair hall", {19.5f, 0, hallFront}));
    Wash(site.At({3.8f, 0, hallFront}));
    PaintBooth(site.At({-8.6f, 0, hallFront}));
    TuningBay(site.At({-22, 0, hallFront}));
    // By the tuning hall's western corner, out of the way of its door and of the driveways.
    BuildInspectionBay(site.Part("inspection bay", {-27.3f, 0, hallFront + 5.4f}));
}

}  // namespace forecourt
