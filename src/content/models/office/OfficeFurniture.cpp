/*
 * Models the office's furniture, signs and wall pieces out of boxes, lathes and flat walls drawn
 * with a `MeshBuilder`. Pieces with a mesh of their own draw with a local pen, which `Show` turns
 * into a renderer on their node, and return that node for the caller to wire up. The rest draw
 * into pens the site hands out and return nothing. Flat layers are set slightly apart in z, so
 * that a layer does not share a plane with the one behind it.
 */
#include "content/models/office/OfficeFurniture.h"

#include "content/models/office/SignLetters.h"
#include "content/models/props/Furniture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/office/OfficeSign.h"

namespace forecourt::office {
namespace {

using enum Surface;

// `Computer` and `OpenSign` go on drawing with the same pen after this call, so they rely on
// `Build` starting the next mesh empty.
Node& Show(Node& node, MeshBuilder& pen, float viewDistance = fineDistance) {
    node.Add<MeshRenderer>(pen.Build()).viewDistance = viewDistance;
    return node;
}

}  // namespace

Node& Computer(const Site& site) {
    const Site computer = site.Part("office computer");
    MeshBuilder pen;
    pen.Ink(palette::iron, Indoor).Box({-.36f, .14f, -.14f}, {.36f, .58f, -.1f}, .8f);
    pen.Box({-.04f, 0, -.18f}, {.04f, .35f, -.14f}).Box({-.15f, 0, -.24f}, {.15f, .02f, -.06f});
    pen.Box({-.24f, 0, .1f}, {.24f, .02f, .26f}).Ball({-.36f, .01f, .18f}, {.035f, .025f, .055f}, 6);
    pen.Ink(palette::steel, Indoor);
    for (const float z : {.13f, .17f, .21f}) pen.Flat({-.22f, z - .013f}, {.22f, z + .013f}, .023f);
    Show(computer.GetNode(), pen);

    pen.Ink(0xeaf3f4, Indoor).Wall({-.33f, -.19f}, {.33f, .19f});
    pen.Ink(palette::teal, Indoor).Wall({-.33f, .12f}, {.33f, .19f}, .002f);
    Spread(-.31f, .31f, .2f, [&](float x) {
        pen.Ink(site.Pick(palette::paints, x), Indoor).Wall({x - .085f, -.04f}, {x + .085f, .09f}, .002f);
        pen.Ink(palette::steel, Indoor).Wall({x - .085f, -.1f}, {x + .085f, -.08f}, .002f);
    });
    // The screen is drawn round its own origin and set .003 in front of the monitor's face at -.1.
    // `DeskComputer` looks up this node and the camera by name, so the names have to stay in step.
    Show(computer.Point("screen", {0, .36f, -.097f}), pen);
    // Near enough that the monitor fills most of the view, with its frame and the desk round the pages.
    computer.Point("computer cam", {0, .36f, .35f}, 180);
    // The box wraps the monitor but not the keyboard and mouse: its size is (.72, .58, .12) and
    // its centre (0, .29, -.14).
    constexpr Vec3 from{-.36f, 0, -.2f}, to{.36f, .58f, -.08f};
    computer.GetNode().SetLayer(layer::interaction).Add<Collider>(BoxShape{to - from}, (from + to) / 2.f);
    return computer.GetNode();
}

Node& Bin(const Site& site) {
    const Site bin = site.Part("office bin");
    MeshBuilder pen;
    pen.Ink(palette::green, Indoor).Lathe({{.22f, 0}, {.28f, .68f}}, 10);
    pen.Ink(palette::steel, Indoor).Lathe({{.3f, .64f}, {.3f, .72f}, {.24f, .73f}}, 10);
    pen.Ink(palette::rubber, Indoor).Disc({0, .72f, 0}, .25f, 10);
    pen.Ink(palette::trim, Indoor).Lump({.06f, .73f, 0}, Vec3(.08f), 1);
    bin.SolidPost({}, .28f, .73f);
    return Show(bin.GetNode(), pen);
}

Node& NameSign(const Site& site) {
    constexpr float lightsApart = 3.5f, lightReach = 1.2f;
    Node& node = site.Point("office sign");
    auto& sign = node.Add<OfficeSign>();
    sign.letters = SignLetters();
    sign.pivot = node;
    // The lights are made from the site, as the sign's node is, and not from that node; the
    // component reaches them through its list. With 3.5 between them and a range of 5, neighbours
    // overlap.
    for (const float x : {-lightsApart, 0.f, lightsApart}) {
        auto& light = site.Point("sign light", {x, 0, lightReach}).Add<Light>();
        light.intensity = .8f;
        light.range = 5;
        light.SetEnabled(false);
        sign.lights.emplace_back(light);
    }
    return node;
}

Node& OpenSign(const Site& site) {
    const Site sign = site.Part("open sign");
    MeshBuilder pen;
    pen.Ink(palette::iron).Lathe({{.26f, 0}, {.03f, .08f}, {.03f, 1.2f}}, 8);
    pen.Ink(palette::trim).Box({-.5f, 1.15f, -.03f}, {.5f, 1.65f, .03f});
    Show(sign.GetNode(), pen, detailDistance);
    // The return type has to be spelled out: a lambda would otherwise deduce `Node` by value, and
    // `SetActive` below would not reach the node in the scene. `word` is both the node's name and
    // its text, drawn at two yaws to read from front and back.
    const auto face = [&](const char* word, Color color) -> Node& {
        for (const float yaw : {0.f, 180.f})
            pen.At(Place({0, 1.4f, 0}, yaw), [&] {
                pen.Ink(color, Indoor).Wall({-.46f, -.21f}, {.46f, .21f}, .035f);
                pen.Ink(palette::neon, Indoor).Text(word, {0, 0, .04f}, .16f);
            });
        return Show(sign.Point(word), pen, detailDistance);
    };
    face("open", palette::green).SetActive(false);
    face("closed", palette::red);
    sign.Solid({-.5f, 0, -.1f}, {.5f, 1.65f, .1f});
    return sign.GetNode();
}

void Desk(const Site& site) {
    props::IndoorBox(site, {-1.15f, deskHeight - .06f, -.48f}, {1.15f, deskHeight, .48f}, palette::plank);
    props::IndoorBox(site, {-1.05f, .1f, -.44f}, {1.05f, deskHeight - .06f, -.38f}, palette::teal);
    MeshBuilder& pen = site.FlatFine();
    pen.Mirrored([&] {
        pen.Ink(palette::trim, Indoor).Box({.58f, 0, -.38f}, {1.08f, deskHeight - .06f, .42f}, .65f);
        pen.Ink(palette::iron, Indoor);
        for (const float y : {.2f, .4f, .6f}) pen.Wall({.73f, y}, {.93f, y + .025f}, .425f);
    });
    // What stands on the desk keeps to its ends: the papers stop at x = -.76, the mug is centred
    // at .6 and the lampshade reaches in to about .71. That leaves the middle to the computer,
    // which `DeskComputer` puts at x = 0 and which reaches less than .4 to either side.
    pen.At({0, deskHeight, 0}, [&] {
        pen.Ink(palette::trim, Indoor).Box({-1, 0, -.05f}, {-.76f, .05f, .27f}, .7f);
        pen.Ink(palette::red, Indoor).Box({-1.02f, .05f, -.02f}, {-.78f, .08f, .29f}, .7f);
        pen.Ink(palette::iron, Indoor).Cylinder({.92f, 0, -.25f}, {.92f, .03f, -.25f}, .09f, 8);
        pen.Tube({.92f, 0, -.25f}, {.86f, .44f, -.15f}, .012f, .012f, 4);
        pen.Ink(palette::yellow, Indoor).Tube({.82f, .34f, -.09f}, {.86f, .47f, -.15f}, .11f, .02f, 8);
    });
    props::Mug(site.At({.6f, deskHeight, .2f}));
    site.Solid({-1.15f, 0, -.48f}, {1.15f, deskHeight, .48f});
    site.Shade({}, {1.05f, .4f}, .55f, .18f);
}

Node& SwivelChair(const Site& site) {
    Node& chair = site.Point("office chair");
    MeshBuilder pen;
    pen.Ink(palette::iron, Indoor).Lathe({{.3f, .03f}, {.04f, .12f}, {.04f, .42f}}, 5);
    pen.Mirrored([&] { pen.Box({.26f, .66f, -.22f}, {.32f, .7f, .16f}).Box({.27f, .45f, -.02f}, {.3f, .66f, .03f}); });
    pen.Ink(palette::navy, Indoor).Box({-.26f, .42f, -.24f}, {.26f, .52f, .26f}, .7f);
    pen.Prism({{-.26f, .56f}, {.26f, .56f}, {.26f, 1}, {.16f, 1.18f}, {-.16f, 1.18f}, {-.26f, 1}}, -.3f, -.22f);
    Show(chair, pen).Get<MeshRenderer>()->castsShadow = false;
    return chair;
}

void FilingCabinet(const Site& site) {
    constexpr Vec3 from{-.27f, 0, -.28f}, to{.27f, 1.35f, .28f};
    MeshBuilder& pen = site.FlatFine().Ink(palette::steel.Shaded(.8f), Indoor).Box(from, to, .7f);
    Divide(.08f, to.y, .33f, [&](float low, float high) {
        // Each face ends .03 short of its piece, which leaves a gap below the next drawer: with
        // `high` at 1.35 the face stops at 1.32 and the handle spans 1.21 to 1.26.
        pen.Ink(palette::steel, Indoor).Wall({-.24f, low}, {.24f, high - .03f}, .29f, .9f);
        pen.Ink(palette::trim, Indoor).Wall({-.08f, high - .14f}, {.08f, high - .09f}, .3f);
    });
    site.Solid(from, to);
}

void WaterCooler(const Site& site) {
    MeshBuilder& pen = site.FlatFine().Ink(palette::trim, Indoor).Box({-.18f, 0, -.18f}, {.18f, 1, .18f}, .7f);
    pen.Ink(palette::iron, Indoor).Wall({-.11f, .62f}, {.11f, .88f}, .185f);
    pen.Ink(palette::water, Indoor).Lathe({{.05f, 1}, {.16f, 1.1f}, {.16f, 1.42f}, {0, 1.46f}}, 8);
    site.SolidPost({}, .2f, 1.4f);
}

void Trophy(const Site& site) {
    site.FlatFine().Ink(palette::wood, Indoor).Box({-.08f, 0, -.08f}, {.08f, .08f, .08f}, .7f);
    site.FlatFine()
        .Ink(palette::yellow, Indoor)
        .Lathe({{.06f, .08f}, {.015f, .16f}, {.09f, .24f}, {.12f, .38f}, {0, .36f}});
}

void KeyBoard(const Site& site) {
    MeshBuilder& pen = site.FlatFine().Ink(palette::wood, Indoor).Box({-.45f, -.35f, 0}, {.45f, .35f, .03f});
    for (const float y : {-.2f, 0.f, .2f})
        Spread(-.4f, .4f, .16f, [&](float x) {
            pen.Ink(palette::steel, Indoor).Wall({x - .01f, y}, {x + .01f, y + .08f}, .035f);
            // `y * 9` makes the number given to `Pick` differ between hooks above one another: at
            // x = 0 the rows would give -1.8, 0 and 1.8.
            pen.Ink(site.Pick(palette::paints, x + y * 9), Indoor).Wall({x - .03f, y - .08f}, {x + .03f, y}, .035f);
        });
}

void SalesChart(const Site& site) {
    MeshBuilder& pen = site.FlatFine().Ink(palette::steel, Indoor).Box({-.9f, -.55f, 0}, {.9f, .55f, .03f});
    pen.Ink(0xffffff, Indoor).Wall({-.86f, -.51f}, {.86f, .51f}, .035f);
    pen.Ink(palette::navy, Indoor).Text("SALES", {.45f, .36f, .04f}, .13f);
    Spread(-.75f, .75f, .25f, [&](float x) {
        // The bars fall from left to right, which leaves the upper right to the title. Before
        // `Luck` is added, the top is at .215 for x = -.75 and at -.415 for x = .75, a mere .005
        // above the foot.
        pen.Ink(x < -.5f ? palette::red : palette::teal, Indoor)
            .Wall({x - .08f, -.42f}, {x + .08f, -.1f - x * .42f + .18f * site.Luck(x)}, .04f);
    });
}

void WallClock(const Site& site) {
    MeshBuilder& pen = site.FlatFine().Ink(palette::red, Indoor).Cylinder({}, {0, 0, .04f}, .26f, 14);
    pen.Ink(0xffffff, Indoor).Cylinder({}, {0, 0, .05f}, .22f, 14).Ink(palette::iron, Indoor);
    // Seen from the front, the short hand points about 55 degrees past twelve and the long one
    // about 304, so the clock reads roughly ten to two.
    for (const Vec2& tip : {Vec2(.1f, .07f), Vec2(-.15f, .1f)}) pen.Tube({0, 0, .06f}, {tip, .06f}, .014f, .008f, 4);
}

void CarPoster(const Site& site, Color ground, Color paint, std::string_view slogan) {
    MeshBuilder& pen = site.FlatDetail().Ink(palette::trim, Indoor).Wall({-1, -.65f}, {1, .65f}, .015f);
    pen.Ink(ground, Indoor).Wall({-.95f, -.6f}, {.95f, .6f}, .025f, .8f);
    pen.Ink(palette::neon, Indoor).Text(slogan, {0, -.4f, .035f}, .17f);
    MeshBuilder& car = site.FlatFine().Ink(paint, Indoor);
    car.Polygon({{-.72f, -.06f, .03f}, {.72f, -.06f, .03f}, {.7f, .1f, .03f}, {.34f, .2f, .03f}, {-.7f, .2f, .03f}},
                axis::forward);
    // Draws in whatever ink `car` holds, so the glass colour is set between the two calls. With
    // `inset` 0 the top edge is at .44 and runs from -.36 to .1; with .04 it is at .4 and runs
    // from -.32 to .06, which leaves a painted frame round the glass. The foot stays at y = .2 in
    // both, where the body ends.
    const auto cabin = [&](float inset, float z) {
        car.Polygon({{-.58f + 2 * inset, .2f, z},
                     {.34f - 2 * inset, .2f, z},
                     {.1f - inset, .44f - inset, z},
                     {-.36f + inset, .44f - inset, z}},
                    axis::forward);
    };
    cabin(0, .03f);
    car.Ink(0xcfe6ee, Indoor);
    cabin(.04f, .035f);
    car.Mirrored([&] {
        car.Ink(palette::rubber, Indoor).Cylinder({.42f, -.05f, .03f}, {.42f, -.05f, .04f}, .14f);
        car.Ink(palette::trim, Indoor).Cylinder({.42f, -.05f, .03f}, {.42f, -.05f, .045f}, .07f, 6);
    });
}

}  // namespace forecourt::office
