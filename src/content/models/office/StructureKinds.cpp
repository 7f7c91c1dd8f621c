#include "content/models/office/PartKinds.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace forecourt::office {
namespace {

using sounds::Ground;

constexpr float half = cellSize / 2, face = wallThickness / 2;
constexpr Color ceiling = Rgb(0xf0e8d8), slabEdge = palette::concrete;

// Walls

/// A wall of one finish, its pillars and solid.
Node::Builder Plain(WallFinish finish) {
    return [=](Node& part) {
        MeshBuilder pen;
        Masonry(pen, {-half, 0}, {half, storeyHeight}, finish);
        Pillars(pen);
        Show(part, pen);
        WallSolid(part);
    };
}

/// Fired brick outside, with its mortar courses.
void BrickWall(Node& part) {
    constexpr float course = .34f;
    const WallFinish finish{
        .outside = palette::brick, .inside = Rgb(0xf0dfc0), .plinth = palette::iron, .panelling = palette::wood};
    MeshBuilder pen;
    Masonry(pen, {-half, 0}, {half, storeyHeight}, finish);
    pen.Ink(palette::brick.Shaded(.72f));
    for (float y = .4f + course; y < storeyHeight - .1f; y += course)
        pen.Wall({-half, y}, {half, y + .03f}, face + .004f);
    Pillars(pen, palette::sandstone);
    Show(part, pen);
    WallSolid(part);
}

/// Washable tiles inside to head height, as in a workshop or a washroom.
void TiledWall(Node& part) {
    constexpr float tile = .3f, top = 1.8f, grout = .012f;
    const WallFinish finish{.outside = palette::walls[4],
                            .inside = Rgb(0xf4f1ea),
                            .plinth = palette::navy,
                            .panelling = Rgb(0xe8f0f0),
                            .panellingHeight = top};
    MeshBuilder pen;
    Masonry(pen, {-half, 0}, {half, storeyHeight}, finish);
    pen.At(Compose({}, {}, {1, 1, -1}), [&] {
        pen.Ink(Rgb(0xb8c8c8), Surface::Indoor);
        for (float y = tile; y < top; y += tile) pen.Wall({-half, y}, {half, y + grout}, face + grout);
        for (float x = -half + tile; x < half - .01f; x += tile) pen.Wall({x, 0}, {x + grout, top}, face + grout);
        pen.Ink(palette::teal, Surface::Indoor).Wall({-half, top}, {half, top + .06f}, face + grout + .002f);
    });
    Pillars(pen);
    Show(part, pen);
    WallSolid(part);
}

/// Waist-high, with a cap: it parts a room without closing it.
void HalfWall(Node& part) {
    constexpr float top = 1.1f, cap = .06f;
    MeshBuilder pen;
    Masonry(pen, {-half, 0}, {half, top});
    pen.Ink(palette::trim).Box({-half, top, -face - .03f}, {half, top + cap, face + .03f}, .9f);
    Show(part, pen);
    WallSolid(part, {-half, 0}, {half, top + cap});
}

/// Steel posts and rails, for the edge of an upper floor or round a stairwell.
void Railing(Node& part) {
    constexpr float top = 1.05f, post = .035f, rail = .025f;
    MeshBuilder pen;
    pen.Ink(palette::steel);
    for (const float x : {-half + post, 0.f, half - post}) pen.Box({x - post, 0, -post}, {x + post, top, post}, .8f);
    pen.Ink(palette::iron).Box({-half, top - .05f, -.04f}, {half, top + .02f, .04f});
    pen.Ink(palette::steel);
    for (const float y : {.35f, .7f}) pen.Box({-half, y - rail, -rail}, {half, y + rail, rail});
    pen.Ink(palette::yellow).Box({-half, 0, -.05f}, {half, .1f, .05f});
    Show(part, pen);
    WallSolid(part, {-half, 0}, {half, top + .02f});
}

/// The band over the top of a wall, long enough to meet the next one round a corner; along a wall, neighbours
/// overlap unseen.
void Fascia(Node& part) {
    constexpr float top = storeyHeight + fasciaHeight;
    MeshBuilder pen;
    const auto band = [&](float low, float high, float reach) {
        pen.Box({-half - reach + .01f, low, 0}, {half + reach - .01f, high, reach});
    };
    pen.Ink(palette::teal);
    band(storeyHeight, top, fasciaReach);
    pen.Ink(palette::cream);
    band(top, top + .14f, fasciaReach + .14f);
    pen.Ink(palette::yellow, Surface::Lamp);
    const float strip = fasciaReach + .03f;
    pen.Wall({-half - strip, storeyHeight - .02f}, {half + strip, storeyHeight + .12f}, strip);
    Show(part, pen);
    Solid(part, {-half, storeyHeight, 0}, {half, top, fasciaReach});
}

// Floors: each carries a "wall" socket at the middle of each edge, facing out of its cell.

void EdgeSockets(Node& part) {
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        Node& socket = part.AddChild("wall socket", Yaw(yaw) * Vec3(0, 0, half), yaw);
        socket.Add<PartSocket>().fitting = "wall";
    }
}

/// A checkerboard of tiles, or boards, on the top of a floor.
struct FloorFinish {
    Color light, dark;
    int pieces = 4;
    bool isBoarded = false;
};

