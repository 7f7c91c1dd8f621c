/*
 * Builds six town landmarks out of simple solids and the shared roofs, windows, doors, lamps and
 * signs. Each function works in its site's own space, with y = 0 as the ground and +z as the
 * front, and moves or turns the site before it places a part. What is drawn and what is solid are
 * mostly given separately: shapes go to the site's mesh builders, while posts and floors are added
 * by their own calls with their own sizes, so a change to one usually needs the same change to the
 * other. The town hall and the church share one clock tower and one pointed arch.
 */
#include "content/models/props/Landmarks.h"

#include "content/models/props/BuildingParts.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"

namespace forecourt::props {
namespace {

constexpr Color verdigris = Rgb(0x5fa596);

/// A disc that faces +z.
void Roundel(MeshBuilder& pen, Vec3 centre, float radius) {
    // A disc lies flat and faces up, so a quarter turn about x brings it round to +z.
    pen.At(Compose(centre, Euler({90, 0, 0})), [&] { pen.Disc({}, radius, 14); });
}

void ClockFace(const Site& site) {
    // The layers are kept apart in depth: the navy rim at .04, the lit dial at .08 and the hands
    // at .13. At equal depths they would flicker through each other.
    MeshBuilder& pen = site.FlatBody();
    Roundel(pen.Ink(palette::neon, Surface::Lamp), {0, 0, .08f}, .95f);
    pen.Ink(palette::navy);
    // Each pair is an angle and a length. A negative angle turns clockwise as seen from the front,
    // so the short hand points near two and the long one near ten, for about ten to two. Both
    // start .1 behind the pivot so that they overlap there.
    for (const auto& [angle, length] : {std::pair{-58.f, .55f}, {62.f, .8f}})
        pen.At(Compose({}, Euler({0, 0, angle})), [&] { pen.Wall({-.055f, -.1f}, {.055f, length}, .13f); });
    Roundel(site.FlatDetail().Ink(palette::navy), {0, 0, .04f}, 1.1f);
}

/// A pane under a pointed arch.
void Lancet(const Site& site, Vec2 size, Color color, Surface surface) {
    // The sides stop .7 of the width below the tip, and two points between shoulder and tip bend
    // the arch. For a size of 2 by 3.4 the shoulders are at 2, the bends at 2.9 and the tip at
    // 3.4. The height must therefore be more than .7 of the width.
    const auto arch = [&](MeshBuilder& pen, float grown, float z) {
        const float half = size.x / 2 + grown, shoulder = size.y - size.x * .7f;
        pen.Polygon({{-half, -grown, z},
                     {half, -grown, z},
                     {half, shoulder, z},
                     {half * .6f, shoulder + size.x * .45f + grown, z},
                     {0, size.y + grown * 1.5f, z},
                     {-half * .6f, shoulder + size.x * .45f + grown, z},
                     {-half, shoulder, z}},
                    axis::forward);
    };
    // The surround is the same outline grown by .16 and set .03 behind the pane, so only its
    // border shows. It also reaches .16 below the site.
    arch(site.FlatBody().Ink(color, surface), 0, .06f);
    arch(site.FlatDetail().Ink(palette::trim), .16f, .03f);
}

/// A square tower from the ground up, with a clock on every side and a spire.
void ClockTower(const Site& site, float half, float height, float spire, Color wall, Color roof) {
    site.Block({-half, 0, -half}, {half, height, half}, wall);
    // These two bands frame the clock, whose centre at `height - 1.55f` is halfway between them.
    for (float y : {height - 3.1f, height})
        site.Body()
            .Ink(palette::trim)
            .Box({-half - .18f, y - .15f, -half - .18f}, {half + .18f, y + .15f, half + .18f});
    // Four sides make the spire a pyramid, and the 45 degree turn lines its edges up with the
    // tower's corners. Those are 1.41 times `half` from the axis, so a foot of 1.6 times `half`
    // overhangs them. It starts at .15, the top of the upper band.
    site.At({0, height, 0}, 45)
        .Body()
        .Ink(roof)
        .Lathe({{half * 1.6f, .15f}, {half * .8f, spire * .25f}, {0, spire}}, 4);
    site.Detail().Ink(palette::yellow).Ball({0, height + spire, 0}, Vec3(.25f), 5);
    // The turn comes first and the move out to the wall second, so each clock swings round the
    // tower's axis to its own side.
    for (float yaw : {0, 90, 180, 270}) ClockFace(site.At({}, yaw).At({0, height - 1.55f, half}));
}

}  // namespace

void TownHall(const Site& site) {
    constexpr Vec2 size{14, 10};
    constexpr float height = 8.4f, towerHalf = 2.1f, towerFront = .8f;
    site.Block({-size.x / 2, 0, -size.y}, {size.x / 2, height, 0}, palette::sandstone);
    site.FlatDetail().Ink(palette::stone).Box({-size.x / 2 - .05f, 0, -size.y - .05f}, {size.x / 2 + .05f, .7f, .05f});
    site.FlatDetail().Ink(palette::trim).Box({-size.x / 2, 4.1f, 0}, {size.x / 2, 4.3f, .12f});
    // The roof is placed by its centre, while the hall runs back from its front wall at z = 0.
    HipRoof(site.At({0, height, -size.y / 2}), size, {palette::roofs[1], palette::sandstone, 3.4f});
    // The second face is the back wall, turned round so that the same window positions serve both.
    // The gap between -3.5 and 3.5 leaves room for the tower, which is 2.1 to each side.
    for (const Site& face : {site, site.At({0, 0, -size.y}, 180)})
        for (float x : {-5.6f, -3.5f, 3.5f, 5.6f})
            for (float y : {1.3f, 5.2f})
                Window(face.At({x, y, 0}), {.size = {1.1f, 2.1f}, .hasFlowers = y > 2, .litChance = .85f});

    // Setting the centre back by `towerHalf` puts the tower's front at z = .8, proud of the hall.
    // `front` is that plane, and the door, sign, windows and lamps hang on it.
    ClockTower(site.At({0, 0, towerFront - towerHalf}), towerHalf, 16, 6, palette::walls[3], verdigris);
    const Site front = site.At({0, 0, towerFront});
    Lancet(front, {2, 3.4f}, palette::teal, Surface::Matte);
    SignBoard(front.At({0, 4.4f, 0}), {{"TOWN HALL"}, {3.8f, .75f}, palette::navy});
    for (float y : {5.6f, 9.4f}) Window(front.At({0, y, 0}), {.size = {1.3f, 2.1f}, .litChance = 1});
    for (float x : {-1.6f, 1.6f}) WallLamp(front.At({x, 2.5f, 0}));
}

void Church(const Site& site) {
    constexpr Vec2 nave{9, 16};
    constexpr float height = 6, towerHalf = 2.4f;
    const Color wall = palette::trim.Shaded(.97f);
    ClockTower(site.At({0, 0, -towerHalf}), towerHalf, 16, 11, wall, palette::roofs[1]);
    Lancet(site, {1.9f, 3.3f}, palette::wood, Surface::Matte);
    Lancet(site.At({0, 6.5f, 0}), {1.2f, 3.2f}, palette::pane, Surface::LitWindow);
    WallLamp(site.At({0, 4.1f, 0}));

    // The nave begins where the tower ends: the tower reaches back to -4.8, so the nave's centre
    // is at -12.8 and its far wall at -20.8.
    const Site middle = site.At({0, 0, -2 * towerHalf - nave.y / 2});
    middle.Block(OnGround(-nave / 2.f), OnGround(nave / 2.f, height), wall);
    // After the quarter turn local x runs along the nave, so the length is given first. The side
    // windows below use the same turn, with `nave.x / 2` as the distance out to the wall.
    GableRoof(middle.At({0, height, 0}, 90), {nave.y, nave.x}, {palette::roofs[0], wall, 4.6f});
    for (float yaw : {90, 270})
        Spread(-nave.y / 2, nave.y / 2, 4, [&](float x) {
            Lancet(middle.At({}, yaw).At({x, 1.8f, nave.x / 2}), {1.2f, 3.2f}, palette::pane, Surface::LitWindow);
        });
}

void WaterTower(const Site& site) {
    constexpr float deck = 15, radius = 3.6f;
    // A point on a leg at height y. The legs lean in from 4.4 at the ground to 2.8 under the tank,
    // and the braces use the same function, so their ends stay on the legs.
    const auto leg = [](float yaw, float y) { return Yaw(yaw) * Vec3(0, y, Lerp(4.4f, 2.8f, y / deck)); };
    MeshBuilder &pen = site.Body(), &braces = site.Detail().Ink(palette::steel);
    for (float yaw : {45, 135, 225, 315}) {
        pen.Ink(palette::steel).Tube(leg(yaw, 0), leg(yaw, deck), .2f, .16f, 4);
        // The solid post is upright and only 3 m high, though the leg leans in by about .3 over
        // that height.
        site.SolidPost(leg(yaw, 0), .25f, 3);
        Divide(2.5f, deck, 6.5f, [&](float low, float high) {
            // Each leg sends a brace up to both neighbours. The neighbour sends one back, so the
            // two cross in an X on each side.
            for (float turn : {-90, 90}) braces.Tube(leg(yaw, low), leg(yaw + turn, high), .06f, .06f, 3);
        });
    }
    pen.Ink(palette::walls[0])
        .Lathe({{0, deck - 1.4f}, {radius, deck}}, 12)
        .Tube({0, deck, 0}, {0, deck + 4.4f, 0}, radius, radius, 12);
    pen.Ink(palette::red).Lathe({{radius + .35f, deck + 4.3f}, {0, deck + 6.3f}}, 12);
    // One letter to a facet of the tank.
    constexpr std::string_view name = "HILLTOP";
    for (std::size_t i = 0; i < name.size(); ++i)
        site.At({}, 10 - 22 * static_cast<float>(i))
            .FlatBody()
            .Ink(palette::navy)
            .Text(name.substr(i, 1), {0, deck + 2.2f, radius + .05f}, 1.5f);
}

void Windmill(const Site& site) {
    constexpr float height = 11, sail = 8;
    MeshBuilder& pen = site.Body();
    pen.Ink(palette::trim).Lathe({{3.6f, 0}, {2.3f, height}}, 10);
    pen.Ink(palette::roofs[2]).Lathe({{2.7f, height - .1f}, {2, height + 1.6f}, {0, height + 2.8f}}, 10);
    pen.Ink(palette::wood).Cylinder({0, height + .6f, 1.5f}, {0, height + .6f, 3.6f}, .3f, 5);
    // The sails stand at z = 3.4, clear of the tapering wall: their corners reach down to about
    // 3.4 m at the lowest, where the wall's radius is under 3.2. A taller sail or a wider body
    // needs this checked again.
    for (float angle : {25, 115, 205, 295})
        pen.At(Compose({0, height + .6f, 3.4f}, Euler({0, 0, angle})), [&] {
            pen.Ink(palette::wood).Tube({}, {0, sail, 0}, .14f, .09f, 3);
            pen.Ink(palette::cream).Box({.1f, 1.6f, -.03f}, {1.6f, sail, .03f});
        });
    Door(site.At({0, 0, 3.45f}), palette::red);
    // The wall leans in, from a radius of 3.6 at the foot to 2.95 at this height, so the window is
    // set further back than the door.
    Window(site.At({0, 5.5f, 2.85f}), {.size = {.7f, 1}, .litChance = 1});
    site.SolidPost({}, 3.5f, height);
    site.Shade({}, Vec2(2), 3);
}

void Fountain(const Site& site) {
    constexpr float radius = 3.6f, rim = .6f;
    constexpr Color spray = Rgb(0xd4f0fa);
    MeshBuilder& pen = site.Detail().Ink(palette::sandstone);
    // The second ring's profile runs downwards, so that it faces in towards the water.
    pen.Lathe({{radius, 0}, {radius, rim}}, 16).Lathe({{radius - .4f, rim}, {radius - .4f, .3f}}, 16);
    pen.Lathe({{.8f, .3f}, {.35f, .9f}, {.3f, 1.4f}, {1.6f, 1.85f}, {1.65f, 2}}, 10);
    pen.Lathe({{.25f, 1.9f}, {.18f, 2.8f}, {.8f, 3.1f}, {.82f, 3.2f}}, 8);
    pen.Ink(palette::kerb).Lathe({{radius + .08f, rim}, {radius - .45f, rim}}, 16);
    pen.Ink(palette::water, Surface::Indoor)
        .Disc({0, .42f, 0}, radius - .3f, 16)
        .Disc({0, 1.97f, 0}, 1.62f, 10)
        .Disc({0, 3.18f, 0}, .8f, 8);
    MeshBuilder& jets = site.FlatDetail().Ink(spray, Surface::Indoor);
    jets.Lathe({{.05f, 3.2f}, {.07f, 3.9f}, {.2f, 4.1f}, {0, 4.25f}}, 5);
    Spread(0, 360, 45, [&](float yaw) {
        // The arc leaves the middle bowl's rim at height 2 and 1.6 out. At t = 1 it is 2.6 out and
        // at 2 + .5 - 2.08 = .42, the level of the lower pool, so a change to either level needs
        // new factors here.
        const auto at = [&](float t) { return Yaw(yaw) * Vec3(0, 2 + .5f * t - 2.08f * t * t, 1.6f + t); };
        Divide(0, 1, .34f,
               [&](float from, float to) { jets.Tube(at(from), at(to), .035f + .03f * from, .035f + .03f * to, 3); });
        // The splash lies .01 above the pool so that the two surfaces don't coincide.
        jets.Disc(at(1) + axis::up * .01f, .28f, 6);
    });
    site.SolidPost({}, radius, rim + .3f);
    site.Shade({}, Vec2(1.5f), 3.2f);
    site.LightPool({}, Vec2(1.5f), 5, Rgb(0x4f7f94));
}

void Bandstand(const Site& site) {
    constexpr float radius = 4, floor = .1f, eaves = 3.5f;
    MeshBuilder& roof = site.Body();
    roof.Ink(verdigris).Lathe({{radius + .6f, eaves}, {1.4f, eaves + 1.3f}, {0, eaves + 2.7f}}, 8);
    roof.Ink(palette::trim)
        .Lathe({{0, eaves + .3f}, {radius + .5f, eaves - .25f}}, 8)
        .Lathe({{radius + .5f, eaves - .25f}, {radius + .6f, eaves}}, 8);
    site.FlatDetail()
        .Ink(palette::plank)
        .Disc({0, floor, 0}, radius, 8)
        .Ink(palette::kerb)
        .Tube({}, {0, floor, 0}, radius + .3f, radius, 8);
    // Gathers two points for each corner, one at the foot of the sloping edge and one on the
    // floor, and is handed over once the loop has added all eight pairs.
    HullShape stage;
    for (float yaw = 0; yaw < 360; yaw += 45) {
        const Vec3 out = Yaw(yaw) * axis::forward, foot = out * (radius - .25f);
        site.Body().Ink(palette::trim).Tube(foot, foot + axis::up * eaves, .11f, .09f, 4);
        site.SolidPost(foot, .12f, eaves);
        MeshBuilder& trim = site.At({}, yaw).At({0, 0, radius - .25f}).Fine().Ink(verdigris);
        trim.Tube({}, {0, .9f, 0}, .17f, .14f, 4).Mirrored([&] {
            // The brace follows the eaves to the next post. That side of the octagon falls back by
            // 22.5 degrees, which over .9 across gives .37 in depth; the mirrored one does the
            // same on the other side.
            trim.Ink(palette::trim).Tube({0, eaves - 1.1f, 0}, {.9f, eaves - .15f, -.37f}, .04f, .04f, 3);
        });
        site.FlatDetail().Ink(palette::bulb).Halo(out * (radius + .7f) + axis::up * (eaves - .3f), .6f);
        stage.points.insert(stage.points.end(), {out * (radius + .3f), out * radius + axis::up * floor});
    }
    site.Floor(std::move(stage), Footing::Wood);
    site.LightPool({}, Vec2(2), 5);
}

}  // namespace forecourt::props
