#include "content/models/office/OfficeParts.h"

#include "content/models/props/BuildingParts.h"
#include "content/models/props/Fittings.h"
#include "content/sounds/Things.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/office/OfficeDoor.h"

namespace forecourt::office {
namespace {

constexpr float half = cellSize / 2, face = wallThickness / 2, floorHeight = props::roomFloorHeight;
constexpr float transom = 2.55f;
constexpr Vec2 doorSize{1.6f, transom - .08f};
constexpr Color plaster = Rgb(0xf3e6cc);

void Masonry(MeshBuilder& pen, Vec2 from, Vec2 to) {
    // Shaded by height in the whole wall, so that no seam shows between its pieces.
    const auto shadeAt = [](float y) { return Lerp(.84f, 1.f, y / storeyHeight); };
    const float top = shadeAt(to.y), foot = shadeAt(from.y) / top;
    pen.Ink(palette::cream.Shaded(top)).Wall(from, to, face, foot);
    if (from.y == 0) pen.Ink(palette::stone).Wall(from, {to.x, .4f}, face + .02f);
    pen.At(Compose({}, {}, {1, 1, -1}), [&] {
        pen.Ink(plaster.Shaded(top), Surface::Indoor).Wall(from, to, face, foot);
        if (from.y == 0) pen.Ink(palette::teal, Surface::Indoor).Wall(from, {to.x, .9f}, face + .008f, .7f);
    });
}

/// A bar of a frame, which takes the daylight outside and the room's light inside.
void Bar(MeshBuilder& pen, Vec2 from, Vec2 to, float depth = face) {
    pen.Ink(palette::trim).Box({from, 0}, {to, depth});
    pen.Ink(palette::trim.Shaded(.9f), Surface::Indoor).Box({from, -depth}, {to, 0}, .85f);
}

void Pane(MeshBuilder& pen, Vec2 from, Vec2 to) {
    pen.Ink(Rgb(0xbfe2ec).WithAlpha(.08f), Surface::Glass).Wall(from, to, .01f);
    pen.At(Compose({}, {}, {1, 1, -1}), [&] { pen.Wall(from, to, .01f); });
}

/// The halves of the pillars at both ends, which also close the corners.
void Pillars(MeshBuilder& pen) {
    constexpr float radius = face + .03f;
    pen.Mirrored([&] {
        pen.Ink(palette::trim).Box({half - radius, 0, 0}, {half + radius, storeyHeight, radius}, .85f);
        pen.Ink(palette::trim.Shaded(.9f), Surface::Indoor)
            .Box({half - radius, 0, -radius}, {half + face, storeyHeight, 0}, .85f);
    });
}

void WallSolid(const Site& part, Vec2 from = {-half, 0}, Vec2 to = {half, storeyHeight}) {
    part.Solid({from, -face}, {to, face});
}

void Foundation(const Site& part, MeshBuilder& pen) {
    constexpr float tile = cellSize / 4;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            const Vec2 corner = Vec2(column, row) * tile - half;
            pen.Ink((column + row) % 2 ? 0xe6dcc8 : 0xcfc8ba, Surface::Floor).Flat(corner, corner + tile, floorHeight);
        }
    part.Floor({-half, -.5f, -half}, {half, floorHeight, half}, Footing::Tile);
}

void Roof(const Site& part, MeshBuilder& pen) {
    const Vec3 from(-half, storeyHeight, -half), to(half, storeyHeight + .3f, half);
    pen.Ink(palette::tarmac).Flat(Vec2(-half), Vec2(half), to.y);
    pen.At(Compose({0, storeyHeight, 0}, {}, {1, -1, 1}), [&] {
        pen.Ink(0xf0e8d8, Surface::Indoor).Flat(Vec2(-half), Vec2(half));
        pen.Ink(palette::steel, Surface::Indoor).Flat({-.76f, -.26f}, {.76f, .26f}, .02f);
        pen.Ink(palette::neon, Surface::Glow).Flat({-.7f, -.2f}, {.7f, .2f}, .04f);
    });
    part.Solid(from, to);
}

void Wall(const Site& part, MeshBuilder& pen) {
    Masonry(pen, {-half, 0}, {half, storeyHeight});
    Pillars(pen);
    WallSolid(part);
}

void Window(const Site& part, MeshBuilder& pen) {
    constexpr float side = .9f, sill = 1.05f, frame = .07f, depth = face + .04f;
    Masonry(pen, {-side, 0}, {side, sill});
    Masonry(pen, {-side, transom}, {side, storeyHeight});
    pen.Mirrored([&] {
        Masonry(pen, {side, 0}, {half, storeyHeight});
        Bar(pen, {side - frame, sill}, {side + frame, transom}, depth);
    });
    for (const float y : {sill, transom}) Bar(pen, {-side - frame, y - frame}, {side + frame, y + frame}, depth + .02f);
    Bar(pen, {-.03f, sill}, {.03f, transom}, .04f);
    Pane(pen, {-side, sill}, {side, transom});
    Pillars(pen);
    WallSolid(part);
}

void Showroom(const Site& part, MeshBuilder& pen) {
    Bar(pen, {-half, 0}, {half, .22f});
    Bar(pen, {-half, transom - .04f}, {half, transom + .04f}, .05f);
    Pane(pen, {-half, 0}, {half, storeyHeight});
    Pillars(pen);
    WallSolid(part);
}

/// Hinged at the left of the opening and swinging inwards, like every door of the town.
void FrontDoor(const Site& part) {
    constexpr float leafThickness = .06f;
    const props::DoorStyle style{.size = doorSize, .isGlazed = true};
    Node& hinge = part.Point("office door hinge", {-doorSize.x / 2, .03f, 0}).AddChild("office door");
    hinge.SetLayer(layer::interaction);
    hinge.AddChild("leaf").SetLayer(layer::scenery).Add<MeshRenderer>(props::DoorLeaf(style)).viewDistance =
        detailDistance;
    hinge.Add<Collider>(BoxShape{{doorSize, leafThickness}}, Vec3(doorSize / 2.f, 0));
    auto& door = hinge.Add<OfficeDoor>();
    door.audioSource = hinge.Add<AudioSource>(Sound{.spatialBlend = 1});
    door.openClip = sounds::DoorOpen();
    door.closeClip = sounds::DoorClose();
}

void Door(const Site& part, MeshBuilder& pen) {
    constexpr float side = doorSize.x / 2;
    pen.Mirrored([&] {
        Bar(pen, {side, 0}, {side + .08f, transom}, .06f);
        Bar(pen, {side, 0}, {half, .22f});
        Pane(pen, {side, 0}, {half, transom});
    });
    Bar(pen, {-half, transom - .06f}, {half, transom + .04f}, .07f);
    Pane(pen, {-half, transom}, {half, storeyHeight});
    Pillars(pen);
    WallSolid(part, {-half, 0}, {-side, storeyHeight});
    WallSolid(part, {side, 0}, {half, storeyHeight});
    WallSolid(part, {-side, transom}, {side, storeyHeight});
    FrontDoor(part);
}

/// It is long enough to meet the next one round a corner; along a wall, neighbours overlap unseen.
void Fascia(const Site& part, MeshBuilder& pen) {
    constexpr float top = storeyHeight + fasciaHeight;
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
    part.Solid({-half, storeyHeight, 0}, {half, top, fasciaReach});
}

struct Recipe {
    const char* name;
    void (*make)(const Site&, MeshBuilder&);
};

/// In the order of `PartKind`.
constexpr Recipe recipes[] = {{"foundation", Foundation},    {"roof", Roof},    {"wall", Wall},    {"window", Window},
                              {"showroom window", Showroom}, {"doorway", Door}, {"fascia", Fascia}};

}  // namespace

