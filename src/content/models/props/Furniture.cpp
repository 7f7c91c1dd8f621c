#include "content/models/props/Furniture.h"

namespace forecourt::props {
namespace {

MeshBuilder& Pen(const Site& site, Color color) { return site.FlatFine().Ink(color, Surface::Indoor); }

void Legs(MeshBuilder& pen, Vec2 half, float height, float thickness) {
    for (const Vec2& side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
        pen.Tube(OnGround(half * side), OnGround(half * side, height), thickness * .7f, thickness, 4);
}

}  // namespace

void IndoorBox(const Site& site, Vec3 from, Vec3 to, Color color) { Pen(site, color).Box(from, to, .75f); }

void Table(const Site& site, Vec2 size, Color color, float height) {
    MeshBuilder& pen = Pen(site, color).Box(OnGround(-size / 2.f, height - .05f), OnGround(size / 2.f, height), .8f);
    Legs(pen.Ink(color.Shaded(.7f), Surface::Indoor), size / 2.f - .07f, height - .05f, .04f);
    site.Solid(OnGround(-size / 2.f), OnGround(size / 2.f, height));
}

void Chair(const Site& site, Color color) {
    MeshBuilder& pen = Pen(site, color)
                           .Box({-.22f, .4f, -.22f}, {.22f, .45f, .22f}, .8f)
                           .Box({-.22f, .58f, -.24f}, {.22f, .9f, -.2f}, .85f);
    Legs(pen.Ink(palette::iron, Surface::Indoor), Vec2(.19f), .4f, .022f);
    pen.Mirrored([&] { pen.Tube({.19f, .4f, -.21f}, {.19f, .6f, -.22f}, .02f, .02f, 4); });
}

void Stool(const Site& site, Color color) {
    MeshBuilder& pen = Pen(site, color).Cylinder({0, .68f, 0}, {0, .76f, 0}, .2f, 8);
    pen.Ink(palette::steel, Surface::Indoor).Lathe({{.2f, 0}, {.03f, .07f}, {.03f, .68f}}, 6);
}

void Sofa(const Site& site, float width, Color color) {
    const float half = width / 2;
    MeshBuilder& pen = Pen(site, color.Shaded(.85f))
                           .Box({-half, .06f, -.42f}, {half, .3f, .4f}, .6f)
                           .Box({-half, .3f, -.45f}, {half, .85f, -.24f}, .8f);
    pen.Mirrored([&] { pen.Box({half - .18f, .06f, -.44f}, {half + .01f, .62f, .43f}, .7f); });
    Divide(-half + .18f, half - .18f, .8f, [&](float from, float to) {
        pen.Ink(color, Surface::Indoor).Box({from + .015f, .3f, -.24f}, {to - .015f, .45f, .43f}, .8f);
        pen.Box({from + .03f, .45f, -.24f}, {to - .03f, .8f, -.12f}, .8f);
    });
    site.Solid({-half, 0, -.45f}, {half, .8f, .43f});
}

void Counter(const Site& site, float width, Color color, float height) {
    const float half = width / 2;
    MeshBuilder& pen = Pen(site, color.Shaded(.8f)).Box({-half, 0, -.3f}, {half, height - .05f, .27f}, .6f);
    Divide(-half, half, .62f, [&](float from, float to) {
        pen.Ink(color, Surface::Indoor).Wall({from + .02f, .12f}, {to - .02f, height - .09f}, .28f, .85f);
        pen.Ink(palette::steel, Surface::Indoor).Wall({from + .2f, height - .2f}, {to - .2f, height - .17f}, .29f);
    });
    pen.Ink(palette::trim, Surface::Indoor).Box({-half - .02f, height - .05f, -.31f}, {half + .02f, height, .32f}, .8f);
    site.Solid({-half, 0, -.3f}, {half, height, .3f});
}

void Shelves(const Site& site, float width, float height, Color color) {
    constexpr std::array spines{palette::red,  palette::teal,  palette::yellow,
                                palette::navy, palette::cream, palette::green};
    const float half = width / 2;
    MeshBuilder& pen = Pen(site, color.Shaded(.6f)).Wall({-half, 0}, {half, height}, -.16f).Ink(color, Surface::Indoor);
    pen.Mirrored([&] { pen.Box({half - .04f, 0, -.17f}, {half, height, .18f}, .75f); });
    pen.Box({-half, height, -.17f}, {half, height + .04f, .18f});
    Divide(0, height, .48f, [&](float y, float) {
        pen.Ink(color, Surface::Indoor).Box({-half + .04f, y, -.16f}, {half - .04f, y + .05f, .17f});
        Spread(-half + .06f, half - .06f, .17f, [&](float x) {
            const float luck = site.Luck(x * 7 + y * 31);
            if (luck < .25f) return;
            pen.Ink(site.Pick(spines, x * 13 + y), Surface::Indoor)
                .Box({x - .07f, y + .05f, -.12f}, {x + .07f, y + .14f + luck * .22f, .1f}, .75f);
        });
    });
    site.Solid({-half, 0, -.17f}, {half, height, .18f});
}

void Fridge(const Site& site) {
    MeshBuilder& pen = Pen(site, Rgb(0xe8eef0)).Box({-.32f, 0, -.3f}, {.32f, 1.55f, .3f}, .75f);
    pen.Ink(palette::steel, Surface::Indoor)
        .Wall({-.32f, 1.05f}, {.32f, 1.07f}, .305f)
        .Box({.22f, .7f, .3f}, {.26f, 1.3f, .34f});
    pen.Ink(palette::yellow, Surface::Indoor).Wall({-.18f, 1.2f}, {-.02f, 1.38f}, .305f);
    site.Solid({-.32f, 0, -.3f}, {.32f, 1.55f, .3f});
}

void Rug(const Site& site, Vec2 size, Color color) {
    const Vec2 half = size / 2.f;
    MeshBuilder& pen = Pen(site, color).Flat(-half, half, .036f);
    pen.Ink(palette::cream, Surface::Indoor).Flat(-half + .12f, half - .12f, .039f);
    pen.Ink(color.Shaded(.85f), Surface::Indoor).Flat(-half + .2f, half - .2f, .042f);
}

void FloorLamp(const Site& site) {
    MeshBuilder& pen = Pen(site, palette::iron).Lathe({{.17f, 0}, {.02f, .06f}, {.02f, 1.4f}}, 6);
    pen.Ink(palette::bulb, Surface::Lamp).Lathe({{0, 1.36f}, {.24f, 1.35f}, {.14f, 1.68f}, {0, 1.68f}}, 8);
}

void PendantLamp(const Site& site, Color shade, float drop) {
    MeshBuilder& pen = Pen(site, palette::iron).Tube({0, -drop, 0}, {}, .012f, .012f, 4);
    pen.Ink(shade, Surface::Indoor).Lathe({{.27f, -drop - .18f}, {.16f, -drop - .05f}, {.02f, -drop}}, 8);
    pen.Ink(palette::neon, Surface::Indoor).Lathe({{0, -drop - .24f}, {.26f, -drop - .18f}}, 8);
}

void Poster(const Site& site, Vec2 size, Color ground, std::string_view word) {
    const Vec2 half = size / 2.f;
    MeshBuilder& pen = Pen(site, palette::trim)
                           .Wall(-half, half, .01f)
                           .Ink(ground, Surface::Indoor)
                           .Wall(-half + .04f, half - .04f, .015f);
    const float height = std::min(size.y * .5f, size.x * .75f / MeshBuilder::TextWidth(word, 1));
    pen.Ink(palette::neon, Surface::Indoor).Text(word, {0, 0, .02f}, height);
}

void Painting(const Site& site, Vec2 size) {
    const Vec2 half = size / 2.f, inner = half - .05f;
    MeshBuilder& pen = Pen(site, palette::wood).Box({-half, 0}, {half, .03f});
    pen.Ink(0xa8d4ec, Surface::Indoor).Wall(-inner, inner, .033f);
    pen.Ink(palette::yellow, Surface::Indoor)
        .Ball({inner.x * .55f, inner.y * .5f, .034f}, {inner.y * .22f, inner.y * .22f, .002f}, 6);
    const float peak = (site.Luck() - .5f) * inner.x;
    pen.Ink(palette::leaves[2], Surface::Indoor)
        .Polygon({{-inner, .037f}, {inner.x, -inner.y, .037f}, {peak, inner.y * .3f, .037f}}, axis::forward);
    pen.Ink(palette::grass, Surface::Indoor).Wall(-inner, {inner.x, -inner.y * .55f}, .04f);
}

void Mug(const Site& site, Color color) {
    Pen(site, color).Cylinder({}, {0, .1f, 0}, .045f, 6).Box({.04f, .03f, -.008f}, {.08f, .08f, .008f});
}

void Bottle(const Site& site, Color color) {
    Pen(site, color).Lathe({{.04f, 0}, {.04f, .17f}, {.015f, .23f}, {.014f, .31f}}, 5);
}

void Television(const Site& site, float width) {
    const Vec2 half(width / 2, width * .3f);
    MeshBuilder& pen = Pen(site, palette::rubber).Box({-half.x, .1f, -.03f}, {half.x, .1f + 2 * half.y, .03f});
    pen.Box({-.04f, 0, -.03f}, {.04f, .1f, 0}).Box({-.16f, 0, -.09f}, {.16f, .02f, .09f});
    pen.Ink(0x59b0d5, Surface::Indoor).Wall({-half.x + .025f, .125f}, {half.x - .025f, .075f + 2 * half.y}, .033f, .6f);
}

}  // namespace forecourt::props
