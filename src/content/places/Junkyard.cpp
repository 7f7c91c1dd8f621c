/*
 * Lays out a fenced scrapyard: ground and ruts, a gate, a hut, machines, piles of wrecks and the
 * named points where cars and metal are placed. BuildJunkyard positions everything in one frame,
 * with the street at z 0 and the yard running back along -z. Stacks, crane, crusher and gate all
 * draw their cars through Wreck, which picks from a set of models built once, and they rest or
 * hang them by `wreckHeight` and the model's low origin. Variety comes from the sites' own Luck
 * and Pick, often with a number to tell one draw from the next.
 */
#include "content/places/Junkyard.h"

#include <fmt/core.h>

#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "engine/render/Scenery.h"

namespace forecourt {
namespace {

// The yard is 55 m wide and 40 m deep, and its front fence stands 1.5 m back from the street edge.
// Fences, stacks and strewn things are all measured from these.
constexpr float halfWidth = 27.5f, front = -1.5f, back = -41.5f, gateHalf = 5.5f;
constexpr Color dirt = Rgb(0xb09a7a), tin = Rgb(0x7f9a9a);
// The highest point of a wreck above its origin. Stacks and the crane reckon with it, so it must
// stay true to the model.
constexpr float wreckHeight = 1.02f;

/// What is left of a car, along x, with its roof pressed in.
Prop WreckModel(Color paint, int variant) {
    const Color faded = Lerp(paint, palette::stone, .3f);
    // The front sinks by 0, .06 or .12, in turn: variant 5 gives 5 % 3 = 2, so .12. The same
    // amount comes off the bonnet, windscreen and roof points, which keeps the parts joined.
    const float sag = .06f * static_cast<float>(variant % 3);
    const std::vector<Vec2> hull{{-2, .1f},          {2, .1f},    {2.05f, .45f - sag},
                                 {1.7f, .62f - sag}, {.8f, .68f}, {-1.95f, .66f}};
    const std::vector<Vec2> cabin{
        {-1.5f, .66f}, {.8f, .66f}, {.25f, wreckHeight - .06f - sag}, {-1.1f, wreckHeight - .06f}};
    MeshBuilder pen;
    // Drawn twice: alone as the far mesh, then again as the start of the near one, so both have
    // the same outline.
    const auto body = [&] { pen.Ink(faded).Prism(hull, -.85f, .85f).Ink(palette::iron).Prism(cabin, -.72f, .72f); };
    body();
    const SharedMesh far = pen.Build();

    body();
    // The roof plate begins .01 below the top of the cabin and ends at `wreckHeight`, so it closes
    // the cabin without a gap.
    pen.Ink(faded.Shaded(1.08f))
        .Prism({{-1.15f, wreckHeight - .07f},
                {.3f, wreckHeight - .07f - sag},
                {.3f, wreckHeight - sag},
                {-1.15f, wreckHeight}},
               -.76f, .76f);
    pen.Ink(palette::steel)
        .Box({2, .14f, -.8f}, {2.14f, .26f, .55f})
        .Ink(palette::cream)
        .Box({2, .28f, .45f}, {2.06f, .38f, .75f});
    // Everything inside is written for the +z side; the scale of -1 along z makes the other side
    // from the same numbers.
    for (const float side : {-1.f, 1.f}) {
        pen.At(Compose({}, {}, {1, 1, side}), [&] {
            pen.Ink(faded).Wall({-.42f, .66f}, {-.3f, wreckHeight - .08f}, .73f);
            // The wheel arches stand .01 out from the hull's side at .85, and the rust patch below
            // only .008. Where they overlap, the arch covers the patch and the surfaces don't
            // flicker.
            for (const float axle : {-1.25f, 1.25f}) {
                pen.Ink(palette::rubber)
                    .Polygon({{axle - .42f, .1f, .86f},
                              {axle + .42f, .1f, .86f},
                              {axle + .24f, .48f, .86f},
                              {axle - .24f, .48f, .86f}},
                             axis::forward);
                pen.Ink(palette::rust).Cylinder({axle, .2f, .8f}, {axle, .2f, .92f}, .16f, 5);
            }
            // No ink is chosen here: the patch, and the one on the bonnet after the loop, take the
            // rust left by the last wheel. Drawing something in another colour between them would
            // recolour both.
            const float patch = Scatter({side, variant, 0}) - .7f;
            pen.Polygon({{patch - .3f, .1f, .858f},
                         {patch + .7f, .1f, .858f},
                         {patch + .45f, .4f, .858f},
                         {patch, .52f, .858f}},
                        axis::forward);
        });
    }
    pen.Polygon({{.95f, .685f, -.5f}, {1.6f, .64f - sag, -.2f}, {1.5f, .65f - sag, .5f}, {1, .68f, .3f}}, axis::up);
    return {.near = pen.Build(), .far = far, .farFrom = fineDistance, .viewDistance = detailDistance};
}

void Wreck(const Site& site) {
    // Built on the first call and then shared by all wrecks. The size of the list before each push
    // serves as the variant, so the first paint gets 0, the second 1 and so on.
    static const std::vector<Prop> models = [] {
        std::vector<Prop> all;
        for (const Color paint : palette::paints) all.push_back(WreckModel(paint, static_cast<int>(all.size())));
        return all;
    }();
    site.Add(site.Pick(models));
}

void WreckStack(const Site& site, int count) {
    for (int level = 0; level < count; ++level) {
        // Each wreck sinks .12 into the one below, giving steps of .9: -.08, .82, 1.72. The hull's
        // underside is .1 above the model's origin, so the -.08 leaves the lowest one just .02 off
        // the ground.
        const float y = static_cast<float>(level) * (wreckHeight - .12f) - .08f;
        // Each level is turned half round from the one below, then up to 11 degrees either way,
        // and shifted by up to .3 along x.
        Wreck(site.At({site.Luck(y) * .6f - .3f, y, 0}, site.Luck(y + 1) * 22 - 11 + 180 * static_cast<float>(level)));
    }
    // Wreck only draws, so one box makes the whole stack solid. It uses the same step of .9 for
    // each level: three wrecks are solid up to 2.7.
    site.Solid({-2.1f, 0, -1}, {2.1f, static_cast<float>(count) * .9f, 1});
    site.Shade({}, {2, .9f}, 1);
}

void ScrapHeap(const Site& site, float radius) {
    site.Body().Ink(Lerp(palette::rust, palette::stone, .35f)).Lump({}, {radius, radius * .6f, radius}, 2, 0);
    MeshBuilder& pen = site.Detail();
    // Two turns in steps of 23 degrees make 32 pieces. As 23 does not divide 360, the second turn
    // starts at 368 and falls between the pieces of the first.
    for (float bearing = 0; bearing < 720; bearing += 23) {
        const float out = .25f + .7f * site.Luck(bearing);
        // Puts the piece on the surface of the lump, which is .6 as high as it is wide. With a
        // luck of .5, `out` is .6 and the height .6 * .8 = .48, so on a heap of radius 4.6 it lies
        // 2.76 out and 2.2 up. `out` must not pass 1, or the root is of a negative number.
        const Vec3 at = Yaw(bearing) * Vec3(0, .6f * std::sqrt(1 - out * out), out) * radius;
        pen.Ink(Lerp(site.Pick(palette::paints, bearing + 1), palette::steel, .35f))
            .At(Compose(at, Euler({bearing * 3, bearing, bearing * 7})), [&] {
                // Sheets keep the paint chosen above; tyres change the ink to rubber first.
                site.Luck(bearing + 2) < .7f ? pen.Box({-.6f, -.05f, -.4f}, {.6f, .05f, .4f})
                                             : pen.Ink(palette::rubber).Cylinder({0, -.12f, 0}, {0, .12f, 0}, .4f, 7);
            });
    }
    site.SolidPost({}, radius * .85f, radius * .5f);
    site.Shade({}, Vec2(radius * .7f), 2);
}

/// Its boom reaches out along +x, with a wreck on the magnet.
void Crane(const Site& site) {
    constexpr Vec3 foot{1.2f, 2, 0}, tip{9.5f, 11.5f, 0};
    for (const float z : {-1.3f, 1.3f}) site.Block({-2.4f, 0, z - .4f}, {2.4f, .9f, z + .4f}, palette::rubber);
    site.Block({-2.6f, .9f, -1.4f}, {1.6f, 2.5f, 1.4f}, palette::yellow);
    MeshBuilder& pen = site.Body().Ink(palette::yellow).Box({0, 2.5f, .2f}, {1.7f, 3.9f, 1.4f}, .85f);
    pen.Ink(palette::pane)
        .Box({.2f, 2.8f, .15f}, {1.75f, 3.7f, 1.45f}, .7f)
        .Ink(palette::iron)
        .Box({-3.1f, 1, -1.2f}, {-2.6f, 2.2f, 1.2f});
    // Nearly square to the boom, so that adding and subtracting it sets the two beams apart at the
    // foot. They meet at the tip.
    const Vec3 thickness(-.35f, .3f, 0);
    pen.Ink(palette::yellow).Tube(foot + thickness, tip, .16f, .12f, 4).Tube(foot - thickness, tip, .16f, .12f, 4);

    MeshBuilder& rigging = site.Detail().Ink(palette::yellow);
    // Each brace goes from the upper beam at `from` to the lower one at `to`, which makes it
    // slant. They stop at .9, where the beams have almost closed up.
    Divide(0, .9f, .1f, [&](float from, float to) {
        rigging.Tube(Lerp(foot + thickness, tip, from), Lerp(foot - thickness, tip, to), .05f, .05f, 3);
    });
    rigging.Ink(palette::iron).Tube({-2, 2.5f, 0}, tip, .03f, .03f, 3).Tube(tip, {tip.x, 6.6f, 0}, .04f, .04f, 3);
    rigging.Ink(palette::red).Cylinder({tip.x, 6.2f, 0}, {tip.x, 6.6f, 0}, .8f, 8);
    // Hung by its roof: the magnet's underside is at 6.2, so the wreck's origin goes 1.02 lower,
    // to 5.18.
    Wreck(site.At({tip.x + .4f, 6.2f - wreckHeight, 0}, 25));
}

/// A press with a wreck in its jaws, and the bales that it has made.
void Crusher(const Site& site) {
    constexpr float half = 2.7f, lid = 2.3f;
    site.Block({-half, 0, -1.3f}, {half, .6f, 1.3f}, palette::iron);
    // Solid up to the top of the lid, so the open jaws can't be entered although they look hollow.
    site.Solid({-half, 0, -1.3f}, {half, lid + 1, 1.3f});
    // The bed's top is at .6 and the wreck's wheel hubs reach down to .04 above its origin, so at
    // .55 they just touch the bed.
    Wreck(site.At({0, .55f, .1f}));
    MeshBuilder& pen = site.Detail().Ink(palette::red).Box({-half, lid, -1.3f}, {half, lid + 1, 1.3f}, .8f);
    pen.Mirrored([&] {
        pen.Ink(palette::red).Box({half - .35f, .6f, -1.2f}, {half - .02f, lid, 1.2f}, .7f);
        pen.Ink(palette::steel).Cylinder({1.5f, lid + 1, 0}, {1.5f, lid + 2.2f, 0}, .22f, 6);
    });
    // The yellow at the end of the chain is for the warning stripes in the next loop, which choose
    // no ink of their own.
    pen.Ink(palette::neon, Surface::Lamp).Text("THE CRUNCHER", {0, lid + .5f, 1.32f}, .42f).Ink(palette::yellow);
    Spread(-half, half, .6f, [&](float x) {
        pen.Polygon({{x - .25f, .1f, 1.31f}, {x, .1f, 1.31f}, {x + .25f, .5f, 1.31f}, {x, .5f, 1.31f}}, axis::forward);
    });
    // Bales are 1 m high: two stand on the ground and the third, at y 1, lies across both.
    for (const Vec3& at : {Vec3(4, 0, .4f), Vec3(5.3f, 0, .1f), Vec3(4.6f, 1, .2f)}) {
        const Site bale = site.At(at, site.Luck(at.x) * 30);
        MeshBuilder& layers = bale.Detail();
        // Four layers of .25, each with a slightly different reach and paint, so that the bale
        // looks pressed from several cars. The solid box takes a reach of .55, between the
        // smallest and the largest.
        Divide(0, 1, .25f, [&](float from, float to) {
            const float reach = .5f + .08f * bale.Luck(from);
            layers.Ink(Lerp(bale.Pick(palette::paints, to), palette::rust, .45f))
                .Box({-reach, from, -reach}, {reach, to, reach}, .7f);
        });
        bale.Solid({-.55f, 0, -.55f}, {.55f, 1, .55f});
    }
}

/// A tyre, a pipe or a bent sheet, low enough to walk and drive over.
void Offcut(const Site& site) {
    // One draw decides the kind: below .3 a tyre, from there to .55 a pipe, and a bent sheet for
    // the rest.
    const float kind = site.Luck();
    MeshBuilder& pen = site.Fine();
    if (kind < .3f)
        pen.Ink(palette::rubber).Lathe({{.38f, 0}, {.36f, .16f}, {.22f, .16f}, {.18f, .02f}});
    else if (kind < .55f)
        pen.Ink(palette::rust).Tube({-.6f, .05f, 0}, {.6f, .05f, 0}, .06f, .06f, 4);
    else
        pen.Ink(Lerp(site.Pick(palette::paints, 1), palette::stone, .4f))
            .Prism({{-.45f, 0}, {.45f, 0}, {.15f, .12f}}, -.3f, .3f);
    site.Shade({}, {}, .8f, .15f);
}

/// The two ruts of a way that many wheels took.
void Ruts(const Site& site, std::initializer_list<Vec2> way) {
    // Takes the points in pairs, so a way of five points gives four stretches. It needs at least
    // one point, as the end test looks one past the current one; a single point draws nothing.
    for (const Vec2* from = way.begin(); from + 1 != way.end(); ++from) {
        // Shade takes a centre and half measures. For a stretch of 8 m the centre is at 4 and the
        // half length 3.8, which leaves .2 free at each end.
        const float half = glm::distance(from[0], from[1]) / 2;
        for (const float side : {-.85f, .85f})
            site.Along(from[0], from[1]).Shade({half, 0, side}, {half - .2f, .08f}, .55f, .13f);
    }
}

void Dirt(const Site& site) {
    // Keeps strewn things 4 m in from the side and back fences, clear of the middle of the stacks
    // that stand 2.5 m from them.
    const Vec2 from(4 - halfWidth, back + 4), to(halfWidth - 4, front - 2);
    site.Ground({-halfWidth, back}, {halfWidth, front}, Footing::Gravel, dirt);
    site.Ground({-gateHalf, front}, {gateHalf, 0}, Footing::Gravel, dirt);
    Ruts(site, {{0, 0}, {0, -8}, {-1, -13}, {-3.5f, -18}, {-8, -23}});
    Ruts(site, {{.5f, -9}, {2.5f, -14}, {6, -19}, {12, -23}, {17, -24}});
    Strew(site, from, to, 30, [](const Site& spot) { spot.Shade({}, {2 * spot.Luck(), .4f}, 3, .07f); });
    Strew(site.At({0, 0, -.5f}), from, to, 46, Offcut);
    props::Pebbles(site.At({.5f, 0, 0}), from, to, 110);
    for (const Vec3& at : {Vec3(-6.2f, 0, -8.5f), Vec3(4, 0, -18.5f), Vec3(14, 0, -25)})
        props::Puddle(site.At(at, at.z * 9), 1.2f);
}

/// A steel plate with a rim of warning stripes, where one of the yard's prizes stands on show.
void PrizePlate(const Site& site, Vec2 half, std::vector<std::string_view> sign, const std::string& spot) {
    // Ground returns the height of the plate's surface, and the stripes are laid .01 above that so
    // that they show.
    const float top = site.Ground(-half, half, Footing::Metal, palette::steel);
    MeshBuilder& pen = site.FlatDetail().Ink(palette::yellow, Surface::Ground);
    // Stripes .3 wide at steps of about .6 leave gaps as wide as themselves; mirroring adds those
    // of the opposite edge.
    Spread(-half.y, half.y, .6f,
           [&](float z) { pen.Mirrored([&] { pen.Flat({half.x - .3f, z - .15f}, {half.x, z + .15f}, top + .01f); }); });
    props::PoleSign(site.At({0, 0, -half.y - .4f}), {std::move(sign), {2.8f, 1.2f}, palette::teal}, 2);
    site.LightPool({}, half - Vec2(.2f), 4);
    // Two points in the same place, told apart by name: "junk reward car" and "junk reward car
    // platform", for instance.
    site.Point(spot);
    site.Point(spot + " platform");
}

void Hut(const Site& site) {
    // The hut is a closed block with no room inside; its door, windows and signs are set on the
    // outer faces. The front is at z 0, so what stands before it has a positive z.
    site.Block({-3, 0, -4}, {3, 2.8f, 0}, palette::walls[4]);
    props::GableRoof(site.At({0, 2.8f, -2}), {6, 4}, {.tiles = palette::rust, .wall = palette::walls[4], .rise = 1.2f});
    props::Door(site.At({1.6f, 0, 0}), palette::red);
    props::Window(site.At({-1, 1, 0}), {.size = {1.6f, 1.1f}, .litChance = 1});
    props::SignBoard(site.At({-1, 2.42f, 0}), {{"WE BUY SCRAP"}, {3, .45f}, palette::yellow, palette::iron});
    props::Barrel(site.At({-3.6f, 0, -.6f}), palette::red);
    props::Awning(site.At({1.8f, 2.75f, .1f}), 1.6f, palette::rust, .8f);
    props::WallLamp(site.At({.45f, 2.1f, 0}));
    props::Bench(site.At({-1.4f, 0, .5f}));
    site.Detail().Ink(palette::iron).Cylinder({-2, 3, -2.6f}, {-2, 5, -2.6f}, .13f, 6);
    for (const float z : {-.9f, -2.f, -3.1f})
        props::Wheel(site.At({3.1f, 1.6f + .25f * std::sin(z * 3), z}, 90), site.Pick(palette::paints, z));
    props::Window(site.At({0, 1, -4}, 180));
    props::Window(site.At({-3, 1, -2.3f}, -90));
    site.Point("junkyard man", {0, 0, 1.4f});
}

// Built with its origin on the front fence line. It also puts up that fence, on both sides, from
// the outer edge of each post at 5.9 to the corner of the yard.
void Gate(const Site& site) {
    constexpr float clearance = 5;
    for (const float side : {-1.f, 1.f}) {
        site.Block({side * gateHalf, 0, -.2f}, {side * (gateHalf + .4f), clearance + 2, .2f}, palette::rust);
        props::TyreStack(site.At({side * (gateHalf + 1.1f), 0, .8f}), 4);
        props::BoardFence(site, {side * (gateHalf + .4f), 0}, {side * halfWidth, 0}, 2.2f, tin);
    }
    site.Body().Ink(palette::rust).Box({-gateHalf - .8f, clearance, -.15f}, {gateHalf + .8f, clearance + 1.7f, .15f});
    props::SignBoard(site.At({0, clearance + .85f, .15f}),
                     {{"JUNKYARD"}, {10.4f, 1.4f}, palette::yellow, palette::iron});
    // The beam's top is at 6.7 and the wreck's origin at 6.62, the same .08 of sinking as at the
    // foot of a stack.
    Wreck(site.At({0, clearance + 1.62f, -.3f}));
    for (const float side : {-1.f, 1.f}) props::WallLamp(site.At({side * (gateHalf + .2f), 3.6f, .2f}));
    props::SignBoard(site.At({10.5f, 1.35f, .08f}), {{"BRING YOUR", "OWN HAMMER"}, {3.2f, 1.2f}, palette::red});
}

}  // namespace

void BuildJunkyard(const Site& site) {
    Dirt(site);
    Gate(site.At({0, 0, front}));
    for (const float x : {-halfWidth, halfWidth}) props::BoardFence(site, {x, front}, {x, back}, 2.2f, tin);
    props::BoardFence(site, {-halfWidth, back}, {halfWidth, back}, 2.2f, tin);

    Hut(site.At({10.5f, 0, -8}, -90));
    Crane(site.At({-13, 0, -27}, -12));
    const auto stack = [&](Vec3 at, float yaw) {
        // Two to four wrecks, by the luck of the place: a draw of .5 gives 1.5, cut to 1, so
        // three.
        WreckStack(site.At(at, yaw), 2 + static_cast<int>(site.At(at).Luck() * 3));
    };
    Spread(-24, 24, 5.3f, [&](float x) { stack({x, 0, back + 2.5f}, 0); });
    // The side stacks are turned along the fences and begin at z -34, which keeps their ends clear
    // of the row at the back, centred on z -39.
    Spread(-34, -6, 5.6f, [&](float z) { stack({-halfWidth + 2.5f, 0, z}, 90), stack({halfWidth - 2.5f, 0, z}, 90); });
    for (const float x : {-10.f, -15.f, -20.f}) stack({x, 0, -4.6f}, 0);
    ScrapHeap(site.At({-1.5f, 0, -32}), 4.6f);
    ScrapHeap(site.At({17, 0, -30}), 3.8f);
    ScrapHeap(site.At({-19, 0, -13}), 3);

    const Vec3 wrecks[] = {{-9, 0, -11}, {-12, 0, -17}, {-6.5f, 0, -21}, {3, 0, -22.5f},
                           {9, 0, -17},  {15, 0, -21},  {22.5f, 0, -15}, {10, 0, -33}};
    for (int number = 0; const Vec3& at : wrecks) {
        site.Point(fmt::format("junk car spot {}", number), at, site.At(at).Luck() * 360);
        // The number goes up only here, after both names have used it, so car spot 3 and metal
        // spot 3 belong together. The offset follows the yard's axes, whichever way the car is
        // turned.
        site.Point(fmt::format("metal spot {}", number++), at + Vec3(2.6f, 0, 1.5f));
        props::OilStain(site.At(at), .9f);
    }
    PrizePlate(site.At({19.5f, 0, -7.5f}, 200), {1.7f, 2.9f}, {"PICK OF", "THE HEAP"}, "junk reward car");
    PrizePlate(site.At({-1.5f, 0, -13.5f}), {1.9f, 5.3f}, {"TRUCK", "OF THE YEAR"}, "carrier truck spot");
    Crusher(site.At({8, 0, -27}, -20));
    for (const Vec3& at : {Vec3(-6.5f, 0, -7), Vec3(3.8f, 0, -27), Vec3(-8, 0, -34)}) {
        props::TyreStack(site.At(at));
        props::Barrel(site.At(at + Vec3(-1, 0, -.5f)), site.At(at).Pick(palette::accents));
    }
    props::Dumpster(site.At({12, 0, -13}, 90), palette::navy);
    for (const float side : {-1.f, 1.f}) {
        props::Weeds(site, {side * 21, back + 4}, {side * 24, front - 1}, 16);
        // This strip lies outside the fence, between it and the street, and starts at x 7 to leave
        // the gateway free.
        props::Weeds(site, {side * 7, front + .2f}, {side * halfWidth, -.3f}, 12);
    }
    props::Floodlight(site.At({-7, 0, -2.6f}, 170), 7);
    props::Floodlight(site.At({5, 0, -36}), 7);
    props::Floodlight(site.At({-22, 0, -22}, 100), 7);
    props::Floodlight(site.At({22, 0, -20}, -90), 7);
    site.LightPool({0, 0, -21}, {15, 9}, 9, palette::lampLight.Shaded(.3f));
}

}  // namespace forecourt