std::vector<Placement> FirstLayout() {
    using enum PartKind;
    constexpr int columns = 5, rows = 3;
    constexpr Vec3 middle{0, 0, cellSize};
    std::vector<Placement> layout;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            for (const PartKind kind : {Foundation, Roof})
                layout.push_back({kind, Vec3(column - columns / 2, 0, row) * cellSize});

    // From the left of one who stands outside.
    const auto side = [&](float yaw, float distance, std::initializer_list<PartKind> kinds) {
        float x = static_cast<float>(kinds.size() - 1) * half;
        for (const PartKind kind : kinds) {
            const Vec3 position = glm::round((middle + Yaw(yaw) * Vec3(x, 0, distance)) / half) * half;
            layout.insert(layout.end(), {{kind, position, yaw}, {Fascia, position, yaw}});
            x -= cellSize;
        }
    };
    side(0, rows * half, {Showroom, Showroom, Door, Showroom, Window});
    side(90, columns * half, {Wall, Showroom, Showroom});
    side(180, rows * half, {Wall, Wall, Wall, Wall, Wall});
    side(270, columns * half, {Wall, Window, Wall});
    return layout;
}

Node& AddPart(const Site& site, const Placement& placement) {
    const auto& [name, make] = recipes[static_cast<std::size_t>(placement.kind)];
    const Site part = site.Part(name, placement.position, placement.yaw);
    MeshBuilder pen;
    make(part, pen);
    part.GetNode().Add<MeshRenderer>(pen.Build()).castsShadow = placement.kind != PartKind::Foundation;
    return part.GetNode();
}

}  // namespace forecourt::office