void Finish(MeshBuilder& pen, const FloorFinish& finish) {
    const float size = cellSize / static_cast<float>(finish.pieces);
    for (int column = 0; column < finish.pieces; ++column) {
        if (finish.isBoarded) {
            const float x = static_cast<float>(column) * size - half;
            pen.Ink(column % 2 ? finish.light : finish.dark, Surface::Floor)
                .Flat({x, -half}, {x + size, half}, floorTop);
            continue;
        }
        for (int row = 0; row < finish.pieces; ++row) {
            const Vec2 corner = Vec2(column, row) * size - half;
            pen.Ink((column + row) % 2 ? finish.light : finish.dark, Surface::Floor)
                .Flat(corner, corner + size, floorTop);
        }
    }
}

/// The slab's four sides, which show where no wall stands on them.
void SlabEdges(MeshBuilder& pen, float depth) {
    for (const float yaw : {0.f, 90.f, 180.f, 270.f})
        pen.At(Place({}, yaw), [&] { pen.Ink(slabEdge).Wall({-half, -depth}, {half, floorTop}, half, .85f); });
}

/// The underside, which is the ceiling of the storey below, with its light.
void Ceiling(MeshBuilder& pen) {
    pen.At(Compose({0, -slabDepth, 0}, {}, {1, -1, 1}), [&] {
        pen.Ink(ceiling, Surface::Indoor).Flat(Vec2(-half), Vec2(half));
        pen.Ink(palette::steel, Surface::Indoor).Flat({-.76f, -.26f}, {.76f, .26f}, .02f);
        pen.Ink(palette::neon, Surface::Glow).Flat({-.7f, -.2f}, {.7f, .2f}, .04f);
    });
}

/// What stands in the cell under a ceiling is lit like the room that the ceiling closes. The box keeps a little
/// short of the cell's lines, where the walls stand, which would otherwise take the room's light on their outsides.
void LightTheRoomBelow(Node& part) {
    constexpr float shortOfTheLines = .02f, overTheFloor = .05f;
    const float side = half - shortOfTheLines;
    part.AddChild("room light", axis::down * storeyPitch)
        .Add<RoomLight>(
            Bounds{{-side, floorTop + overTheFloor, -side}, {side, storeyPitch - slabDepth - overTheFloor, side}});
}

Node::Builder Foundation(FloorFinish finish, Ground ground) {
    return [=](Node& part) {
        MeshBuilder pen;
        Finish(pen, finish);
        Show(part, pen, false);
        Walkway(part, {-half, -footingDepth, -half}, {half, floorTop, half}, ground);
        EdgeSockets(part);
    };
}

Node::Builder UpperFloor(FloorFinish finish, Ground ground) {
    return [=](Node& part) {
        MeshBuilder pen;
        Finish(pen, finish);
        SlabEdges(pen, slabDepth);
        Ceiling(pen);
        Show(part, pen);
        Walkway(part, {-half, -slabDepth, -half}, {half, floorTop, half}, ground);
        EdgeSockets(part);
        LightTheRoomBelow(part);
    };
}

/// The top of the building: tarred, with a drain, over the ceiling of the storey below.
void Roof(Node& part) {
    MeshBuilder pen;
    pen.Ink(palette::tarmac).Flat(Vec2(-half), Vec2(half), floorTop);
    pen.Ink(palette::iron).Disc({0, floorTop + .005f, 0}, .12f, 8);
    SlabEdges(pen, slabDepth);
    Ceiling(pen);
    Show(part, pen);
    Walkway(part, {-half, -slabDepth, -half}, {half, floorTop, half}, Ground::Gravel);
    EdgeSockets(part);
    LightTheRoomBelow(part);
}

constexpr float inset = .03f;
const Bounds footingRoom{{-half + inset, -footingDepth + .05f, -half + inset}, {half - inset, 0, half - inset}};
const Bounds slabRoom{{-half + inset, -slabDepth + .02f, -half + inset}, {half - inset, 0, half - inset}};

}  // namespace

std::vector<PartKind> StructureKinds() {
    const FloorFinish tiles{Rgb(0xe6dcc8), Rgb(0xcfc8ba)}, slate{Rgb(0xb9bcc0), Rgb(0x9ea3a8), 3};
    const FloorFinish oak{palette::plank, palette::plank.Shaded(.9f), 10, true};
    PartKind fascia{.identifier = "fascia",
                    .name = "fascia",
                    .type = "Fascia",
                    .socket = "fascia",
                    .turnStep = 360,
                    .room = {{-half + .06f, storeyHeight + .05f, face + .02f},
                             {half - .06f, storeyHeight + fasciaHeight, fasciaReach}},
                    .build = Fascia};
    return {
        WallKind("wall", Plain({})),
        WallKind("painted wall",
                 Plain({.outside = palette::walls[1], .inside = Rgb(0xf0dfc0), .panelling = palette::navy})),
        WallKind("yellow wall",
                 Plain({.outside = palette::walls[2], .inside = Rgb(0xf6ecd6), .panelling = palette::red})),
        WallKind("brick wall", BrickWall),
        WallKind("tiled wall", TiledWall),
        WallKind("half wall", HalfWall),
        WallKind("railing", Railing),
        CellKind("foundation", "Foundation", footingRoom, Foundation(tiles, Ground::Tile)),
        CellKind("concrete foundation", "Foundation", footingRoom, Foundation(slate, Ground::Paving)),
        CellKind("floor", "Floor", slabRoom, UpperFloor(tiles, Ground::Tile)),
        CellKind("wood floor", "Floor", slabRoom, UpperFloor(oak, Ground::Wood)),
        CellKind("roof", "Floor", slabRoom, Roof),
        std::move(fascia),
    };
}

}  // namespace forecourt::office
