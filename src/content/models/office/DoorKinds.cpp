/*
 * Builds the walls that have a way through them, from a bare archway to a garage door. A builder
 * draws the fixed parts into one MeshBuilder, shows them as the wall's mesh and puts solids round
 * the holes; leaves that move are child nodes with their own mesh, collider, sound and door
 * behaviour. Doorway and DoubleGlassDoor do this by themselves, while the masonry walls come from
 * Opening, which takes the holes and an optional function to fit them out. Holes and leaves are
 * mostly given as separate numbers, so a change to one has to be carried to the other.
 */
#include <functional>

#include "content/models/office/PartKinds.h"
#include "content/models/props/Fittings.h"
#include "content/sounds/Things.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/office/OfficeDoor.h"
#include "game/office/SecurityOfficeDoor.h"
#include "game/town/Door.h"

namespace forecourt::office {
namespace {

constexpr float half = cellSize / 2, face = wallThickness / 2, leafThickness = .06f;
// The width serves twice: Doorway leaves .8 free to either side of the middle, and FrontDoor hangs
// the leaf at -.8.
constexpr Vec2 frontDoorSize{1.6f, transom - .08f};

/// A leaf on its hinge at the foot of the opening's edge, swinging inwards; one hinged at the right mirrors one
/// hinged at the left.
Node& Hinge(Node& part, std::string name, float x, const props::DoorStyle& style, bool isHingedRight = false) {
    // The outer node holds the place and the half turn; the inner one, which is returned, carries
    // the collider and the door's behaviour.
    Node& hinge = part.AddChild(name + " hinge", {x, floorTop, 0}, isHingedRight ? 180 : 0).AddChild(name);
    hinge.SetLayer(layer::interaction);
    hinge.AddChild("leaf").SetLayer(layer::scenery).Add<MeshRenderer>(props::DoorLeaf(style)).viewDistance =
        detailDistance;
    // The leaf's hinged edge lies at x = 0 and its foot at y = 0, so the box is moved by half the
    // size: .55 and 1.125 for a leaf of 1.1 by 2.25.
    hinge.Add<Collider>(BoxShape{{style.size, leafThickness}}, Vec3(style.size / 2.f, 0));
    return hinge;
}

/// A door of the town's kind, which the player opens and shuts.
void SwingingDoor(Node& part, std::string name, float x, const props::DoorStyle& style, bool isHingedRight = false) {
    Node& hinge = Hinge(part, std::move(name), x, style, isHingedRight);
    auto& door = hinge.Add<Door>();
    door.closeRot = {0, isHingedRight ? 180 : 0, 0};
    door.openRot = door.closeRot + Vec3(0, isHingedRight ? -100 : 100, 0);
    door.source = hinge.Add<AudioSource>(Sound{.spatialBlend = 1});
    door.openClip = sounds::DoorOpen();
    door.closeClip = sounds::DoorClose();
}

/// A steel leaf that slides into the wall beside its opening, leaving a hand's width of it covered.
void SlidingSecurityDoor(Node& part, const Hole& hole) {
    // The leaf takes its size from the hole, so the two can't drift apart.
    const props::DoorStyle style{.color = palette::steel, .size = hole.to - hole.from};
    const Vec3 closed{hole.from.x, floorTop, 0};
    Node& leaf = part.AddChild("security door", closed).SetLayer(layer::interaction);
    leaf.AddChild("leaf").SetLayer(layer::scenery).Add<MeshRenderer>(props::DoorLeaf(style)).viewDistance =
        detailDistance;
    leaf.Add<Collider>(BoxShape{{style.size, leafThickness}}, Vec3(style.size / 2.f, 0));
    auto& door = leaf.Add<SecurityOfficeDoor>();
    door.closePos = closed;
    // In a hole from -.55 to .55 the leaf's near edge moves 1.0, to .45, and its first .1 still
    // stands in the opening.
    door.openPos = closed + Vec3(style.size.x - .1f, 0, 0);
    door.source = leaf.Add<AudioSource>(Sound{.spatialBlend = 1});
    door.clip = sounds::SlidingDoor();
}

/// The office's front door: buyers and the employee open it as they come.
void FrontDoor(Node& part) {
    Node& hinge = Hinge(part, "office door", -frontDoorSize.x / 2, {.size = frontDoorSize, .isGlazed = true});
    auto& door = hinge.Add<OfficeDoor>();
    door.audioSource = hinge.Add<AudioSource>(Sound{.spatialBlend = 1});
    door.openClip = sounds::DoorOpen();
    door.closeClip = sounds::DoorClose();
}

/// Glass round a door: kick plates beside it and a light above.
void Doorway(Node& part) {
    constexpr float side = frontDoorSize.x / 2;
    MeshBuilder pen;
    pen.Mirrored([&] {
        Bar(pen, {side, 0}, {side + .08f, transom}, .06f);
        Bar(pen, {side, 0}, {half, .22f});
        Pane(pen, {side, 0}, {half, transom});
    });
    Bar(pen, {-half, transom - .06f}, {half, transom + .04f}, .07f);
    Pane(pen, {-half, transom}, {half, storeyHeight});
    Pillars(pen);
    Show(part, pen);
    const Hole opening{{-side, 0}, {side, transom}};
    // The solids leave the opening free; what closes it is the collider that Hinge gives the leaf.
    WallSolidAround(part, {&opening, 1});
    FrontDoor(part);
}

/// The frame round a hole for walking through, and a step at its foot.
void Jambs(MeshBuilder& pen, const Hole& hole, Color color, float width = .08f) {
    const auto [from, to] = hole;
    // The posts stand outside the hole and the lintel runs over both, so the way through keeps its
    // full width. A hole from -.55 to .55 gets a frame from -.63 to .63.
    for (const float x : {from.x - width, to.x}) Bar(pen, {x, 0}, {x + width, to.y}, face + .03f, color);
    Bar(pen, {from.x - width, to.y}, {to.x + width, to.y + width}, face + .03f, color);
    // The extra .005 lifts the step clear of the floor's top, as two faces at one height would
    // flicker.
    pen.Ink(palette::stone).Box({from.x, 0, -face}, {to.x, floorTop + .005f, face + .05f});
}

/// Masonry with doors in it: holes to walk through, each perhaps with its leaves.
Node::Builder Opening(std::vector<Hole> holes, WallFinish finish, Color jambs,
                      std::function<void(Node&, MeshBuilder&)> fit = nullptr) {
    // Everything is captured by copy, because the builder runs after this call has returned and
    // its parameters are gone.
    return [=](Node& part) {
        MeshBuilder pen;
        MasonryAround(pen, holes, finish);
        for (const Hole& hole : holes) Jambs(pen, hole, jambs);
        // `fit` runs before Show, so what it adds to `pen` becomes part of the wall's mesh. It may
        // also hang nodes of its own under `part`.
        if (fit) fit(part, pen);
        Pillars(pen);
        Show(part, pen);
        WallSolidAround(part, holes);
    };
}

/// Automatic glass doors, standing open behind the glass beside them.
void DoubleGlassDoor(Node& part) {
    constexpr float side = 1, top = 2.4f;
    MeshBuilder pen;
    pen.Mirrored([&] {
        Bar(pen, {side, 0}, {side + .06f, top}, .06f, palette::iron);
        Bar(pen, {side, 0}, {half, .15f}, face, palette::iron);
        Pane(pen, {side, 0}, {half, top});
        // The leaf, slid aside inside.
        pen.At(Vec3(side - .05f, 0, -.07f), [&] {
            Bar(pen, {0, floorTop}, {.05f, top - .05f}, .02f, palette::iron);
            Pane(pen, {0, floorTop}, {half - side + .02f, top - .05f});
        });
    });
    Bar(pen, {-half, top}, {half, top + .22f}, .08f, palette::iron);
    // Stands .001 before the bar's face at .08; at the same depth the two would flicker.
    pen.Ink(palette::neon, Surface::Lamp).Wall({-.5f, top + .06f}, {.5f, top + .16f}, .081f);
    Pane(pen, {-half, top + .22f}, {half, storeyHeight});
    pen.Ink(palette::rubber).Box({-side, 0, -.6f}, {side, floorTop + .005f, .6f});
    Pillars(pen, palette::iron);
    Show(part, pen);
    const Hole opening{{-side, 0}, {side, top}};
    WallSolidAround(part, {&opening, 1});
}

/// Rolled up under its drum: a car drives through.
void RollerGarageDoor(Node&, MeshBuilder& pen) {
    // These must match the hole that DoorKinds gives this kind, from -1.3 to 1.3 and 2.9 high.
    constexpr float side = 1.3f, top = 2.9f;
    pen.Ink(palette::steel).Box({-side - .05f, top, face}, {side + .05f, storeyHeight - .1f, face + .3f}, .9f);
    pen.Ink(palette::steel.Shaded(.82f));
    // The grooves lie .002 before the drum's front, one every .08.
    for (float y = top + .04f; y < storeyHeight - .1f; y += .08f)
        pen.Wall({-side - .05f, y}, {side + .05f, y + .02f}, face + .302f);
    // Hazard stripes up the jambs, where a wing mirror might catch.
    for (const float x : {-side - .08f, side}) {
        // Four pairs of yellow and iron, .15 each, reach up to 1.2. Their place, their width of
        // .08 and face + .031 follow the posts that Jambs draws, .08 wide with their front at face
        // + .03, so change them together.
        for (float y = 0; y < 1.2f; y += .3f) {
            pen.Ink(palette::yellow).Wall({x, y}, {x + .08f, y + .15f}, face + .031f);
            pen.Ink(palette::iron).Wall({x, y + .15f}, {x + .08f, y + .3f}, face + .031f);
        }
    }
    pen.Ink(palette::iron).Box({-.1f, top - .2f, -face - .02f}, {.1f, top - .05f, -face});
}

}  // namespace

std::vector<PartKind> DoorKinds() {
    using props::DoorStyle;
    const WallFinish plain{},
        painted{.outside = palette::walls[3], .inside = Rgb(0xf0e6d2), .panelling = palette::green};
    const WallFinish brick{
        .outside = palette::brick, .inside = Rgb(0xf0dfc0), .plinth = palette::iron, .panelling = palette::wood};
    // `single` fits one leaf 1.1 wide hinged at -.55, and `pair` two of .85 hinged at -.85 and
    // .85. The leaves below repeat these sizes.
    const Hole single{{-.55f, 0}, {.55f, 2.25f}}, pair{{-.85f, 0}, {.85f, 2.35f}};
    return {
        WallKind("doorway", Doorway),
        WallKind("double glass door", DoubleGlassDoor),
        WallKind("french doors", Opening({pair}, painted, palette::trim,
                                         [](Node& part, MeshBuilder&) {
                                             const DoorStyle leaf{
                                                 .color = palette::trim, .size = {.85f, 2.35f}, .isGlazed = true};
                                             SwingingDoor(part, "left door", -.85f, leaf);
                                             SwingingDoor(part, "right door", .85f, leaf, true);
                                         })),
        WallKind("wooden door", Opening({single}, plain, palette::wood,
                                        [](Node& part, MeshBuilder&) {
                                            SwingingDoor(part, "door", -.55f,
                                                         {.color = palette::wood, .size = {1.1f, 2.25f}});
                                        })),
        WallKind(
            "back door",
            Opening({single}, brick, palette::iron,
                    [single](Node& part, MeshBuilder& pen) {
                        SlidingSecurityDoor(part, single);
                        pen.Ink(palette::iron).Box({-.15f, 2.45f, face}, {.15f, 2.6f, face + .12f});
                        pen.Ink(palette::bulb, Surface::Lamp).Box({-.1f, 2.4f, face + .02f}, {.1f, 2.45f, face + .1f});
                    })),
        WallKind("office door",
                 Opening({{{-.9f, 0}, {.1f, 2.25f}}, {{.3f, .1f}, {.85f, 2.25f}}}, plain, palette::navy,
                         [](Node& part, MeshBuilder& pen) {
                             Pane(pen, {.3f, .1f}, {.85f, 2.25f});
                             // Opening leaves its holes free to pass, so the glazed one beside the
                             // door gets a solid of its own.
                             WallSolid(part, {.3f, .1f}, {.85f, 2.25f});
                             pen.Ink(palette::trim.WithAlpha(.5f), Surface::Glass).Wall({.3f, 1}, {.85f, 1.6f}, .015f);
                             SwingingDoor(part, "door", -.9f, {.color = palette::navy, .size = {1, 2.25f}});
                         })),
        WallKind("archway", Opening({{{-.9f, 0}, {.9f, 2.5f}}}, plain, palette::sandstone)),
        WallKind("roller garage door", Opening({{{-1.3f, 0}, {1.3f, 2.9f}}}, brick, palette::iron, RollerGarageDoor)),
    };
}

}  // namespace forecourt::office
