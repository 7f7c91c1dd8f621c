/*
 * Builds a fuel station: a canopy over two pumps, a furnished kiosk, a stand for track vehicles,
 * and the ground, signs and greenery around them. BuildFuelStation lays the tarmac first, then
 * places each area through a moved Site, so every helper works from its own origin. Besides
 * shapes, the helpers register named points and parts, such as the fuel bay and the track spots,
 * whose positions are relative to the Site they are made on. The plot runs from z = 0 at the
 * driveways back towards -z.
 */
#include "content/places/FuelStation.h"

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
#include "content/places/TownPlan.h"

namespace forecourt {
namespace {

using enum Surface;

// Shared by the kerb block and by what stands on it: the pumps, the litter bin and the person at
// the bay. Changing it lifts them together.
constexpr float islandHeight = .15f;

void Pump(const Site& site) {
    site.Detail()
        .Ink(palette::red)
        .Box({-.45f, 0, -.26f}, {.45f, 1.05f, .26f}, .75f)
        .Ink(palette::trim, Lamp)
        .Box({-.48f, 1.05f, -.28f}, {.48f, 1.8f, .28f})
        .Ink(palette::yellow, Lamp)
        .Cylinder({0, 2.05f, -.1f}, {0, 2.05f, .1f}, .28f, 12);
    // Both faces get the same fittings by turning the Site half round. Each depth is just proud of
    // what lies behind it: the screen at .29 on a head that ends at .28, its digits at .3, and the
    // lower label at .27 on a body that ends at .26.
    for (const float yaw : {0.f, 180.f}) {
        MeshBuilder& pen = site.At({}, yaw).Fine();
        pen.Ink(palette::iron).Wall({-.36f, 1.3f}, {.36f, 1.68f}, .29f);
        pen.Ink(0x8ff0b0, Indoor).Text("00.0", {0, 1.49f, .3f}, .17f);
        pen.Ink(palette::trim).Text("FUEL", {0, .7f, .27f}, .18f);
        pen.Ink(palette::red).Text("S", {0, 2.05f, .11f}, .28f);
        // The hose leaves the side of the head, sags to .32 above the pump's foot and climbs to
        // end inside the green nozzle box. Six points make five tubes, hence the loop from 1.
        const Vec3 hose[] = {{.48f, 1.65f, 0},  {.7f, 1.3f, 0},     {.78f, .5f, .05f},
                             {.66f, .32f, .1f}, {.56f, .55f, .14f}, {.54f, 1.05f, .14f}};
        for (std::size_t i = 1; i < std::size(hose); ++i)
            pen.Ink(palette::rubber).Tube(hose[i - 1], hose[i], .028f, .028f, 4);
        pen.Ink(palette::green).Box({.48f, 1.02f, .09f}, {.6f, 1.28f, .19f});
    }
    // The solid box fits the cabinet only; the hose, which swings out to .78, is left outside it.
    site.Solid({-.5f, 0, -.28f}, {.5f, 1.8f, .28f});
}

void Canopy(const Site& site) {
    constexpr Vec2 size{15, 10}, half = size / 2.f;
    constexpr float height = 4.9f, fascia = 1.2f;
    site.Ground(-half, half, Footing::Paving, palette::concrete);
    props::FlatRoof(site.At({0, height, 0}), size, palette::red, fascia, 0);
    site.Body().Ink(palette::trim, Indoor).Box(OnGround(.2f - half, height - .06f), OnGround(half - .2f, height));
    // Each pass turns one edge of the canopy to face +z. On the short edges half's x and y change
    // places, so reach is {7.53, 5.03} at 0 and {5.03, 7.53} at 90; the .03 keeps the stripe clear
    // of the fascia.
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const bool isLong = std::fmod(yaw, 180) == 0;
        const Vec2 reach = (isLong ? half : Vec2(half.y, half.x)) + .03f;
        const Site side = site.At({0, height, 0}, yaw);
        side.FlatBody().Ink(palette::yellow, Lamp).Wall({-reach.x, 0}, {reach.x, .16f}, reach.y);
        // The edge at 180 faces the kiosk and gets the stripe but no lettering.
        if (yaw != 180)
            side.FlatDetail().Ink(palette::neon, Lamp).Text(isLong ? "SUNNY FUEL" : "FUEL", {0, .68f, reach.y}, .7f);
    }
    for (const float side : {-1.f, 1.f}) {
        const float x = side * 4.2f;
        site.Block({x - .22f, 0, -.22f}, {x + .22f, height, .22f}, palette::trim);
        site.Detail().Ink(palette::red).Box({x - .25f, 0, -.25f}, {x + .25f, 1.2f, .25f}, .8f);
        props::Bollard(site.At({side * 5.5f, 0, 0}), palette::yellow);
        Pump(site.At({side * 1.6f, islandHeight, 0}));
        props::GroundArrow(site.At({side * 10.5f, 0, 2.8f}, -90));
        for (const float lamp : {-4.5f, 0.f, 4.5f}) props::StripLight(site.At({lamp, height, side * 2.8f}, 90));
    }
    // The island reaches x = 5 either way, so it carries the pumps and pillars, while the bollards
    // at 5.5 stand just off its ends.
    site.Block({-5, 0, -.6f}, {5, islandHeight, .6f}, palette::kerb);
    props::LitterBin(site.At({3.3f, islandHeight, 0}));
    props::OilStain(site.At({1, 0, 2.6f}), .5f);
    site.LightPool({}, half - 1.5f, 5, palette::bulb.Shaded(.7f));

