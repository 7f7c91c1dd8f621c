/*
 * Draws the parts that buildings are made of, from windows, doors and shop fronts to roofs, floors
 * and whole rooms. On the outside, parts are thin layers set a few millimetres to centimetres
 * before the wall, and their depths decide which one shows. Inside, Room places four OpenWalls,
 * and each is cut round its openings into WallPieces that bring their own mouldings and solids.
 * Sites are moved and turned so that every part can be drawn as if it faced +z. Roofs share Slope,
 * which draws one side from ridge to eave.
 */
#include "content/models/props/BuildingParts.h"

#include <utility>

namespace forecourt::props {
namespace {

// Measured upright, not across the slope. Slope, the gable's edge boards and its ridge all use it,
// and must agree for the edges to meet.
constexpr float roofThickness = .18f;

/// A frame with its glazing bars, drawn flat round a pane of `size`.
void Frame(const Site& site, Vec2 size, float paneWidth) {
    constexpr float frame = .07f, bar = .025f;
    const float half = size.x / 2;
    MeshBuilder& pen = site.FlatDetail().Ink(palette::trim);
    // A full panel at 0.02, not four strips. The caller's pane at 0.04 covers its middle and
    // leaves a border of 0.07, and the bars at 0.055 lie before the pane.
    pen.Wall({-half - frame, -frame}, {half + frame, size.y + frame}, .02f);
    pen.Wall({-half, size.y * .66f - bar}, {half, size.y * .66f + bar}, .055f);
    Divide(-half, half, paneWidth, [&](float x, float) {
        // The first piece starts at the frame itself, so it gets no bar.
        if (x > -half) pen.Wall({x - bar, 0}, {x + bar, size.y}, .055f);
    });
}

/// A strip that juts out of a wall, without the face that the wall hides.
void Ledge(MeshBuilder& pen, float half, float low, float high, float depth) {
    pen.Wall({-half, low}, {half, high}, depth).Flat({-half, 0}, {half, depth}, high);
    pen.Polygon({{-half, low, 0}, {half, low, 0}, {half, low, depth}, {-half, low, depth}}, axis::down);
    pen.Mirrored(
        [&] { pen.Polygon({{half, low, 0}, {half, high, 0}, {half, high, depth}, {half, low, depth}}, axis::right); });
}

/// One side of a roof, from its eave `run` metres out and `drop` down to its ridge, with courses of tiles.
void Slope(const Site& site, float ridgeHalf, float eaveHalf, float run, float drop, Color tiles) {
    // A point on the slope: share 0 is the ridge and 1 the eave, side is -1 or 1, and lift raises
    // it above the underside. Equal half widths make a rectangle, and a ridge half of 0 makes a
    // triangle.
    const auto edge = [&](float side, float share, float lift) {
        return Vec3(side * Lerp(ridgeHalf, eaveHalf, share), lift - drop * share, run * share);
    };
    const auto band = [&](float from, float to, float fromLift, float toLift) {
        return std::vector{edge(-1, from, fromLift), edge(1, from, fromLift), edge(1, to, toLift),
                           edge(-1, to, toLift)};
    };
    // The second band begins and ends at the eave, so it has no run, only the height of the roof's
    // thickness: it closes the eave's edge.
    site.Body()
        .Ink(tiles)
        .Polygon(band(0, 1, roofThickness, roofThickness), axis::up)
        .Ink(palette::trim)
        .Polygon(band(1, 1, roofThickness, 0), axis::forward);
    site.Detail().Ink(palette::trim.Shaded(.85f)).Polygon(band(0, 1, 0, 0), axis::down);
    MeshBuilder& courses = site.FlatDetail().Ink(tiles.Shaded(.9f));
    // Divide works in shares here, so the 1.4 metres of a course are divided by the slope's
    // length: with a run of 4 and a drop of 3 that is 1.4 / 5 = 0.28. Just the lower half of each
    // course is drawn, raised by 3 cm, which leaves stripes.
    Divide(0, 1, 1.4f / std::hypot(run, drop), [&](float from, float to) {
        courses.Polygon(band((from + to) / 2, to, roofThickness + .03f, roofThickness + .03f), axis::up);
    });
}

/// The outline of something in a shop window: by `luck` a box, a jar or a bottle.
void Ware(MeshBuilder& pen, Vec3 foot, float height, float luck) {
    // Below 0.35 the neck is as wide as the belly, a box; up to 0.7 it narrows to 0.072, a jar;
    // from there on both are slimmer, a bottle.
    const float belly = luck < .7f ? .18f : .09f, neck = luck < .35f ? belly : belly * .4f, base = belly * .85f;
    pen.At(foot, [&] {
        pen.Polygon({{-base, 0, 0},
                     {base, 0, 0},
                     {belly, height * .6f, 0},
                     {neck, height, 0},
                     {-neck, height, 0},
                     {-belly, height * .6f, 0}},
                    axis::forward);
    });
}

/// Skirting, wainscot and cornice, as far as the piece between two (x, y) corners of a wall's inner face has them.
void Mouldings(const Site& face, Vec2 from, Vec2 to, const WallStyle& style) {
    constexpr float skirting = .16f, rail = .9f, cornice = .17f;
    MeshBuilder& pen = face.FlatFine();
    const auto band = [&](float low, float high, float proud, Color color, float foot) {
        // A band belongs to the piece that holds its lower edge and is cut off at that piece's
        // top. Under a sill of 0.8 the wainscot is cut at 0.8 and the rail, which starts at 0.84,
        // is left out; a piece above a door gets just the cornice.
        if (low < from.y || low >= to.y) return;
        pen.Ink(color, Surface::Indoor).Wall({from.x, low}, {to.x, std::min(high, to.y)}, proud, foot);
    };
    band(0, skirting, .024f, palette::trim, .8f);
    band(style.height - cornice, style.height, .024f, palette::trim, .85f);
    if (!style.wainscot) return;
    // Depths run from the wall's 0.01 over wainscot 0.016 and grooves 0.02 to rail and skirting
    // 0.024, so each covers the one before.
    band(0, rail, .016f, *style.wainscot, .78f);
    band(rail - .06f, rail, .024f, palette::trim, .85f);
    // Grooves start at the floor, so pieces above an opening have none.
    if (from.y > 0) return;
    pen.Ink(style.wainscot->Shaded(.76f), Surface::Indoor);
    Spread(from.x, to.x, .45f, [&](float x) { pen.Wall({x - .008f, 0}, {x + .008f, std::min(rail, to.y)}, .02f); });
}

/// Drawn back to both sides of a window, on a wall's inner face.
void Curtains(const Site& face, const Opening& window, Color color) {
    constexpr float fold = .11f, overlap = .14f, reach = .3f;
    const float half = window.width / 2, rod = window.top + .16f, hem = window.sill - .22f;
    MeshBuilder& pen = face.FlatFine().Ink(palette::wood, Surface::Indoor);
    pen.Tube({-half - reach - .1f, rod, .11f}, {half + reach + .1f, rod, .11f}, .022f, .022f, 4).Mirrored([&] {
        // Each fold hangs from x on the rod, and its hem is moved a fifth of the way to the outer
        // end, as if drawn aside. With half 0.6, the innermost fold goes from 0.46 at the rod to
        // about 0.55 at the hem.
        Spread(half - overlap, half + reach, fold, [&](float x) {
            pen.Ink(color.Shaded(.86f + .14f * Scatter({x, 0, 0})), Surface::Indoor)
                .Tube({Lerp(x, half + reach, .2f), hem, .11f}, {x, rod, .11f}, fold * .5f, fold * .62f, 4);
        });
    });
}

/// Boards along x, each a little off `color`, with their ends staggered.
void FloorBoards(const Site& site, Vec2 half, Color color) {
    constexpr float width = .26f, length = 3.2f, joint = .006f, height = roomFloorHeight + .002f;
    MeshBuilder& pen = site.FlatFine();
    Divide(-half.y, half.y, width, [&](float back, float front) {
        // Each row starts a different part of a board's length before the edge, which staggers the
        // joints. The first and last boards are then trimmed to the floor.
        for (float x = -half.x - length * site.Luck(back); x < half.x; x += length)
            pen.Ink(color.Shaded(.95f + .11f * Scatter({x, 0, back})), Surface::Floor)
                .Flat({std::max(x, -half.x) + joint, back + joint}, {std::min(x + length, half.x), front}, height);
    });
}

// One rectangle of a wall, from its outer face at z 0 back to its thickness, with both faces,
// mouldings and a solid.
void WallPiece(const Site& site, Vec2 from, Vec2 to, const WallStyle& style) {
    // OpenWall also asks for pieces of no size, such as the one under a doorway, and relies on
    // their being dropped here.
    if (to.x <= from.x || to.y <= from.y) return;
    // Shaded by height in the whole wall, so that no seam shows between its pieces.
    const auto shadeAt = [&](float y) { return Lerp(.86f, 1.f, y / style.height); };
    // The foot's shade is relative to the top's. In a wall 3 high, a piece from 0 to 1.5 has 0.93
    // at its top and 0.86 / 0.93, about 0.925, at its foot. The inside squares both for a stronger
    // fall.
    const float top = shadeAt(to.y), foot = shadeAt(from.y) / top;
    site.Body().Ink(style.outside.Shaded(top)).Box({from, -style.thickness}, {to, 0}, foot);
    // Turned round to face into the room, which reverses x: what runs from.x to to.x outside runs
    // -to.x to -from.x here.
    const Site face = site.At({0, 0, -style.thickness}, 180);
    face.FlatDetail()
        .Ink(style.inside.Shaded(top * top), Surface::Indoor)
        .Wall({-to.x, from.y}, {-from.x, to.y}, .01f, foot * foot);
    Mouldings(face, {-to.x, from.y}, {-from.x, to.y}, style);
    // Solid piece by piece, which is what leaves doorways open to walk through.
    site.Solid({from, -style.thickness}, {to, 0});
}

void Casing(const Site& site, const Opening& opening, float thickness) {
    constexpr float width = .08f, proud = .04f;
    const float half = opening.width / 2, middle = -thickness / 2;
    // A sill at 0 means a doorway, which gets jambs and a lintel but no ledge, glass or solid.
    const bool isWindow = opening.sill > 0;
    // Drawn twice, from the middle of the wall out to each face, since the two sides may differ in
    // surface. Its ledge stands out further than the frame, 0.12 against 0.04 outside.
    const auto frame = [&](MeshBuilder& pen, float face, float ledge) {
        pen.Mirrored([&] { pen.Box({half - .02f, opening.sill, middle}, {half + width, opening.top, face}); });
        pen.Box({-half - width, opening.top - .02f, middle}, {half + width, opening.top + width, face});
        if (isWindow)
            pen.Box({-half - width, opening.sill - width, middle}, {half + width, opening.sill + .02f, ledge});
    };
    frame(site.Detail().Ink(palette::trim, opening.isInner ? Surface::Indoor : Surface::Matte), proud, .12f);
    MeshBuilder& pen = site.FlatFine().Ink(palette::trim, Surface::Indoor);
    frame(pen, -thickness - proud, -thickness - .06f);
    if (!isWindow) return;
    Divide(-half, half, 1.3f, [&](float x, float) {
        if (x > -half) pen.Box({x - .03f, opening.sill, middle - .04f}, {x + .03f, opening.top, middle + .04f});
    });
    site.FlatDetail()
        .Ink(palette::glass, Surface::Glass)
        .Box({-half, opening.sill, middle - .01f}, {half, opening.top, middle + .01f});
    // Closes the window for collision, as the wall pieces leave this rectangle open.
    site.Solid({-half, opening.sill, -thickness}, {half, opening.top, 0});
}

}  // namespace

// The origin is the middle of the pane's lower edge on the wall's outer face. Sill, lintel,
// shutters and flower box are all measured from the pane, so they follow its size.
void Window(const Site& site, const WindowStyle& style) {
    const float half = style.size.x / 2, height = style.size.y;
    // The site's luck is tested against litChance, so some windows of a house are lit and others
    // dark.
    const Surface surface = site.Luck() < style.litChance ? Surface::LitWindow : Surface::Matte;
    site.FlatBody().Ink(palette::pane, surface).Wall({-half, 0}, {half, height}, .04f, .55f);
    Frame(site, style.size, .8f);
    MeshBuilder& fine = site.Fine().Ink(palette::trim);
    Ledge(fine, half + .14f, -.12f, -.02f, .16f);
    Ledge(fine, half + .11f, height + .04f, height + .15f, .1f);
    if (style.shutters) {
        MeshBuilder& pen = site.FlatDetail().Ink(*style.shutters);
        // Starts 0.1 outside the pane, clear of the frame's border of 0.07.
        pen.Mirrored([&] { pen.Wall({half + .1f, 0}, {half + .44f, height}, .04f, .85f); });
    }
    if (!style.hasFlowers) return;
    Ledge(fine.Ink(palette::terracotta), half + .05f, -.3f, -.08f, .28f);
    Spread(-half, half, .3f, [&](float x) {
        // Each plant picks its own ink: foliage below a luck of 0.4, otherwise a flower. The lumps
        // are centred above the box's rim at -0.08, so their feet sink into it.
        fine.Ink(site.Luck(x) < .4f ? palette::leaves[0] : site.Pick(palette::flowers))
            .Lump({x, 0, .18f}, {.21f, .16f, .15f}, 1);
    });
}

void Door(const Site& site, Color color) {
    site.FlatBody().Ink(color).Wall({-.5f, 0}, {.5f, 2.18f}, .05f, .8f);
    // The trim is a larger panel 5 mm behind the leaf, so it shows as a border alone, while the
    // pane is set before the leaf.
    site.FlatDetail()
        .Ink(palette::trim)
        .Wall({-.63f, 0}, {.63f, 2.3f}, .045f)
        .Ink(palette::pane, Surface::LitWindow)
        .Wall({-.32f, 1.2f}, {.32f, 2}, .065f, .6f);
    MeshBuilder& pen = site.Fine();
    pen.Ink(color.Shaded(.78f)).Wall({-.32f, .28f}, {.32f, .95f}, .06f);
    pen.Ink(palette::yellow).Box({-.44f, 1.02f, .05f}, {-.37f, 1.09f, .12f});
    Ledge(pen.Ink(palette::trim), .72f, 2.3f, 2.42f, .2f);
    Ledge(pen.Ink(palette::kerb), .72f, 0, .08f, .4f);
}

void GarageDoor(const Site& site, Vec2 size, Color color) {
    const float half = size.x / 2;
    site.FlatBody().Ink(color).Wall({-half, 0}, {half, size.y}, .06f, .8f);
    MeshBuilder& pen = site.FlatDetail();
    // The last ink is meant for the grooves below, which lie 1 cm before the leaf.
    pen.Ink(palette::trim).Wall({-half - .12f, 0}, {half + .12f, size.y + .12f}, .045f).Ink(color.Shaded(.72f));
    Spread(0, size.y, .45f, [&](float y) { pen.Wall({-half, y - .015f}, {half, y + .015f}, .07f); });
}

void Awning(const Site& site, float width, Color color, float reach) {
    const float hem = -reach * .42f;
    MeshBuilder& pen = site.Detail();
    // Flipped before it is used, so the first stripe has the awning's colour.
    bool isPlain = true;
    Divide(-width / 2, width / 2, .5f, [&](float a, float b) {
        isPlain = !isPlain;
        pen.Ink(isPlain ? palette::trim : color);
        // Drawn once facing up and once facing down, because people also see it from below.
        for (float side : {-1, 1})
            pen.Polygon({{a, 0, 0}, {b, 0, 0}, {b, hem, reach}, {a, hem, reach}}, axis::up * side);
        // The hanging edge of a stripe is 0.15 deep at its sides and 0.23 in the middle, which
        // makes a row of points.
        pen.Polygon({{a, hem, reach},
                     {b, hem, reach},
                     {b, hem - .15f, reach},
                     {(a + b) / 2, hem - .23f, reach},
                     {a, hem - .15f, reach}},
                    axis::forward);
    });
}

// Door on the left, window on the right, with the name board and awning above. Needs a width above
// 2.9, or nothing is left for the window.
void ShopFront(const Site& site, float width, std::string_view name, Color accent) {
    const float half = width / 2;
    constexpr float shelf = .78f;
    // The margins stay the same for any width. At 6 the window is 3.1 wide and runs from -0.65 to
    // 2.45, while the door's trim ends at -1.27; wider fronts grow in the window alone.
    const Vec2 display(width - 2.9f, 1.85f);
    const Site window = site.At({.9f, .65f, .03f});
    window.FlatBody()
        .Ink(palette::glass.Shaded(.9f), Surface::LitWindow)
        .Wall({-display.x / 2, 0}, {display.x / 2, display.y}, .04f, .55f);
    Frame(window, display, 1.7f);
    MeshBuilder& goods = window.FlatFine();
    // The goods are flat shapes at 0.047, between the pane at 0.04 and its bars at 0.055.
    // Different offsets to the luck keep height, kind and the choice of an upper ware from
    // following one another.
    Spread(-display.x / 2, display.x / 2, .55f, [&](float x) {
        goods.Ink(window.Pick(palette::paints, x), Surface::Indoor);
        Ware(goods, {x, 0, .047f}, .3f + .3f * window.Luck(x + 9), window.Luck(x + 5));
        goods.Ink(window.Pick(palette::flowers, x), Surface::Indoor);
        if (window.Luck(x + 3) < .7f) Ware(goods, {x, shelf, .047f}, .28f, window.Luck(x + 7));
    });
    goods.Ink(palette::plank, Surface::Indoor).Wall({-display.x / 2, shelf - .05f}, {display.x / 2, shelf}, .047f);
    Ledge(goods.Ink(palette::trim), display.x / 2 + .12f, -.12f, -.02f, .16f);
    Door(site.At({1.1f - half, 0, .01f}), accent);

    Ledge(site.FlatBody().Ink(accent), half - .2f, 3.05f, 3.8f, .14f);
    // Long names shrink to leave half a metre on both sides: at width 6, a name 20 wide at height
    // 1 gets 0.25 instead of 0.42.
    const float letterHeight = std::min(.42f, (width - 1) / MeshBuilder::TextWidth(name, 1));
    site.FlatDetail().Ink(palette::cream, Surface::Lamp).Text(name, {0, 3.42f, .16f}, letterHeight);
    Awning(site.At({0, 3.02f, 0}), width - .6f, accent);
    site.LightPool({0, 0, 1}, {half - 1.5f, 0}, 3.5f, palette::lampLight.Shaded(.5f));
}

// The origin is at the top of the walls. Both halves are drawn alike, the second turned by 180
// degrees about the middle.
void GableRoof(const Site& site, Vec2 size, const RoofStyle& style) {
    const Vec2 half = size / 2.f;
    // The overhang carries on at the same slope, so the underside meets the top of the wall
    // exactly. With a depth of 8, a rise of 2 and an overhang of 0.5, run is 4.5 and drop 2.25,
    // which puts the eave 0.25 below the wall's top.
    const float reach = half.x + style.overhang * .7f, run = half.y + style.overhang, drop = style.rise * run / half.y;
    for (float yaw : {0, 180}) {
        const Site side = site.At({0, style.rise, 0}, yaw);
        Slope(side, reach, reach, run, drop, style.tiles);
        MeshBuilder& pen = side.Body();
        // One gable wall for each half; the turn brings the second to the other end. Heights count
        // from the ridge, since the side's site was raised there.
        pen.Ink(style.wall)
            .Polygon({{half.x, -style.rise, -half.y}, {half.x, -style.rise, half.y}, {half.x, 0, 0}}, axis::right);
        // Boards along both ends of the slope, which hide the gap between its underside and its
        // tiles.
        pen.Ink(palette::trim).Mirrored([&] {
            pen.Polygon({{reach, -.06f, 0},
                         {reach, roofThickness, 0},
                         {reach, roofThickness - drop, run},
                         {reach, -drop - .06f, run}},
                        axis::right);
        });
    }
    const Vec3 ridge(reach, style.rise + roofThickness, 0);
    site.FlatDetail().Ink(style.tiles.Shaded(.8f)).Tube(ridge * Vec3(-1, 1, 1), ridge, .11f, .11f, 4);
}

// Four slopes of equal pitch. The shorter half of the plan gives the run, so the long sides meet
// in a ridge and the short ones become triangles; a square plan ends in a point.
void HipRoof(const Site& site, Vec2 size, const RoofStyle& style) {
    const Vec2 eaves = size / 2.f + style.overhang;
    const float run = std::min(eaves.x, eaves.y), drop = style.rise * run / (run - style.overhang);
    for (float yaw : {0, 90, 180, 270}) {
        // Quarter turns swap width and depth. For 10 by 6 with an overhang of 0.5 the run is 3.5:
        // the long sides have a ridge half of 2 and start at the middle, the ends have 0 and start
        // 2 out.
        const Vec2 half = std::fmod(yaw, 180) == 0 ? eaves : Vec2(eaves.y, eaves.x);
        Slope(site.At({}, yaw).At({0, style.rise, half.y - run}), half.x - run, half.x, run, drop, style.tiles);
    }
}

void FlatRoof(const Site& site, Vec2 size, Color fascia, float height, float overhang) {
    const Vec2 half = size / 2.f + overhang;
    site.Body()
        .Ink(fascia)
        .Box(OnGround(-half), OnGround(half, height))
        .Ink(palette::cream)
        .Box(OnGround(-half - .12f, height), OnGround(half + .12f, height + .12f))
        .Ink(palette::tarmac)
        .Flat(-half + .2f, half - .2f, height + .16f);
}

void Chimney(const Site& site, float height) {
    site.Body().Ink(palette::brick).Box({-.36f, 0, -.36f}, {.36f, height, .36f});
    site.Detail().Ink(palette::kerb).Box({-.44f, height, -.44f}, {.44f, height + .14f, .44f});
    site.Fine().Ink(palette::terracotta).Tube({0, height, 0}, {0, height + .55f, 0}, .15f, .12f, 5);
}

void FloorTiles(const Site& site, Vec2 from, Vec2 to, Color light, Color dark, float tile) {
    constexpr float height = roomFloorHeight + .0035f;
    // The light colour covers the whole floor first, and the dark tiles are laid 1.5 mm above it,
    // so that the two surfaces do not flicker through each other.
    MeshBuilder& pen = site.FlatFine().Ink(light, Surface::Floor).Flat(from, to, height).Ink(dark, Surface::Floor);
    bool startsDark = false;
    Divide(from.x, to.x, tile, [&](float x0, float x1) {
        // Each strip starts with the opposite of the last, and the exchange below flips the colour
        // from tile to tile, which makes the chequer.
        bool isDark = startsDark = !startsDark;
        Divide(from.y, to.y, tile, [&](float z0, float z1) {
            if (std::exchange(isDark, !isDark)) pen.Flat({x0, z0}, {x1, z1}, height + .0015f);
        });
    });
}

// Walks along the wall from -x to +x and fills in what the openings leave. They are sorted first,
// so they may come in any order, but they should not overlap. The list is taken by value because
// of the sorting.
void OpenWall(const Site& site, float length, const WallStyle& style, std::vector<Opening> openings) {
    std::ranges::sort(openings, {}, &Opening::x);
    // x is where the finished wall ends, and lastDoorway where the current stretch of shade began.
    float x = -length / 2, lastDoorway = x;
    const auto shadeUpTo = [&](float end) {
        site.Shade({(lastDoorway + end) / 2, 0, 0}, {(end - lastDoorway) / 2, 0}, 1.2f, .2f);
    };
    for (const Opening& opening : openings) {
        const float start = opening.x - opening.width / 2, end = start + opening.width;
        // For a wall 6 long and 3 high with a window 1 wide at x 0, sill 0.9 and top 2.1: a full
        // piece from -3 to -0.5, then one up to 0.9 and one from 2.1 to 3. The last full piece,
        // from 0.5 to 3, follows after the loop.
        WallPiece(site, {x, 0}, {start, style.height}, style);
        WallPiece(site, {start, 0}, {end, opening.sill}, style);
        WallPiece(site, {start, opening.top}, {end, style.height}, style);
        Casing(site.At({opening.x, 0, 0}), opening, style.thickness);
        // The shade on the ground runs on under windows and breaks at doorways.
        if (opening.sill <= 0) {
            shadeUpTo(start);
            lastDoorway = end;
        } else if (style.curtains) {
            // Turned to the inner face as in WallPiece. Curtains are symmetrical about the window,
            // so the reversed x does not matter.
            Curtains(site.At({opening.x, 0, -style.thickness}, 180), opening, *style.curtains);
        }
        x = end;
    }
    shadeUpTo(length / 2);
    WallPiece(site, {x, 0}, {length / 2, style.height}, style);
}

// The front wall stands at the site's z 0 and the room extends behind it. Every wall is drawn from
// outside with x along it, so an opening at x 1 in the back wall is at x -1 in the room.
void Room(const Site& site, Vec2 size, const RoomStyle& style) {
    const Vec2 half = size / 2.f;
    const Site middle = site.At({0, 0, -half.y});
    // The side walls fit between front and back: at a depth of 5 and a thickness of 0.2 they are
    // 4.6 long, and the corners do not overlap.
    const float between = size.y - 2 * style.walls.thickness, height = style.walls.height;
    OpenWall(site, size.x, style.walls, style.front);
    OpenWall(middle.At({0, 0, -half.y}, 180), size.x, style.walls, style.back);
    OpenWall(middle.At({half.x, 0, 0}, 90), between, style.walls, style.plusX);
    OpenWall(middle.At({-half.x, 0, 0}, -90), between, style.walls, style.minusX);

    // Reaches under the walls but stops 2 cm short of their outer faces, so no edge of the floor
    // shows outside.
    const Vec2 inner = half - .02f;
    const bool hasBoards = style.footing == Footing::Wood;
    // Under boards the floor is darker, because it is what shows in the joints between them.
    middle.FlatBody().Ink(style.floor.Shaded(hasBoards ? .8f : 1), Surface::Floor).Flat(-inner, inner, roomFloorHeight);
    if (hasBoards) FloorBoards(middle, inner, style.floor);
    if (style.footing == Footing::Tile) FloorTiles(middle, -inner, inner, style.floor, style.floor.Shaded(.88f), .8f);
    middle.Body()
        .Ink(style.ceiling, Surface::Indoor)
        .Box(OnGround(-half + .02f, height - .06f), OnGround(half - .02f, height - .01f));
    middle.Floor(OnGround(-half, -1), OnGround(half, roomFloorHeight), style.footing);
    // Reaches a little above the walls, closing the room from above for collision as well.
    middle.Solid(OnGround(-half, height - .06f), OnGround(half, height + .1f));
}

}  // namespace forecourt::props
