/*
 * Builds a fenced asphalt lot that is entered under a gantry at the front and closed by a
 * clubhouse at the back, with z running from 0 at the entrance to negative values. BuildRacersLot
 * places the large pieces first, then goes through the left and right sides in one loop, mirroring
 * positions with a side of -1 or 1. The same loop numbers the four racer spots, so its order
 * decides which number, and which contents, each spot gets.
 */
#include "content/places/RacersLot.h"

#include <fmt/core.h>

#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"

namespace forecourt {
namespace {

using enum Surface;

constexpr Color pink = Rgb(0xff5c9d), cyan = Rgb(0x55e6e0);

/// A starting gantry over the way in.
void Gantry(const Site& site) {
    constexpr float half = 7.6f, height = 5.2f;
    for (const float x : {-half, half}) {
        site.Block({x - .25f, 0, -.25f}, {x + .25f, height, .25f}, palette::red);
        // At 1.12 times the post's x the tyres stand at 8.5, between the post at 7.6 and the wire
        // fence that starts at 9.4.
        props::TyreStack(site.At({x * 1.12f, 0, .3f}));
        MeshBuilder& lamps =
            site.At({x, 2.6f, .25f}).Detail().Ink(palette::rubber).Box({-.22f, 0, 0}, {.22f, 1.3f, .15f});
        // The lamps climb from green to red at .25, .65 and 1.05, which all fit in the housing of
        // 1.3. Another colour in the list would need a taller box.
        float y = .25f;
        for (const Color& color : {Rgb(0x5fe07a), palette::yellow, palette::red}) {
            lamps.Ink(color, Indoor).Cylinder({0, y, .1f}, {0, y, .2f}, .14f, 8).Halo({0, y, .3f}, .45f);
            y += .4f;
        }
    }
    site.Body().Ink(palette::rubber).Box({-half - .4f, height, -.28f}, {half + .4f, height + 1.3f, .28f});
    for (const float yaw : {0.f, 180.f}) {
        // Turns about the beam's middle first and steps out by .28, half the beam's depth, second.
        // In that order the same offset reaches the front face at 0 and the back face at 180
        // degrees.
        const Site face = site.At({0, height + .65f, 0}, yaw).At({0, 0, .28f});
        face.FlatDetail().Ink(pink, Lamp).Text("STREET RACERS", {0, 0, .03f}, .75f);
        for (const float x : {-6.7f, 6.7f}) props::Chequers(face.At({x, 0, 0}), 2.4f, 3, .4f);
    }
    site.LightPool({}, {half - 2, 0}, 5, pink.Shaded(.4f));
}

/// Two black arcs, where somebody spun the tyres round the site.
void SkidMarks(const Site& site, float radius, float degrees) {
    MeshBuilder& pen = site.FlatDetail().Ink(palette::asphalt.Shaded(.68f), Ground);
    // Turns a bearing and a distance from the site into a point just above the ground, at half the
    // paint's height.
    const auto at = [](float angle, float reach) { return Yaw(angle) * Vec3(0, Site::paintHeight / 2, reach); };
    for (const float track : {radius, radius + 1.4f})
        Divide(0, degrees, 15, [&](float from, float to) {
            // The sine is 0 at both ends of the arc and 1 in the middle, so a mark of 320 degrees
            // swells to .28 at 160 and tapers off again. The .02 added below keeps the ends from
            // shrinking to nothing.
            const auto width = [&](float angle) { return .28f * std::sin(pi * angle / degrees); };
            pen.Polygon({at(from, track), at(from, track + width(from) + .02f), at(to, track + width(to) + .02f),
                         at(to, track)},
                        axis::up);
        });
}

/// A shut-down depot that the racers have made their own.
void Clubhouse(const Site& site) {
    constexpr Vec2 size{22, 5};
    constexpr float height = 4.8f;
    site.Block({-size.x / 2, 0, -size.y}, {size.x / 2, height, 0}, palette::brick);
    props::GableRoof(site.At({0, height, -size.y / 2}), size, {palette::roofs[1], palette::brick, 1.6f});
    for (const float side : {-1.f, 1.f}) {
        const Site door = site.At({side * 7.6f, 0, 0});
        // The side picks the whole set: the left door is plum with a pink "DRIFT", the right one
        // teal with a cyan "NITRO". The tag's tilt and the speaker's turn are mirrored with it.
        const Color neon = side > 0 ? cyan : pink;
        props::GarageDoor(door, {4.4f, 3.2f}, side > 0 ? palette::teal : palette::plum);
        MeshBuilder& tag = door.FlatDetail().Ink(neon, Lamp);
        tag.At(Compose({0, 1.7f, .09f}, Euler({0, 0, side * 9})),
               [&] { tag.Text(side > 0 ? "NITRO" : "DRIFT", {}, .8f); });
        props::WallLamp(door.At({0, 3.8f, 0}));
        site.LightPool({side * 5, 0, 2}, {3, 1}, 5, neon.Shaded(.65f));

        const Site speaker = site.At({side * 3, 0, .6f}, side * -15);
        speaker.Block({-.42f, 0, -.32f}, {.42f, 1.6f, .32f}, palette::rubber);
        // The iron cone is narrower than the neon disc by .06 and stands .01 further out, so a
        // glowing ring is left round it.
        for (const float y : {.45f, 1.15f})
            speaker.Fine()
                .Ink(neon, Lamp)
                .Cylinder({0, y, .3f}, {0, y, .34f}, .3f)
                .Ink(palette::iron)
                .Cylinder({0, y, .3f}, {0, y, .35f}, .24f);
    }
    props::SignBoard(site.At({0, 3.1f, 0}), {{"QUARTER MILE", "CLUB"}, {7, 2}, palette::navy, cyan});
    props::Chequers(site.At({0, 1.6f, 0}), 7, 2, .3f);
    props::Sofa(site.At({0, 0, .7f}), 2.6f, palette::red.Shaded(.8f));
    props::Crate(site.At({.3f, 0, 2}, 12), .5f);
    // Stands on the crate, so its height has to follow the crate's size of .5.
    props::Bottle(site.At({.3f, .5f, 2}));
}

/// The rival's car, the racer beside it, and a bay for whoever takes the bet.
void RacerSpot(const Site& site) {
    // The spot's z points to the middle of the lot, as BuildRacersLot turns it, so the racer at
    // 3.6 stands on the inner side of the rival's bay.
    props::ParkingBays(site.At({1.9f, 0, 0}), 1, "rival car", 0, palette::yellow);
    props::ParkingBays(site.At({-1.9f, 0, 0}), 1, "challenger");
    site.Point("racer", {1.9f, 0, 3.6f});
    site.LightPool({}, {2, 1.5f}, 3.5f, palette::lampLight.Shaded(.35f));
}

/// The spot that no racer holds today: a car put away under its cover, and the tools its owner left out.
void SpotUnderCover(const Site& site) {
    // The same place as the "rival car" bay that RacerSpot has already laid out on this spot.
    const Site bay = site.At({1.9f, 0, 0});
    constexpr Color cover = Rgb(0x4e5a6e);
    MeshBuilder& cloth = bay.Body().Ink(cover);
    // The lower ball ends .22 above the ground, which leaves the wheels visible.
    cloth.Ball({0, .66f, 0}, {.98f, .44f, 2.25f}, 14).Ball({0, 1.06f, -.25f}, {.8f, .36f, 1.15f}, 12);
    // The wheels show under the hem.
    MeshBuilder& tyres = bay.Detail().Ink(palette::rubber);
    for (const float x : {-.86f, .86f})
        for (const float z : {-1.4f, 1.4f}) tyres.Cylinder({x - .12f, .32f, z}, {x + .12f, .32f, z}, .32f, 12);
    bay.Solid({-.95f, 0, -2.2f}, {.95f, 1.4f, 2.2f});
    // The tools and cones take up the other bay, at x = -1.9.
    props::ToolChest(site.At({-1.9f, 0, 2.2f}, 180), palette::red);
    props::TyreStack(site.At({-2.7f, 0, -1.6f}), 2);
    props::TrafficCone(site.At({-1.9f, 0, 3.4f}));
    props::TrafficCone(site.At({-2.6f, 0, 2.9f}));
}

}  // namespace

void BuildRacersLot(const Site& site) {
    site.Ground({-21, -29}, {21, -2}, Footing::Asphalt, palette::asphalt);
    // The way in is 14 wide and passes between the gantry's posts at 7.6 on either side.
    site.Ground({-7, -2}, {7, 0}, Footing::Asphalt, palette::asphalt);
    props::Wear(site, {-21, -24}, {21, -2}, palette::asphalt);
    Gantry(site.At({0, 0, -2}));
    Clubhouse(site.At({0, 0, -24.5f}));
    site.LightPool({0, 0, -13}, {9, 5}, 8, palette::lampLight.Shaded(.3f));
    SkidMarks(site.At({1, 0, -13}), 2.6f, 320);
    SkidMarks(site.At({-2.5f, 0, -11}, 140), 3.6f, 230);

    int number = 0;
    for (const float side : {-1.f, 1.f}) {
        for (const float z : {-8.f, -17.5f}) {
            // Numbers run front to back on the left and then on the right: 0 and 1 at x = -17, 2
            // and 3 at x = 17. The name is made before the number goes up in the test below, so
            // "racer spot 3", at the back right, gets the covered car.
            const Site spot = site.Part(fmt::format("racer spot {}", number), {side * 17, 0, z}, side * -90);
            RacerSpot(spot);
            // Three racers meet here; the fourth spot waits for another.
            if (number++ == 3) SpotUnderCover(spot);
        }
        props::WireFence(site, {side * 9.4f, -2}, {side * 21, -2});
        props::WireFence(site, {side * 21, -2}, {side * 21, -29});
        // Starts at 11, half the clubhouse's width of 22, so the building itself closes the middle
        // of the back.
        props::BoardFence(site, {side * 11, -29}, {side * 21, -29}, 2.2f, palette::steel);
        props::Floodlight(site.At({side * 20.5f, 0, -12.8f}, side * -90));
        // Strung from the gantry's post top to just before the clubhouse's front, a little below
        // its eaves at 4.8.
        props::Bunting(site, {side * 7.6f, 5.2f, -2.3f}, {side * 10.5f, 4.7f, -24.4f});
        props::Weeds(site, {side * 15 - 5, -1.8f}, {side * 15 + 5, -.3f}, 10);
        props::Barrel(site.At({side * 12, 0, -25}), palette::red);
        props::TyreStack(site.At({side * 13, 0, -25.6f}), 4);
        props::RoadBarrier(site.At({side * 17, 0, -24}, side * 12));
        props::OilStain(site.At({side * 16, 0, -9.5f}));
    }
    props::Dumpster(site.At({18, 0, -27.8f}), palette::plum);
    props::Pallet(site.At({-18, 0, -27}, 20));
}

}  // namespace forecourt