    // The bay's origin is the lane in front of the island, so everything made on it moves along
    // with it. The person's z of -2.7 comes to .1 under the canopy, which is on the island,
    // between a pump and a pillar; that is why y is islandHeight.
    const Site bay = site.Part("fuel bay", {0, 0, 2.8f});
    bay.Point("snap point", {}, 90);
    props::Viewpoint(bay, "show car cam", {5, 2.2f, 4.6f}, {0, .9f, -.6f});
    AddPerson(bay.Point("master", {-3.1f, islandHeight, -2.7f}, 20), Townsfolk::Farmer);
}

void Kiosk(const Site& site) {
    constexpr Vec2 size{11, 6};
    constexpr float height = 3.2f;
    // The openings in the front are given by centre and width, then bottom and top for the
    // windows: -3 and 3.6 span -4.8 to -1.2. The middle one, 1.5 wide, must keep the width of the
    // door hung in it below.
    props::Room(site, size,
                {.walls = {palette::cream, Rgb(0xf5e9cf), height},
                 .floor = Rgb(0x9fbcbc),
                 .footing = Footing::Tile,
                 .front = {{-3, 3.6f, .6f, 2.6f}, {0, 1.5f}, {3, 3.6f, .6f, 2.6f}}});
    props::WorkingDoor(site, "kiosk door", {.color = palette::red, .size = {1.5f, 2.3f}, .isGlazed = true});
    props::FlatRoof(site.At({0, height, -size.y / 2}), size, palette::red, .9f);
    site.FlatDetail().Ink(palette::neon, Lamp).Text("SNACKS - COFFEE - MAPS", {0, height + .45f, .43f}, .45f);
    props::RoomLighting(site, {-size.x / 2, 0, -size.y}, {size.x / 2, height, 0});
    site.LightPool({0, 0, 1}, {4, 0}, 4);

    for (const float x : {-3.9f, -1.5f}) props::Shelves(site.At({x, 0, -5.55f}), 2.2f, 1.9f, palette::trim);
    props::Shelves(site.At({-3.2f, 0, -2.8f}), 2.6f, 1.4f, palette::red);
    props::VendingMachine(site.At({.6f, 0, -5.4f}), palette::teal, "COLD");
    props::Counter(site.At({3.5f, 0, -3.4f}), 3.2f, palette::red);
    // The television and the bottles are set at .92 by hand to rest on the counter, so they must
    // be changed along with it.
    props::Television(site.At({2.6f, .92f, -3.4f}), .4f);
    for (const float x : {4.f, 4.2f, 4.4f}) props::Bottle(site.At({x, .92f, -3.3f}), site.Pick(palette::paints, x));
    props::Poster(site.At({3.5f, 2, -5.78f}), {2.4f, .9f}, palette::wood, "HOT COFFEE");
    props::Shelves(site.At({3.5f, 0, -5.55f}), 3, 1.4f, palette::plank);
    AddPerson(site.Point("cashier", {3.5f, props::roomFloorHeight, -4.3f}), Townsfolk::Student);
    props::Rug(site.At({0, 0, -1}), {1.8f, 1.1f}, palette::red);
    // The last argument puts the stripe at z = -5.77, just in front of the back wall.
    site.FlatFine().Ink(palette::red, Indoor).Wall({-size.x / 2 + .2f, 2.6f}, {size.x / 2 - .2f, 2.85f}, .23f - size.y);
    props::HousePlant(site.At({4.7f, 0, -.8f}));
    for (const float x : {-3.f, 3.f}) props::StripLight(site.At({x, height, -3}));

    // From here on the props stand outside, in front of the wall at z = 0 or beyond its side at x
    // = 5.5.
    props::VendingMachine(site.At({6.2f, 0, -.6f}), palette::paints[1], "ICE");
    props::Planter(site.At({-3, 0, .6f}));
    props::Bench(site.At({3, 0, .6f}));
    props::CafeTable(site.At({9, 0, -1}), palette::yellow);
    props::Dumpster(site.At({6.6f, 0, -4.6f}, 90));
}

/// The truck stands along z, and the car that is to go with it beside it.
void TrackStand(const Site& site) {
    // This is midway between the yellow lines at -4 and -.4; move all three together.
    site.Point("track truck spot", {-2.2f, 0, 0});
    for (const float x : {-4.f, -.4f}) site.Line({x, -6.5f}, {x, 6.5f}, palette::yellow);
    props::ParkingBays(site.At({2, 0, 1}), 1, "track car spot", 0, palette::yellow);
    props::GroundText(site.At({2, 0, 4.8f}), "TRACK", .6f, palette::yellow);
    const Site sign = site.At({0, 0, -7.6f});
    props::PoleSign(sign, {{"TOP SPEED", "TRACK DAYS"}, {5.6f, 2}, palette::green}, 4.2f);
    // The chequers share the sign's Site and its width of 5.6, so they follow the board when it
    // moves.
    props::Chequers(sign.At({0, 3.85f, .1f}), 5.6f, 2, .3f);
    site.LightPool({}, {3, 5}, 5, palette::lampLight.Shaded(.35f));
    props::Floodlight(site.At({-4.8f, 0, 2}, 90));
    for (const float x : {3.2f, 4.1f}) props::TyreStack(site.At({x, 0, -6.6f}));
    for (const float z : {-2.5f, -4.5f}) props::TrafficCone(site.At({3.8f, 0, z}));
}

}  // namespace

