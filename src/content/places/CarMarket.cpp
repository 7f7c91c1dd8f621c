/*
 * Builds the car market behind its gate: the ground, four rows of numbered bays and a line of
 * stalls at the back. BuildCarMarket places everything from the street at z 0 back to -41, calling
 * Gate, Rows and MarketDay for the larger parts. The bays' points and the market-day stalls go
 * under nodes of their own, "market cars" and "market stalls", so that either group can be hidden
 * while the rest stays. Outlines are shared through the constants at the top.
 */
#include "content/places/CarMarket.h"

#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"

namespace forecourt {
namespace {

// The site's z is 0 at the street and falls towards the back. gateHalf is half of the clear way
// in.
constexpr float halfWidth = 28, front = -2.5f, back = -41, gateHalf = 6, stallsFront = -32.5f;

void Gate(const Site& site) {
    constexpr float clearance = 5.2f;
    for (const float side : {-1.f, 1.f}) {
        // A tower is .7 to each side of its middle, so its inner face is at gateHalf exactly and
        // its outer one at 7.4, where the garden wall starts.
        const Site tower = site.At({side * (gateHalf + .7f), 0, 0});
        tower.Block({-.7f, 0, -.7f}, {.7f, 7.2f, .7f}, palette::cream);
        for (const float y : {0.f, 2.2f, 4.4f})
            tower.Detail().Ink(palette::red).Box({-.74f, y, -.74f}, {.74f, y + 1.1f, .74f}, .85f);
        props::HipRoof(tower.At({0, 7.2f, 0}), Vec2(1.4f), {.tiles = palette::teal, .rise = 1.3f, .overhang = .3f});
        props::WallLamp(tower.At({0, 3.6f, .75f}));
    }
    site.Body().Ink(palette::teal).Box({-gateHalf, clearance, -.2f}, {gateHalf, clearance + 1.8f, .2f});
    // The site is turned first and then moved .2 forward, which puts one sign on each face of the
    // beam. Moving and turning in a single step would leave both at the same face.
    for (const float yaw : {0.f, 180.f})
        props::SignBoard(site.At({0, clearance + .9f, 0}, yaw).At({0, 0, .2f}), {{"CAR MARKET"}, {11.6f, 1.6f}});
}

/// A counter under a striped roof, with its wares.
void Stall(const Site& site, std::string_view name, Color color) {
    // The counter's front is at z 0, and customers stand before it at +z.
    site.Block({-1.8f, 0, -.7f}, {1.8f, .95f, 0}, palette::plank);
    MeshBuilder& pen = site.Detail();
    int stripe = 0;
    // The awning's outline is written in x and y and drawn out along z; the turn of 90 makes the
    // strips follow each other along x instead. The outline's x then runs towards -z, so -.6 to
    // 2.6 becomes z .6 to -2.6, with the ridge at z -1 and the poles inside it.
    Divide(-2.1f, 2.1f, .6f, [&](float from, float to) {
        pen.Ink(stripe++ % 2 == 0 ? color : palette::trim).At(Place({}, 90), [&] {
            pen.Prism({{-.6f, 2.25f}, {-.6f, 2.5f}, {1, 3.2f}, {2.6f, 2.5f}, {2.6f, 2.25f}}, from, to);
        });
    });
    pen.Ink(palette::wood).Mirrored([&] {
        for (const float z : {.3f, -2.3f}) pen.Tube({1.9f, 0, z}, {1.9f, 2.3f, z}, .05f, .05f, 4);
    });
    MeshBuilder& wares = site.Fine();
    // The wares stand on the counter's top at .95. Colour and height both come from the ware's x.
    Spread(-1.6f, 1.6f, .45f, [&](float x) {
        wares.Ink(site.Pick(palette::paints, x))
            .Cylinder({x, .95f, -.35f}, {x, 1.1f + site.Luck(x) * .2f, -.35f}, .13f, 6);
    });
    props::SignBoard(site.At({0, .52f, 0}), {{name}, {3.2f, .6f}, color});
    site.FlatDetail().Ink(palette::bulb).Halo({0, 2.1f, .2f}, .7f);
    site.LightPool({}, {1.2f, .5f}, 3.5f);
    props::Crate(site.At({-1.2f, 0, -1.8f}, 12));
}

/// A striped balloon on a rope, to be seen from all over town.
void Balloon(const Site& site) {
    constexpr float rope = 13;
    site.Block({-.4f, 0, -.4f}, {.4f, .5f, .4f}, palette::concrete);
    site.Detail().Ink(palette::iron).Tube({}, {0, rope, 0}, .025f, .025f, 3);
    // Pairs of radius and height from the bottom up. Each band joins two neighbouring pairs, so
    // the loop starts at 1; the six pairs give five bands, with red at both ends.
    const Vec2 profile[] = {{0, 0}, {1.5f, 1.2f}, {2.3f, 2.5f}, {2.3f, 3.7f}, {1.5f, 4.9f}, {0, 5.4f}};
    MeshBuilder& pen = site.At({0, rope, 0}).Body();
    for (std::size_t band = 1; band < std::size(profile); ++band)
        pen.Ink(band % 2 ? palette::red : palette::yellow).Lathe({profile[band - 1], profile[band]}, 12);
    // The letters stand at 3.1, within the band from 2.5 to 3.7 where the balloon keeps its full
    // radius of 2.3, and .02 outside it. On any other band the side slopes away from them.
    for (const float yaw : {0.f, 180.f})
        site.At({0, rope, 0}, yaw).FlatDetail().Ink(palette::neon, Surface::Lamp).Text("SALE", {0, 3.1f, 2.32f}, .55f);
}

void Rows(const Site& site) {
    // The 2.5 in the ground numbers below is half of one less than this, and the kerbs' lengths
    // are plain numbers too, so another count needs them changed as well.
    constexpr int baysInARow = 6;
    // The bays' points stand together, so that the cars on them can be hidden as one.
    const Site bays = site.Part("market cars");
    // The number of the row's first bay, raised by six after each row. It keeps the points'
    // numbers running through all the rows and also gives the letter: 0, 6, 12 and 18 become A, B,
    // C and D.
    int first = 0;
    for (const float z : {-11.f, -26.f}) {
        for (const float x : {-16.f, 16.f}) {
            props::ParkingBays(bays.At({x, 0, z}), baysInARow, "market bay", first);
            const std::string row(1, static_cast<char>('A' + first / baysInARow));
            // The sign takes its side from the row's x, so it stands at the end next to the middle
            // lane.
            props::PoleSign(site.At({std::copysign(7.6f, x), 0, z - 4.7f}), {{row}, Vec2(1.1f), palette::navy}, 2.3f);
            for (int bay = 0; bay < baysInARow; ++bay) {
                // Number 1 is painted at the row's +x end, 2.5 bays from its middle, and number 6
                // at the other.
                const float along = (2.5f - static_cast<float>(bay)) * props::baySize.x;
                props::GroundText(site.At({x + along, 0, z + 3.4f}), row + std::to_string(bay + 1), .6f);
            }
            first += baysInARow;
            site.Detail().Ink(palette::kerb).Box({x - 9, 0, z - 4.4f}, {x + 9, .12f, z - 3});
            // The planters stand on the kerb, so they start at its height of .12.
            Spread(x - 8, x + 8, 5.4f, [&](float at) { props::Planter(site.At({at, .12f, z - 3.7f})); });
            props::Floodlight(site.At({x, 0, z - 4.9f}));
        }
        for (const float x : {-25.6f, -6.4f, 6.4f, 25.6f}) props::Pole(site.At({x, 0, z - 3.7f}), 6);
        // The poles are at 6.4 and 25.6 on both sides, 19.2 apart. These two lengths hang over the
        // rows, and the one below spans the lane between them.
        for (const float x : {-25.6f, 6.4f}) props::Bunting(site, {x, 5.9f, z - 3.7f}, {x + 19.2f, 5.9f, z - 3.7f});
        props::Bunting(site, {-6.4f, 5.9f, z - 3.7f}, {6.4f, 5.9f, z - 3.7f});
    }
    for (const float z : {-8.f, -22.f}) props::GroundArrow(site.At({0, 0, z}));
    site.Point("market centre", {0, 0, -19});
}

/// The stalls and their tables, which stand only on market days: drawn apart from the rest, to be shown and hidden.
void MarketDay(const Site& site) {
    // Whatever belongs to market days has to be placed through `stalls`; a thing put on `site`
    // would stay when the stalls are hidden.
    const Site stalls(site.Point("market stalls"));
    const std::pair<const char*, Color> wares[] = {{"HOT DOGS", palette::red},
                                                   {"SPARES", palette::navy},
                                                   {"COFFEE", palette::green},
                                                   {"WAX AND POLISH", palette::teal},
                                                   {"LEMONADE", palette::plum}};
    // The exchange hands out the present x and then moves it on by 8, so the five stalls stand at
    // -16, -8, 0, 8 and 16.
    for (float x = -16; const auto& [name, color] : wares)
        Stall(stalls.At({std::exchange(x, x + 8), 0, -37}), name, color);
    for (const float x : {-12.f, 4.f}) props::CafeTable(stalls.At({x, 0, -34.5f}), palette::yellow);
    props::TyreStack(stalls.At({-5, 0, -38}));
    for (const float x : {-20.5f, -4.f, 12.f}) props::Bench(stalls.At({x, 0, -33.6f}));
    props::LitterBin(stalls.At({12, 0, -36}));
}

}  // namespace

void BuildCarMarket(const Site& site) {
    site.Ground({-halfWidth, back}, {halfWidth, front}, Footing::Asphalt, palette::tarmac);
    site.Ground({-gateHalf, front}, {gateHalf, 0}, Footing::Asphalt, palette::tarmac);
    // The paving lies over the back of the asphalt, from stallsFront to the rear edge. The wear
    // below stops at the same line, so it marks only where cars drive.
    site.Ground({-halfWidth, back}, {halfWidth, stallsFront}, Footing::Paving, palette::sandstone);
    props::Wear(site, {-halfWidth, stallsFront}, {halfWidth, front}, palette::tarmac);
    site.LightPool({0, 0, -18}, {4, 12}, 6, palette::lampLight.Shaded(.35f));
    Balloon(site.At({20.5f, 0, -35}));
    Gate(site.At({0, 0, front}));
    Rows(site);

    MarketDay(site);

    for (const float side : {-1.f, 1.f}) {
        // Wall and hedges leave the gate's width open; the hedges stand .4 outside the asphalt.
        props::GardenWall(site, {side * (gateHalf + 1.4f), front}, {side * halfWidth, front}, .7f);
        props::Hedge(site, {side * (halfWidth + .4f), front}, {side * (halfWidth + .4f), back}, 1.4f);
        props::Tree(site.At({side * 25, 0, -38}), props::TreeKind::Lime, 1.3f);
        props::FeatherFlag(site.At({side * 9.5f, 0, -1.2f}), side > 0 ? palette::red : palette::teal, "DEALS");
        props::FlagPole(site.At({side * 26.5f, 0, -1.2f}), palette::yellow);
    }
    props::Hedge(site, {-halfWidth, back - .4f}, {halfWidth, back - .4f}, 1.8f);
    props::PoleSign(site.At({15, 0, -1.2f}),
                    {{"MARKET DAYS", "TUE  FRI  SUN"}, {5, 1.8f}, palette::yellow, palette::navy}, 1.4f);
}

}  // namespace forecourt
