/*
 * Builds the looks a player can choose from, for two rooms, and leaves them standing together in
 * the scene under names by which they can be shown or hidden. FurnishOffice and FurnishHouse call
 * one builder per part; a builder asks Variant or Look for a named node, moves to its place with
 * At and draws there. Rugs and wall paint take another path: they are drawn into a MeshBuilder
 * first and handed to Paintable, which makes the node. The name is the link between a look and
 * whoever switches it, so builders and viewpoints must spell a part the same way.
 */
#include "content/places/Furnishings.h"

#include <fmt/core.h>

#include "content/models/office/OfficeFurniture.h"
#include "content/models/office/OfficeParts.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"

namespace forecourt {
namespace {

using namespace props;

constexpr Color white{1, 1, 1, 1};
/// The office's wall above its panelling, from the floor up.
constexpr float panellingTop = 1.02f;
// The middle lines of the walls, with officeSide as half the width: the room is 15 wide and 9
// deep, and its origin lies 1.5 in front of the back wall. Whatever hangs on a wall must add half
// of office::wallThickness to come out on the inner face, as WallPaint and NeonSign do.
constexpr float officeSide = 7.5f, officeBack = -1.5f, officeFront = 7.5f;

/// A look of its own, on a node under the area's, switched on or off as a whole.
Site Look(const Site& area, std::string name) { return Site(area.GetNode().AddChild(std::move(name))); }

// Numbers start at 0, so the second desk is "desk 1". A call adds a node, so a look made of
// several pieces, such as a pair of lamps, keeps the returned Site and places them all from it; a
// second call would split the look over two nodes of the same name.
Site Variant(const Site& area, std::string_view part, int variant) {
    return Look(area, fmt::format("{} {}", part, variant));
}

/// A mesh drawn in white and greys, which the part's variants colour.
Node& Paintable(const Site& area, std::string name, MeshBuilder& pen, bool castsShadow) {
    // The node gets no placement of its own, so the pen must already hold points in the area's
    // frame. PaintableRug and WallPaint see to that by drawing inside Place.
    Node& node = area.GetNode().AddChild(std::move(name));
    node.SetLayer(layer::scenery);
    node.Add<MeshRenderer>(pen.Build()).castsShadow = castsShadow;
    return node;
}

/// A rug to be recoloured: a border, a field and a diamond, in shades of one colour.
void PaintableRug(const Site& area, std::string name, Vec3 centre, float yaw, Vec2 size) {
    // Both sides of `size` must be well over .4, since the inner field is inset by .2 from each
    // edge and would turn inside out on a smaller rug.
    const Vec2 half = size / 2.f;
    MeshBuilder pen;
    pen.At(Place(centre, yaw), [&] {
        // The five layers climb by .002, from .038 to .046. At one height they would flicker
        // through each other.
        pen.Ink(white.Shaded(.8f), Surface::Floor).Flat(-half, half, .038f);
        pen.Ink(white, Surface::Floor).Flat(-half + .12f, half - .12f, .04f);
        pen.Ink(white.Shaded(.78f), Surface::Floor).Flat(-half + .2f, half - .2f, .042f);
        // The diamond reaches four fifths of the way to the inner field's edge. For the desk's rug
        // of 3.8 by 3.6, half is 1.9 by 1.8, the field 1.7 by 1.6 and the tips 1.36 and 1.28; the
        // heart then comes to .544 by .512.
        const Vec2 tip = (half - .2f) * .8f;
        pen.Ink(white.Shaded(.95f), Surface::Floor)
            .Polygon({{tip.x, .044f, 0}, {0, .044f, tip.y}, {-tip.x, .044f, 0}, {0, .044f, -tip.y}}, axis::up);
        const Vec2 heart = tip * .4f;
        pen.Ink(white, Surface::Floor)
            .Polygon({{heart.x, .046f, 0}, {0, .046f, heart.y}, {-heart.x, .046f, 0}, {0, .046f, -heart.y}}, axis::up);
    });
    Paintable(area, std::move(name), pen, false);
}

void View(const Site& area, std::string name, Vec3 from, Vec3 towards) {
    Viewpoint(area, std::move(name), from, towards);
}

// The office

void Desks(const Site& office) {
    // ToRoot() yields a point and no turn, which is why the 180 is given again for the three
    // desks. DeskLamps repeats this place, and the desk's rug lies .2 in front of it, so they have
    // to move together.
    const Site at = office.At({-4.4f, 0, 1.5f}, 180);
    office::Desk(Variant(office, "desk", 0).At(at.ToRoot(), 180));
    // A long oak table, and a dark desk with a glass top on chrome legs.
    const Site oak = Variant(office, "desk", 1).At(at.ToRoot(), 180);
    // The top must end at office::deskHeight here and on the dark desk below, because the table
    // lamp of DeskLamps is set at that height whichever desk is shown.
    Table(oak, {1.9f, .85f}, palette::plank, office::deskHeight);
    IndoorBox(oak, {-.9f, 0, -.36f}, {-.45f, .7f, .3f}, palette::wood);
    const Site dark = Variant(office, "desk", 2).At(at.ToRoot(), 180);
    // The top is .04 thick, and the blocks under it stop where it begins. Between them .7 stays
    // free for the knees, crossed at the back by a thin steel bar.
    IndoorBox(dark, {-1, office::deskHeight - .04f, -.42f}, {1, office::deskHeight, .42f}, palette::glass);
    IndoorBox(dark, {-.95f, 0, -.38f}, {-.35f, office::deskHeight - .04f, .38f}, palette::iron);
    IndoorBox(dark, {.35f, 0, -.38f}, {.95f, office::deskHeight - .04f, .38f}, palette::iron);
    IndoorBox(dark, {-.35f, .4f, -.36f}, {.35f, .44f, -.3f}, palette::steel);
    // One solid for the whole desk, the knee space included, so nobody can walk in under the top.
    dark.Solid({-1, 0, -.42f}, {1, office::deskHeight, .42f});
}

// Offsets are added after ToRoot(), so they run along the room's axes and not along those of the
// turned desk: the floor lamp's -1.4 takes it from x -4.4 to -5.8.
void DeskLamps(const Site& office) {
    const Site at = office.At({-4.4f, 0, 1.5f}, 180);
    FloorLamp(Variant(office, "desklamp", 0).At(at.ToRoot() + Vec3(-1.4f, 0, -.2f)));
    TableLamp(Variant(office, "desklamp", 1).At(at.ToRoot() + Vec3(.75f, office::deskHeight, .2f)), palette::red);
    const Site hanging = Variant(office, "desklamp", 2);
    // The pair hangs from the ceiling at x -5 and -3.8, evenly about the middle of the desk.
    for (const float x : {-.6f, .6f})
        PendantLamp(hanging.At(at.ToRoot() + Vec3(x, office::storeyHeight, 0)), palette::navy, .8f);
}

void Sofas(const Site& office) {
    // The middle of the lounge. LoungeLamps and the lounge rug in FurnishOffice write the same
    // point out again, so a change here must be made there too.
    const Vec3 corner(4.9f, 0, 4.5f);
    const auto arrange = [&](int variant, float width, Color main, Color side, float sideWidth) {
        const Site look = Variant(office, "sofa", variant).At(corner, -90);
        Sofa(look.At({0, 0, -1.5f}), width, main);
        // This turn adds to the look's own -90, so the smaller sofa ends up half a turn from the
        // room's axes and at a right angle to the main one.
        Sofa(look.At({1.9f, 0, .2f}, -90), sideWidth, side);
    };
    arrange(0, 2.5f, palette::red, palette::yellow, 1.1f);
    arrange(1, 2.7f, palette::navy, palette::navy.Shaded(1.3f), 1.3f);
    arrange(2, 2.2f, palette::green, palette::plum, 1);
}

void LoungeLamps(const Site& office) {
    const Site corner = office.At({4.9f, 0, 4.5f}, -90);
    FloorLamp(Variant(office, "loungelamp", 0).At(corner.ToRoot() + Vec3(1.7f, 0, -1.7f)));
    const Site hanging = Variant(office, "loungelamp", 1);
    // The two lamps hang .9 to either side of the lounge's middle at z 4.5.
    for (const float z : {3.6f, 5.4f}) PendantLamp(hanging.At({4.9f, office::storeyHeight, z}), palette::yellow, .9f);
    const Site wall = Variant(office, "loungelamp", 2);
    // At z 3.2 and 5.8 the wall lamps stay clear of the neon sign on the same wall, which covers z
    // 3.6 to 5.4. Moving them inwards by more than .4 would put them over it when both are shown.
    for (const float z : {3.2f, 5.8f}) Sconce(wall.At({officeSide - .12f, 2.1f, z}, -90));
    TableLamp(wall.At({4.9f, .42f, 4.1f}), palette::teal);
}

void Plants(const Site& office) {
    const Vec3 spots[] = {{6.8f, 0, 6.8f}, {2.1f, 0, 6.8f}, {-2.1f, 0, 6.8f}, {-6.8f, 0, 3}};
    const Site pots = Variant(office, "plants", 0), palms = Variant(office, "plants", 1),
               troughs = Variant(office, "plants", 2);
    // The three looks share these spots. Just the last one, at x -6.8, passes the test for -6, so
    // its trough is turned to lie along the side wall; the three at z 6.8 stay parallel to the
    // front.
    for (const Vec3& spot : spots) {
        HousePlant(pots.At(spot), 1.2f);
        PottedPlant(palms.At(spot), 1.5f);
        Planter(troughs.At(spot, spot.x < -6 ? 90.f : 0.f).At({0, 0, 0}));
    }
}

/// The wall above the panelling, on the back and at both ends.
void WallPaint(const Site& office) {
    // The paint stands .004 proud of the wall's inner face, as two surfaces in one plane would
    // flicker, and it ends .02 below the ceiling. Its lower edge is panellingTop, so the panelling
    // keeps its own colour.
    constexpr float face = office::wallThickness / 2 + .004f, top = office::storeyHeight - .02f;
    MeshBuilder pen;
    pen.Ink(white, Surface::Indoor).At(Place({0, 0, officeBack + face}), [&] {
        pen.Wall({-officeSide, panellingTop}, {officeSide, top});
    });
    Paintable(office, "walls paint", pen, false);
}

// Market items, each a node of its own that shows only once it is bought and in use.

void CoffeeMachine(const Site& office) {
    const Site site = Look(office, "item coffee").At({1.25f, 0, officeBack + .42f});
    IndoorBox(site, {-.4f, 0, -.28f}, {.4f, .9f, .28f}, palette::wood);
    IndoorBox(site, {-.26f, .9f, -.22f}, {.26f, 1.46f, .2f}, palette::iron);
    // The front is built up in steps towards the room: the iron body ends at z .2, this plate at
    // .22 and the glowing light at .23. Were the light no deeper than the plate, it would be
    // hidden inside it.
    IndoorBox(site, {-.2f, 1.05f, .2f}, {.2f, 1.4f, .22f}, palette::steel);
    site.FlatFine().Ink(palette::red, Surface::Glow).Box({.1f, 1.32f, .22f}, {.16f, 1.36f, .23f});
    Mug(site.At({0, .93f, .12f}), palette::cream);
    Mug(site.At({.3f, .9f, .1f}), palette::red);
    site.Solid({-.4f, 0, -.28f}, {.4f, 1.46f, .28f});
}

// Takes a site that is already on its look, unlike the other market items, because the office and
// the house both have one and place it differently.
void Aquarium(const Site& site) {
    IndoorBox(site, {-.7f, 0, -.25f}, {.7f, .75f, .25f}, palette::navy);
    MeshBuilder& pen = site.FlatFine();
    pen.Ink(palette::water.Shaded(1.1f), Surface::Glow).Box({-.66f, .77f, -.21f}, {.66f, 1.35f, .21f});
    pen.Ink(palette::sandstone, Surface::Indoor).Box({-.65f, .77f, -.2f}, {.65f, .84f, .22f});
    // The fish are flat shapes facing forward at z .22, just in front of the water block, which
    // ends at .21. Any deeper and they would vanish into it.
    for (const Vec3& fish : {Vec3(-.3f, 1.05f, .22f), Vec3(.2f, 1.17f, .22f), Vec3(.42f, .97f, .22f)})
        pen.Ink(palette::yellow.Shaded(1.1f), Surface::Glow)
            .Polygon({fish + Vec3(.07f, 0, 0), fish + Vec3(0, .035f, 0), fish + Vec3(-.07f, 0, 0),
                      fish + Vec3(-.11f, .03f, 0), fish + Vec3(-.11f, -.03f, 0), fish + Vec3(0, -.035f, 0)},
                     axis::forward);
    for (const float x : {-.5f, .05f, .5f}) HousePlant(site.At({x, .84f, -.1f}), .3f);
    IndoorBox(site, {-.7f, 1.35f, -.25f}, {.7f, 1.42f, .25f}, palette::iron);
    site.Solid({-.7f, 0, -.25f}, {.7f, 1.42f, .25f});
}

/// Low enough to stand under the poster on the wall, with the best cups on top.
void TrophyCabinet(const Site& office) {
    constexpr float height = 1.2f;
    const Site site = Look(office, "item trophies").At({-1.2f, 0, officeBack + .32f});
    IndoorBox(site, {-.45f, 0, -.2f}, {.45f, height, -.16f}, palette::wood.Shaded(.8f));
    // x is the left edge of an upright .04 thick, hence -.45 and .41: the outer faces come out
    // flush at -.45 and .45.
    for (const float x : {-.45f, .41f}) IndoorBox(site, {x, 0, -.2f}, {x + .04f, height, .2f}, palette::wood);
    IndoorBox(site, {-.45f, height - .05f, -.2f}, {.45f, height, .2f}, palette::wood);
    // A strip of light tucked under the top board, whose underside is at 1.15; the strip reaches
    // from 1.12 to 1.14.
    site.FlatFine().Ink(palette::bulb, Surface::Glow).Box({-.3f, height - .08f, -.05f}, {.3f, height - .06f, .05f});
    // The last entry is the cabinet's top, which has been built above, so that pass draws no board
    // and just adds its two cups. Three rows of two make six.
    for (const float shelf : {.1f, .6f, height}) {
        if (shelf < height) IndoorBox(site, {-.4f, shelf, -.15f}, {.4f, shelf + .03f, .19f}, palette::plank);
        for (const float x : {-.22f, .2f}) office::Trophy(site.At({x, shelf + .03f, 0}));
    }
    site.Solid({-.45f, 0, -.2f}, {.45f, height, .2f});
}

void NeonSign(const Site& office) {
    // The turn of -90 points the sign's front from the side wall into the room. The board lies at
    // local z 0 and the letters .02 before it, so a larger z brings a piece nearer to the viewer.
    const Site site = Look(office, "item neon").At({officeSide - office::wallThickness / 2 - .02f, 2.35f, 4.5f}, -90);
    MeshBuilder& pen = site.FlatDetail();
    pen.Ink(palette::iron, Surface::Indoor).Wall({-.9f, -.5f}, {.9f, .5f}, 0);
    pen.Ink(palette::blossom.Shaded(1.4f), Surface::Glow).Text("OPEN", {0, .14f, .02f}, .42f);
    pen.Ink(palette::water.Shaded(1.4f), Surface::Glow).Text("7 DAYS A WEEK", {0, -.3f, .02f}, .14f);
}

// The first point is the camera and the second what it looks at, both in the room's frame. They
// are plain numbers rather than taken from the builders, so furniture that moves needs its view
// moved by hand.
void OfficeViews(const Site& office) {
    View(office, "view", {6.5f, 2.9f, 6.9f}, {-2, .6f, .4f});
    View(office, "room showroom view", {0, 2.6f, .2f}, {0, .8f, 7.5f});
    View(office, "room deskcorner view", {-1.6f, 2.3f, 5.2f}, {-4.8f, .5f, 1.2f});
    View(office, "room lounge view", {1.2f, 2.2f, 1.2f}, {5.4f, .4f, 4.6f});
    View(office, "part walls view", {1, 1.7f, 6.6f}, {-1, 2, officeBack});
    View(office, "part plants view", {-4.2f, 2.5f, .6f}, {2.6f, .5f, 6.8f});
    View(office, "part doormat view", {0, 2.6f, 3.6f}, {0, 0, 6.6f});
    View(office, "part desk view", {-2.6f, 1.9f, 3.8f}, {-4.4f, .5f, 1.5f});
    View(office, "part desklamp view", {-1.9f, 2.2f, 4.4f}, {-4.8f, 1, 1.3f});
    View(office, "part deskrug view", {-2.2f, 3, 4.6f}, {-4.4f, 0, 1.7f});
    View(office, "part sofa view", {1.2f, 2.1f, 2.4f}, {6, .4f, 4.8f});
    View(office, "part loungerug view", {2.4f, 2.9f, 2.8f}, {4.9f, 0, 4.5f});
    View(office, "part loungelamp view", {1.6f, 1.9f, 2.4f}, {6.4f, 1.6f, 4.6f});
    View(office, "item coffee view", {1.3f, 1.6f, 1.6f}, {1.25f, 1.1f, officeBack});
    View(office, "item aquarium view", {-4.6f, 1.6f, 2.6f}, {-6.95f, 1, 1.4f});
    View(office, "item trophies view", {-.9f, 1.5f, 1.4f}, {-1.2f, .8f, officeBack});
    // The middle of the fascia over the front wall. The camera for it stands outdoors, 13 in front
    // and 1.6 lower, looking up.
    const Vec3 sign(0, office::storeyHeight + office::fasciaHeight / 2, officeFront + office::fasciaReach);
    View(office, "part Sign view", sign + Vec3(0, -1.6f, 13), sign);
    View(office, "item neon view", {2.6f, 2, 4.5f}, {7.5f, 2.3f, 4.5f});
}

// The house, in the frame of its front wall: the living room lies at +x, the bedroom at -x.

void HouseSofas(const Site& house) {
    // The rooms lie behind the front wall, so z is negative throughout. The sofa looks across the
    // room towards -x, and the chair, at 170, looks back into it, slightly askew.
    const auto arrange = [&](int variant, Color main, Color chair, float width) {
        const Site look = Variant(house, "sofa", variant);
        Sofa(look.At({4.8f, 0, -2.4f}, -90), width, main);
        Sofa(look.At({3.1f, 0, -.85f}, 170), 1.1f, chair);
    };
    arrange(0, palette::red, palette::yellow, 2.3f);
    arrange(1, palette::teal, palette::cream.Shaded(.9f), 2.3f);
    arrange(2, palette::wood, palette::plum, 2);
}

void KitchenTables(const Site& house) {
    const Vec3 at(3.6f, 0, -5.3f);
    const auto set = [&](int variant, Color top, Color chairs, Vec2 size) {
        const Site table = Variant(house, "table", variant).At(at);
        Table(table, size, top);
        // The chairs are turned opposite ways, -90 at x 1 and 90 at x -1, so they look at each
        // other across the table. The longest top is 1.5 and ends at .75, which leaves .25 to the
        // middle of a chair.
        for (const float side : {-1, 1}) Chair(table.At({side, 0, 0}, side * -90), chairs);
    };
    set(0, palette::plank, palette::yellow, {1.4f, .9f});
    set(1, palette::trim, palette::red, {1.3f, .9f});
    set(2, palette::wood, palette::teal, {1.5f, .95f});
}

void BedroomLamps(const Site& house) {
    PendantLamp(Variant(house, "bedroomlamp", 0).At({-3.5f, 3.1f, -4}), palette::teal);
    PendantLamp(Variant(house, "bedroomlamp", 1).At({-3.5f, 3.1f, -4}), palette::blossom, .8f);
    const Site pair = Variant(house, "bedroomlamp", 2);
    // One lamp on either side of z -4, where the pendants of the other two variants hang.
    for (const float z : {-3, -5}) Sconce(pair.At({-5.38f, 2, z}, 90));
}

void HouseViews(const Site& house) {
    View(house, "view", {-1, 2.6f, -.5f}, {4, .3f, -5.5f});
    View(house, "room livingroom view", {.4f, 2.2f, -.7f}, {4.6f, .4f, -2.6f});
    View(house, "room kitchen view", {1.2f, 2.2f, -3.2f}, {3.8f, .5f, -6.6f});
    View(house, "room bedroom view", {-2, 2.3f, -.7f}, {-4.2f, .4f, -4.6f});
    View(house, "part sofa view", {1.6f, 1.6f, -1.8f}, {5, .4f, -2.4f});
    View(house, "part rug view", {1.2f, 2.6f, -1.2f}, {3, 0, -2.4f});
    View(house, "part table view", {1.4f, 1.9f, -3.4f}, {3.6f, .5f, -5.3f});
    View(house, "part bedroomrug view", {-2.2f, 2.5f, -1.4f}, {-3.5f, 0, -4.6f});
    View(house, "part bedroomlamp view", {-2, 1.4f, -1.4f}, {-3.8f, 2.4f, -4.2f});
    View(house, "item aquarium view", {-.2f, 1.5f, -6}, {-1.1f, 1, -7.6f});
}

}  // namespace

void FurnishOffice(const Site& office) {
    Desks(office);
    DeskLamps(office);
    Sofas(office);
    LoungeLamps(office);
    Plants(office);
    WallPaint(office);
    PaintableRug(office, "deskrug paint", {-4.4f, 0, 1.7f}, 0, {3.8f, 3.6f});
    // The size is meant before the turn: at -90 the 3.8 runs along z and the 3.2 along x, so the
    // rug covers x 3.3 to 6.5 and z 2.6 to 6.4.
    PaintableRug(office, "loungerug paint", {4.9f, 0, 4.5f}, -90, {3.8f, 3.2f});
    PaintableRug(office, "doormat paint", {0, 0, 6.6f}, 0, {1.8f, 1.1f});
    CoffeeMachine(office);
    // Turned 90, the tank's back at local z -.25 comes to x -7.2, close to the side wall. In the
    // house it needs no turn, as it stands against the back.
    Aquarium(Look(office, "item aquarium").At({-6.95f, 0, 1.4f}, 90));
    TrophyCabinet(office);
    NeonSign(office);
    OfficeViews(office);
}

void FurnishHouse(const Site& house) {
    HouseSofas(house);
    KitchenTables(house);
    BedroomLamps(house);
    PaintableRug(house, "rug paint", {3, 0, -2.4f}, 0, {2.8f, 2.4f});
    PaintableRug(house, "bedroomrug paint", {-3.5f, 0, -4.6f}, 0, {2.2f, 2.6f});
    Aquarium(Look(house, "item aquarium").At({-1.1f, 0, -7.45f}));
    HouseViews(house);
}

}  // namespace forecourt