void BuildFuelStation(const Site& site) {
    site.Ground({-24, -30}, {22, -3.5f}, Footing::Asphalt, palette::tarmac);
    // Driveways bridge the strip between the tarmac and z = 0. An entry of no width is skipped;
    // one at x = 10 and 8 wide would pave 6 to 14.
    for (const auto& [x, width] : plan::fuelStation.driveways)
        if (width > 0) site.Ground({x - width / 2, -3.5f}, {x + width / 2, 0}, Footing::Asphalt, palette::tarmac);
    site.Ground({-6, -30}, {14, -21}, Footing::Paving, palette::paving);
    Canopy(site.At({0, 0, -12}));
    Kiosk(site.At({2, 0, -23}));
    TrackStand(site.Part("track stand", {-18.5f, 0, -21.5f}));
    props::ParkingBays(site.At({19, 0, -22}, -90), 3, "fuel station bay");

    const Site sign = site.At({22.3f, 0, -1.8f}, -40);
    props::PoleSign(sign, {{"SUNNY", "FUEL"}, {3.6f, 2.4f}, palette::red}, 5.2f);
    for (const float yaw : {0.f, 180.f})
        props::SignBoard(sign.At({0, 4.5f, 0}, yaw).At({0, 0, .08f}),
                         {{"OPEN 24H"}, {3.2f, .8f}, palette::yellow, palette::navy});
    props::FloweringBush(sign);
    for (const float x : {-5.5f, 5.5f}) props::FlowerBed(site.At({x, 0, -1.8f}), {4.4f, 1.8f});
    props::FeatherFlag(site.At({-21.5f, 0, -1.6f}), palette::red, "FUEL");
    props::Hedge(site, {23, -5}, {23, -30.6f});
    props::Hedge(site, {-24.6f, -4}, {-24.6f, -30.6f});
    props::BoardFence(site, {-24.6f, -30.4f}, {23, -30.4f});
    // The trees stand 2 behind the board fence, outside the plot.
    Spread(-12, 24, 9, [&](float x) { props::AnyTree(site.At({x, 0, -32.4f}), 1.5f); });
}

}  // namespace forecourt
