/*
 * Lays out a park in a frame whose origin is the middle of the front edge, with the ground running
 * to -depth in z. BuildGardens sets down the sellers' bays, then the crossing paths, and then
 * fills the quarters between them with a pond, sunflowers, a playground and trees. The pieces are
 * drawn in frames of their own, but halfWidth, depth and middle tie the gates of Paths to the gaps
 * that Planting leaves in the railings. What moves, the ducks and the flower heads, gets a node
 * and a component instead of being drawn into the still scenery.
 */
#include "content/places/Gardens.h"

#include <fmt/core.h>

#include "content/models/props/Fences.h"
#include "content/models/props/Landmarks.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "content/places/TownPlan.h"
#include "engine/render/MeshRenderer.h"
#include "game/town/Ornaments.h"

namespace forecourt {
namespace {

using namespace props;

constexpr float halfWidth = plan::gardens.width / 2, depth = plan::gardens.depth;
constexpr float pathHalf = 1.6f, bayDepth = 7;
constexpr Vec3 middle{0, 0, -depth / 2};

/// Three bays side by side off the pavement, hedged at the back, with room for a seller beside each car.
void SellersBays(const Site& site, int firstNumber) {
    // Three bays of 5.4 make 16.2, so half is 8.1 and the cars stand at x -5.4, 0 and 5.4.
    constexpr float pitch = 5.4f, half = 1.5f * pitch;
    site.Ground({-half, -bayDepth}, {half, 0}, Footing::Asphalt, palette::tarmac);
    for (int bay = 0; bay < 3; ++bay) {
        const float x = static_cast<float>(bay - 1) * pitch;
        // The names run on from firstNumber, so groups must start three apart: 0, 3 and 6 give
        // "seller spot 0" to "seller spot 8" with none used twice.
        site.Point(fmt::format("seller spot {}", firstNumber + bay), {x, 0, -bayDepth / 2});
        // Lines are drawn between neighbours and not at the outer edges, where the hedges stand:
        // bay 1 draws the one at -2.7 and bay 2 the one at 2.7.
        if (bay > 0) site.Line({x - pitch / 2, -bayDepth + .4f}, {x - pitch / 2, -.8f});
    }
    Hedge(site, {-half - .5f, -bayDepth - .5f}, {half + .5f, -bayDepth - .5f});
    for (float side : {-1, 1}) Hedge(site, {side * (half + .5f), -bayDepth}, {side * (half + .5f), -.5f}, .9f);
    PoleSign(site.At({0, 0, -bayDepth - 1.2f}), {{"PRIVATE SALES"}, {3.6f, .7f}, palette::green}, 2.1f);
    site.LightPool({0, 0, -3}, {half - 2, 1}, 5, palette::lampLight.Shaded(.4f));
}

void Gate(const Site& site) {
    // The posts stand .6 outside the path's edge at 1.6. Planting starts its railings at 2.5 from
    // the middle, so widening the gate means moving those as well.
    constexpr float half = 2.2f;
    for (float side : {-1, 1}) {
        GatePost(site.At({side * half, 0, -.4f}), 1.9f);
        FloweringBush(site.At({side * (half + 1.3f), 0, -1.6f}));
    }
}

void Paths(const Site& site) {
    site.Ground({-pathHalf, -depth}, {pathHalf, 0}, Footing::Gravel, palette::gravel);
    site.Ground({-halfWidth, middle.z - pathHalf}, {halfWidth, middle.z + pathHalf}, Footing::Gravel, palette::gravel);
    site.FlatBody().Ink(palette::gravel, Surface::Ground).Disc(middle + axis::up * .008f, 8, 20);
    Bandstand(site.At(middle));
    for (float yaw : {0, 90, 180, 270}) {
        const Site arm = site.At(middle, yaw);
        // The arms at 90 and 270 run across the park to its sides, the others to front and back. A
        // remainder of 90 or 0 is exact in a float, so the comparison holds. The flag picks where
        // the gate goes: at yaw 0 it comes to -depth / 2 + depth / 2 = 0, the front edge.
        const bool isLong = std::fmod(yaw, 180) != 0;
        Gate(arm.At({0, 0, isLong ? halfWidth : depth / 2}));
        for (float side : {-1, 1}) {
            FlowerBed(arm.At({side * 2.7f, 0, 11.5f}), {1.3f, 4.4f});
            // Adding the side staggers the benches, 16 out on one side and 18 on the other, and
            // the opposite turns make the two face each other across the path.
            Bench(arm.At({side * 2.2f, 0, 17 + side}, side * -90));
            Tree(arm.At({side * 4.4f, 0, 22}), isLong ? TreeKind::Lime : TreeKind::Cherry, 1.05f);
        }
        // Turned by 45, this lantern stands between two arms, .3 outside the round place of radius
        // 8. Four arms give one lantern per corner.
        Lantern(arm.At({}, 45).At({0, 0, 8.3f}));
        Lantern(arm.At({2.1f, 0, 20}));
        if (isLong) LitterBin(arm.At({-2.1f, 0, 17.8f}));
    }
}

/// Facing +z.
void Duck(MeshBuilder& pen) {
    pen.Ink(palette::trim).Ball({0, .1f, 0}, {.15f, .12f, .25f}, 6).Ball({0, .3f, .18f}, Vec3(.09f), 5);
    pen.Ink(palette::yellow).Tube({0, .29f, .24f}, {0, .27f, .37f}, .04f, .02f, 3);
}

void Pond(const Site& site) {
    constexpr Vec2 radii{9, 5.6f};
    // A point on the shore: an ellipse with three gentle bulges, pushed out or in by `grown`. The
    // factor swings between .91 and 1.09; it is 1.09 at yaw 30 and .91 at 90, where 9 shrinks to
    // 8.19. Water, bank, solid and plants all go through here, so they follow the same outline.
    const auto shore = [&](float yaw, float grown, float y) {
        const Vec3 out = Yaw(yaw) * axis::forward * (1 + .09f * std::sin(glm::radians(yaw * 3)));
        return out * OnGround(radii + grown) + axis::up * y;
    };
    MeshBuilder& pen = site.FlatBody();
    HullShape water;
    Divide(0, 360, 18, [&](float from, float to) {
        const Vec3 a = shore(from, 0, .02f), b = shore(to, 0, .02f);
        pen.Ink(palette::water).Triangle({{0, .02f, 0}, axis::up, .72f}, {a, axis::up, 1.1f}, {b, axis::up, 1.1f});
        // The bank is a ring .7 wide outside the water. Its height of .01 keeps it below the water
        // at .02.
        pen.Ink(palette::sandstone, Surface::Ground)
            .Polygon({a, b, shore(to, .7f, .01f), shore(from, .7f, .01f)}, axis::up);
        // A low and a high point per step, .2 inside the shore, so that walkers are stopped just
        // past the water's edge.
        water.points.insert(water.points.end(), {shore(from, -.2f, 0), shore(from, -.2f, .8f)});
        const Site bank = site.At(shore(from, .5f, 0));
        if (bank.Luck() < .35f) Rock(bank, .35f + bank.Luck());
        if (bank.Luck() > .6f) Weeds(bank, Vec2(-.6f), Vec2(.6f), 4);
        if (bank.Luck(1) < .4f) site.FlatFine().Ink(palette::leaves[0]).Disc(shore(from, -1.3f, .035f), .35f, 7);
    });
    // This empties `water`, so it must stay after the loop that gathers the points.
    site.Solid(std::move(water));
    // The ducks paddle slowly round the middle, one behind another.
    MeshBuilder ducks;
    // The quarter turn added to yaw points a duck along the circle instead of outwards. The four
    // share one mesh about the pond's middle, so turning its node carries the whole flock. The
    // farthest, at 3.8, stays within the nearest possible shore, 5.6 * .91 or about 5.1.
    for (const auto& [yaw, reach] : {std::pair{0.f, 3.2f}, {25.f, 3.6f}, {50.f, 3.1f}, {200.f, 3.8f}})
        ducks.At(Compose(Yaw(yaw) * Vec3(0, 0, reach), Yaw(yaw + 90)), [&] { Duck(ducks); });
    Node& flock = site.Point("ducks");
    flock.Add<MeshRenderer>(ducks.Build()).castsShadow = false;
    flock.Add<moveObstacle>().speed = 7;
}

/// Sunflowers by the pond, whose heads follow whoever walks by.
void Sunflowers(const Site& site) {
    constexpr float headRadius = .26f;
    MeshBuilder head;
    // The head is modelled lying flat, thin in y, and this tilts it upright so that its face looks
    // along z.
    head.At(Compose({}, Euler({90, 0, 0})), [&] {
        for (float petal = 0; petal < 360; petal += 30)
            head.Ink(palette::yellow).At(Compose({}, Yaw(petal)), [&] {
                // A petal reaches from .117 to .377 out from the centre, so its inner end is
                // covered by the brown disc of radius .182.
                head.Ball({0, 0, headRadius * .95f}, {.07f, .015f, .13f}, 4);
            });
        head.Ink(Rgb(0x5a3a1e)).Ball({}, {headRadius * .7f, .05f, headRadius * .7f}, 8);
    });
    const SharedMesh face = head.Build();
    for (int flower = 0; flower < 5; ++flower) {
        const float x = static_cast<float>(flower) * .7f, height = 1.6f + .25f * site.Luck(static_cast<float>(flower));
        site.Fine().Ink(palette::leaves[2]).Tube({x, 0, 0}, {x, height - .1f, 0}, .035f, .025f, 4);
        site.Fine().Ink(palette::leaves[0]).Ball({x + .12f, height * .5f, 0}, {.14f, .02f, .07f}, 4);
        // The head needs a node to turn on, while stem and leaf stay in the still scenery. The
        // five heads share one mesh.
        Node& bloom = site.Point("sunflower", {x, height, 0});
        bloom.Add<MeshRenderer>(face).castsShadow = false;
        bloom.Add<LookAtPlayer>();
    }
}

void Playground(const Site& site) {
    site.Ground({-6, -4}, {6, 4}, Footing::Gravel, Rgb(0xe6d09a));
    const Site swings = site.At({-2.8f, 0, 0});
    MeshBuilder& frame = swings.Detail();
    // The beam spans both sides and is drawn once. The block given to Mirrored draws the half at
    // +x, legs, chains and seat, and the other swing is its reflection.
    frame.Ink(palette::yellow).Cylinder({-1.9f, 2.5f, 0}, {1.9f, 2.5f, 0}, .07f, 5).Mirrored([&] {
        for (float z : {-1.1f, 1.1f}) frame.Ink(palette::red).Tube({1.9f, 0, z}, {1.8f, 2.5f, 0}, .06f, .06f, 4);
        for (float x : {.55f, 1.05f}) frame.Ink(palette::iron).Tube({x, .5f, 0}, {x, 2.5f, 0}, .015f, .015f, 3);
        frame.Ink(palette::teal).Box({.5f, .46f, -.12f}, {1.1f, .52f, .12f});
    });
    swings.Solid({-1.9f, 0, -.5f}, {1.9f, 2.5f, .5f});

    const Site slide = site.At({2.2f, 0, 0});
    MeshBuilder& pen = slide.Detail();
    pen.Ink(palette::yellow)
        .Prism({{.5f, 1.5f}, {3, .1f}, {3.4f, .1f}, {3.4f, .22f}, {3, .25f}, {.5f, 1.65f}}, -.35f, .35f);
    pen.Ink(palette::plank).Box({-.6f, 1.5f, -.6f}, {.6f, 1.6f, .6f});
    // Posts .8 out on the diagonals stand at about .57 in x and z, just inside the platform's
    // corners at .6.
    for (float yaw : {45, 135, 225, 315})
        pen.Tube(Yaw(yaw) * Vec3(0, 0, .8f), Yaw(yaw) * Vec3(0, 2.8f, .8f), .06f, .06f, 4);
    // A lathe of four sides makes a pyramid; the 45 turns its edges parallel to the platform's.
    pen.Ink(palette::red).At(Place({}, 45), [&] { pen.Lathe({{0, 2.8f}, {1.15f, 2.75f}, {0, 3.5f}}, 4); });
    slide.Solid({-.6f, 0, -.6f}, {3, 1.5f, .6f});
    Bench(site.At({0, 0, -4.6f}));
}

void Planting(const Site& site) {
    constexpr Vec2 trees[] = {{33, -5},   {33, -16},  {24, -14},  {13, -14}, {-33, -5}, {-33, -15},
                              {-8, -12},  {-31, -23}, {32, -40},  {30, -52}, {12, -52}, {20, -57},
                              {-33, -42}, {-33, -55}, {-10, -43}, {-22, -46}};
    for (Vec2 spot : trees) {
        const Site tree = site.At(OnGround(spot));
        AnyTree(tree, 1.3f);
        Weeds(tree, Vec2(-2.5f), Vec2(2.5f), 5);
        if (tree.Luck(3) < .6f) FloweringBush(tree.At({2.2f, 0, -1.5f}), .9f);
    }
    // On the sides the railing breaks off 2.5 before and after the middle, which leaves 5 for the
    // gate. At the front it stops at 11, because the hedges around the bays at x 20 begin at 11.4.
    for (float side : {-1, 1}) {
        const float x = side * (halfWidth - .4f);
        Railing(site, {x, -3}, {x, middle.z + 2.5f});
        Railing(site, {x, middle.z - 2.5f}, {x, 8 - depth});
        Railing(site, {side * 2.5f, -.4f}, {side * 11, -.4f});
    }
    // The back is written out and not mirrored, since the right side runs on to 28 and the left
    // ends at -11.
    Railing(site, {2.5f, .4f - depth}, {28, .4f - depth});
    Railing(site, {-2.5f, .4f - depth}, {-11, .4f - depth});
    PoleSign(site.At({6.5f, 0, -1.4f}), {{"TOWN GARDENS"}, {4, .8f}, palette::green}, 1.3f);
}

}  // namespace

void BuildGardens(const Site& site) {
    // This group's place comes from the town's plan, brought into the park's frame, and it faces
    // the other way from the two on the front edge.
    SellersBays(site.At(plan::gardens.FromTown(plan::gardenBays.front), 180), 0);
    SellersBays(site.At({-20, 0, 0}), 3);
    SellersBays(site.At({20, 0, 0}), 6);
    Paths(site);
    Pond(site.At({19, 0, -43}));
    Sunflowers(site.At({9.5f, 0, -36}, 20));
    Playground(site.At({-18, 0, -19}));
    Planting(site);
}

}  // namespace forecourt
