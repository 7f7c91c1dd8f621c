/*
 * Builds the player's first home, a furnished shipping container in a fenced yard, with spare
 * containers beside it. BuildContainer lays out the Yard, then gives Home a site at the middle of
 * the container's front wall, and Home cuts the same openings from the room and from the steel
 * ribs before it calls Interior. The two night lights start switched off on nodes of their own,
 * and the porch lamp's glass follows one of them, so that light has to be made first.
 */
#include "content/places/Container.h"

#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Fittings.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/Car_Light.h"

namespace forecourt {
namespace {

// Width and depth: the home's front is at z 0 of its site and its back at -4.2.
constexpr Vec2 size{9.6f, 4.2f};
constexpr float height = 2.9f;

/// The ribs of a steel wall that runs along x, wherever they cross no opening.
void Ribs(const Site& wall, float length, Color paint, const std::vector<props::Opening>& openings = {}) {
    MeshBuilder& pen = wall.Detail().Ink(paint.Shaded(1.1f));
    Spread(-length / 2 + .2f, length / 2 - .2f, .36f, [&](float x) {
        // A rib runs the wall's whole height, so one that would meet an opening is left out
        // entirely, also above and below a window. The window at -2.7 is 1.1 wide, and with .2 to
        // spare it clears the ribs from -3.45 to -1.95. With no openings every rib is drawn.
        const auto crosses = [x](const props::Opening& hole) { return std::abs(x - hole.x) < hole.width / 2 + .2f; };
        if (std::ranges::none_of(openings, crosses)) pen.Box({x - .08f, .16f, 0}, {x + .08f, height - .1f, .05f}, .8f);
    });
}

/// Ribs, corner posts and a lid round a box whose front is on the site.
void SteelShell(const Site& site, Vec2 box, Color paint, const std::vector<props::Opening>& front = {}) {
    const Vec2 half = box / 2.f;
    // The box's centre on the ground, from which the back and the ends are reached by moving half
    // a side out and turning to face outwards.
    const Site middle = site.At({0, 0, -half.y});
    Ribs(site, box.x, paint, front);
    Ribs(middle.At({0, 0, -half.y}, 180), box.x, paint);
    for (const float side : {-1.f, 1.f}) {
        // An end wall is as long as the box is deep, hence box.y.
        Ribs(middle.At({side * half.x, 0, 0}, side * 90), box.y, paint);
        for (const float end : {-1.f, 1.f}) {
            const Vec2 corner = half * Vec2(side, end);
            middle.Detail().Ink(paint.Shaded(.7f)).Box(OnGround(corner - .1f), OnGround(corner + .1f, height));
        }
    }
    // The lid ends .14 above `height`, and a container stacked on top has to start there.
    middle.Body().Ink(paint.Shaded(.75f)).Box(OnGround(-half - .1f, height), OnGround(half + .1f, height + .14f));
}

/// Along an end wall, whose middle is the site.
void Kitchen(const Site& wall) {
    // Seen from the room, the wall's x runs towards the home's front, so the fridge stands nearest
    // the front and the sink at the back.
    props::FloorTiles(wall, {-1.9f, 0}, {1.9f, 1.8f}, palette::cream, palette::terracotta, .48f);
    const Site units = wall.At({0, 0, .3f});
    props::Fridge(units.At({1.45f, 0, 0}));
    props::Cooker(units.At({.72f, 0, 0}));
    props::SinkUnit(units.At({-.72f, 0, 0}), 2.2f, palette::teal);
    // The things on the worktop stand at .92 and within the sink unit's width, from -1.82 to .38.
    props::Bottle(units.At({-1.55f, .92f, -.1f}));
    props::Mug(units.At({-1.3f, .92f, .05f}), palette::yellow);
    props::FruitBowl(units.At({.05f, .92f, 0}));
    props::WallCupboards(wall.At({-.95f, 1.6f, 0}), 1.75f, palette::teal);
    props::WallShelf(wall.At({.55f, 1.75f, 0}), 1);
}

void Interior(const Site& room) {
    // Places are measured from the middle of the home's front: the back wall's inner face is at z
    // -4, the end walls' near x -4.6 and 4.6. What stands on a table repeats that table's height,
    // as the lamp does with .55 and the books with .42, so the two change together.
    props::BedToSleepIn(room.At({-3.9f, props::roomFloorHeight, -2.8f}), "container bed", palette::teal);
    props::Rug(room.At({-1.7f, 0, -2.2f}), {2.4f, 1.7f}, palette::red);
    props::Table(room.At({-2.9f, 0, -3.7f}), {.5f, .45f}, palette::plank, .55f);
    props::TableLamp(room.At({-2.9f, .55f, -3.75f}), palette::red);
    props::Poster(room.At({-3.6f, 1.8f, -4}), {1.3f, .8f}, palette::navy, "DREAM BIG");
    props::Shelves(room.At({-1.3f, 0, -3.8f}), 1.5f, 1.45f);
    props::Painting(room.At({-1.3f, 2.05f, -4}), {.9f, .6f});
    props::Sofa(room.At({1, 0, -3.5f}), 1.9f, palette::yellow);
    props::Poster(room.At({1, 1.8f, -4}), {.8f, 1}, palette::red, "V8");
    props::FloorLamp(room.At({2.35f, 0, -3.7f}));
    props::Table(room.At({1.1f, 0, -2.6f}), {.9f, .45f}, palette::wood, .42f);
    props::Books(room.At({1.1f, .42f, -2.6f}));
    props::WallShelf(room.At({-4.58f, 1.65f, -2.6f}, 90), 1.5f);
    props::CoatPegs(room.At({-1, 1.85f, -.22f}, 180));
    // Turned by -90 at the end wall, the kitchen faces down the length of the room.
    Kitchen(room.At({size.x / 2 - .22f, 0, -size.y / 2}, -90));
    props::Table(room.At({-2.7f, 0, -.6f}), {1.3f, .7f});
    props::Television(room.At({-2.7f, .75f, -.5f}, 180), .6f);
    props::HousePlant(room.At({-4.2f, 0, -.6f}));
    for (const float x : {-2.f, 2.f}) props::PendantLamp(room.At({x, height, -2.1f}), palette::red, .3f);
    props::RoomLighting(room, {-size.x / 2, 0, -size.y}, {size.x / 2, height, 0});
    // The start is beside the bed, and the yaw of 80 looks almost straight along +x, into the
    // room.
    room.Point("new game start", {-2.6f, .05f, -2.2f}, 80);
}

void Home(const Site& site) {
    constexpr Color paint = Rgb(0xd9703c);
    // One list serves both the room and the shell, so the ribs always leave the holes that the
    // walls have. The door's entry gives only its x, .4, which the working door and the awning
    // below repeat.
    const std::vector<props::Opening> front{{-2.7f, 1.6f, 1.1f, 2.2f}, {.4f}, {2.9f, 1.6f, 1.1f, 2.2f}};
    const props::WallStyle walls{.outside = paint,
                                 .inside = Rgb(0xf3ecda),
                                 .height = height,
                                 .wainscot = Rgb(0x8fb8b4),
                                 .curtains = palette::red};
    props::Room(site, size, {.walls = walls, .ceiling = palette::trim, .front = front});
    SteelShell(site, size, paint, front);
    props::WorkingDoor(site.At({.4f, 0, 0}), "container door", {.color = palette::navy});
    props::Awning(site.At({.4f, 2.75f, .06f}), 2.2f, palette::teal);
    props::SignBoard(site.At({0, height + .55f, -.1f}), {{"HOME SWEET BOX"}, {4.6f, .8f}, palette::navy});
    site.Detail().Ink(palette::iron).Cylinder({3.6f, height, -3}, {3.6f, height + 1.1f, -3}, .12f, 6);
    Interior(site);
}

// A closed box: the block fills it and the shell only dresses it.
void SpareContainer(const Site& site, Color paint, std::string_view owner) {
    constexpr Vec2 box{6.2f, 2.6f};
    site.Block({-box.x / 2, 0, -box.y}, {box.x / 2, height, 0}, paint);
    SteelShell(site, box, paint);
    // The name stands at .07, just before the ribs, which are .05 deep.
    site.FlatDetail().Ink(palette::trim).Text(owner, {0, 1.7f, .07f}, .5f);
}

/// Lamps that `CityManager` switches on at nightfall.
Light& NightLight(const Site& site, std::string name, Vec3 position, float range) {
    // The light sits on a node of its own, so it is switched by the node, which starts inactive.
    // The name is what the node is found by, so it must not change on its own.
    Node& node = site.Point(std::move(name), position);
    Light& light = node.Add<Light>();
    light.color = palette::lampLight;
    light.intensity = .6f;
    light.range = range;
    node.SetActive(false);
    return light;
}

/// The lamp over the door, whose glass glows only while `light` shines.
void PorchLamp(const Site& site, Light& light) {
    site.Fine().Ink(palette::iron).Box({-.1f, .12f, 0}, {.1f, .17f, .24f});
    // The glass is kept out of the site's shared drawing because its glow has to change alone. Its
    // node stays active by day too, so the unlit lamp can still be seen.
    MeshBuilder glass;
    glass.Ink(palette::bulb).Box({-.07f, -.08f, .06f}, {.07f, .12f, .2f});
    Node& bulb = site.Point("porch lamp glass");
    auto& renderer = bulb.Add<MeshRenderer>(glass.Build());
    // Glass that shines should not throw a shadow of its own.
    renderer.castsShadow = false;
    auto& glow = bulb.Add<Car_Light>();
    // Ties the glass to the light that was passed in; the light must already exist, which is why
    // BuildContainer makes it first.
    glow.light = light;
    glow.renderer = renderer;
    glow.multiplier = 1.5f;
}

void Yard(const Site& site) {
    site.Ground({-9, -13}, {5.5f, 0}, Footing::Gravel, palette::gravel);
    props::Decking(site, {-3.6f, -10}, {5, -7});
    props::Pebbles(site, {-9, -7}, {5.5f, 0}, 45);
    props::Weeds(site, {-9.3f, -9}, {-8.7f, 0}, 9);
    props::Weeds(site, {0, -.8f}, {5.6f, -.1f}, 8);
    // Stepping stones from the street to the decking's edge at z -7. They sway by up to .25 round
    // x .9, which is where the home's door stands: .5 for the home and .4 for the door.
    for (const float z : {-6.4f, -5.3f, -4.2f, -3.1f, -2.f, -.9f})
        site.At({.9f + .25f * std::sin(z * 2), 0, z}, z * 40)
            .FlatFine()
            .Ink(palette::concrete, Surface::Ground)
            .Disc({0, Site::paintHeight, 0}, .42f, 7);
    props::CafeTable(site.At({3.4f, 0, -7.9f}), palette::yellow);
    props::Planter(site.At({-2.4f, 0, -9.5f}));
    for (const float x : {-3.8f, 5.3f}) props::Pole(site.At({x, 0, -5}), 3.6f, palette::wood);
    props::Bunting(site, {-3.8f, 3.5f, -5}, {5.3f, 3.5f, -5});
    // These two lengths run from the poles back to the home's front at z -10 and end at the height
    // of its roof.
    props::Bunting(site, {-3.8f, 3.5f, -5}, {-4.2f, height, -10});
    props::Bunting(site, {5.3f, 3.5f, -5}, {5.2f, height, -10});
    props::Floodlight(site.At({-10, 0, -6}, 80), 5);
    props::PostBox(site.At({-.2f, 0, -.8f}));

    SpareContainer(site.At({-9.6f, 0, -15}, 90), palette::teal, "OCEANO");
    SpareContainer(site.At({-1, 0, -17.5f}), palette::navy, "CARGO CO");
    // Rests on the first container's lid, height + .14, and is turned 4 degrees from it, so the
    // stack looks loosely set down.
    SpareContainer(site.At({-9.8f, height + .14f, -15.3f}, 86), palette::yellow.Shaded(.9f), "SHIP IT");
    props::Barrel(site.At({6.4f, 0, -11}));
    props::Barrel(site.At({7, 0, -11.7f}), palette::red);
    props::TyreStack(site.At({-6.4f, 0, -12}));
    props::Pallet(site.At({-7.6f, 0, -10.6f}, 20));
    props::WheelieBin(site.At({-5.2f, 0, -10.6f}));
    props::LogPile(site.At({8.5f, 0, -15}, 90));
    props::Tree(site.At({9.5f, 0, -8}), props::TreeKind::Birch, 1.2f);
    props::Tree(site.At({9, 0, -19}), props::TreeKind::Oak, 1.3f);
    props::Weeds(site, {6, -20}, {12.5f, -3}, 26);
    props::BoardFence(site, {-12.8f, -.5f}, {-12.8f, -21.8f});
    props::BoardFence(site, {-12.8f, -21.8f}, {12.8f, -21.8f});
    props::Hedge(site, {12.4f, -21}, {12.4f, -3});
}

}  // namespace

void BuildContainer(const Site& site) {
    Yard(site);
    Home(site.At({.5f, 0, -10}));
    // Hangs 1.4 before the front wall, near the door, so that its light falls on both the wall and
    // the decking.
    Light& porch = NightLight(site, "container lights", {1, 2.3f, -8.6f}, 7);
    // Two units before the floodlight's pole at x -10, on the side it faces. The wider range of 12
    // covers the yard.
    NightLight(site, "container pole lights", {-8, 4.5f, -6}, 12);
    // Where the home's front stands, beside its door.
    PorchLamp(site.At({2.1f, 2.3f, -9.95f}), porch);
}

}  // namespace forecourt
