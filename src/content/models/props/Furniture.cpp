/*
 * Draws indoor furniture and small household things into the builders of a Site, in the site's own
 * frame. Pen supplies the inked builder to nearly all of them, and Legs, Footprint and
 * CupboardDoors hold the parts that several pieces share. Larger floor pieces also add a solid,
 * and a contact shadow through Footprint; small things, lamps and what hangs on a wall are only
 * drawn. Wall pieces take the wall as z = 0 and build towards +z. Variety comes from Luck and
 * Pick, seeded with positions or indices within the piece.
 */
#include "content/models/props/Furniture.h"

namespace forecourt::props {
namespace {

constexpr Color enamel = Rgb(0xe8eef0), lampShade = Rgb(0xe6c080);

// Hands out a builder that belongs to the site, so what is drawn needs no Build call here. The ink
// stays until the next Ink call.
MeshBuilder& Pen(const Site& site, Color color) { return site.FlatFine().Ink(color, Surface::Indoor); }

void Legs(MeshBuilder& pen, Vec2 half, float height, float thickness) {
    // `half` reaches from the middle to a leg, and the legs taper to .7 of their thickness at the
    // floor.
    for (const Vec2& side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
        pen.Tube(OnGround(half * side), OnGround(half * side, height), thickness * .7f, thickness, 4);
}

/// The contact shadow of what stands on the floor. There is none for what stands on something else.
void Footprint(const Site& site, Vec2 half, float darkness = .2f) {
    // The height is measured from the root, not from the parent, so a piece on a floor .1 or more
    // above the root gets no shadow either.
    if (site.ToRoot().y < .1f) site.Shade({}, half, .55f, darkness);
}

/// Doors with knobs, side by side between two (x, y) corners.
void CupboardDoors(MeshBuilder& pen, Vec2 from, Vec2 to, float z, float knobHeight, Color color) {
    // Door, inner panel and knob lie .004 apart in depth so that they don't flicker. The pen is
    // left in the knob's yellow, so a caller that draws on must ink again.
    Divide(from.x, to.x, .62f, [&](float left, float right) {
        pen.Ink(color, Surface::Indoor).Wall({left + .015f, from.y}, {right - .015f, to.y}, z, .88f);
        pen.Ink(color.Shaded(.88f), Surface::Indoor)
            .Wall({left + .1f, from.y + .1f}, {right - .1f, to.y - .1f}, z + .004f);
        pen.Ink(palette::yellow, Surface::Indoor)
            .Wall({left + .04f, knobHeight}, {left + .07f, knobHeight + .1f}, z + .008f);
    });
}

}  // namespace

void IndoorBox(const Site& site, Vec3 from, Vec3 to, Color color) { Pen(site, color).Box(from, to, .75f); }

void Table(const Site& site, Vec2 size, Color color, float height) {
    MeshBuilder& pen = Pen(site, color).Box(OnGround(-size / 2.f, height - .05f), OnGround(size / 2.f, height), .8f);
    // The legs stand .07 in from the edges and end at the underside of the top. A table 1.2 long
    // has them at x = -.53 and .53.
    Legs(pen.Ink(color.Shaded(.7f), Surface::Indoor), size / 2.f - .07f, height - .05f, .04f);
    // The solid fills the space under the top as well, so nothing passes between the legs.
    site.Solid(OnGround(-size / 2.f), OnGround(size / 2.f, height));
    Footprint(site, size * .4f, .13f);
}

void Chair(const Site& site, Color color) {
    MeshBuilder& pen = Pen(site, color)
                           .Box({-.22f, .4f, -.22f}, {.22f, .45f, .22f}, .8f)
                           .Box({-.22f, .58f, -.24f}, {.22f, .9f, -.2f}, .85f);
    Legs(pen.Ink(palette::iron, Surface::Indoor), Vec2(.19f), .4f, .022f);
    // Two struts join the seat to the back. They end at .6, a little inside the back, which starts
    // at .58. No solid is added, so a chair doesn't block the way.
    pen.Mirrored([&] { pen.Tube({.19f, .4f, -.21f}, {.19f, .6f, -.22f}, .02f, .02f, 4); });
    Footprint(site, Vec2(.08f), .1f);
}

void Stool(const Site& site, Color color) {
    MeshBuilder& pen = Pen(site, color).Cylinder({0, .68f, 0}, {0, .76f, 0}, .2f, 8);
    // The profile is a list of (radius, height) points: a foot .2 wide that narrows to a column of
    // .03, up to the seat's underside at .68.
    pen.Ink(palette::steel, Surface::Indoor).Lathe({{.2f, 0}, {.03f, .07f}, {.03f, .68f}}, 6);
    Footprint(site, {}, .14f);
}

void Sofa(const Site& site, float width, Color color) {
    const float half = width / 2;
    MeshBuilder& pen = Pen(site, color.Shaded(.85f))
                           .Box({-half, .06f, -.42f}, {half, .3f, .4f}, .6f)
                           .Box({-half, .3f, -.45f}, {half, .85f, -.24f}, .8f);
    pen.Mirrored([&] { pen.Box({half - .18f, .06f, -.44f}, {half + .01f, .62f, .43f}, .7f); });
    // The cushions share the space between the arms, which are .18 thick. A sofa of 2 leaves 1.64,
    // too much for two cushions of at most .8, so it gets three.
    Divide(-half + .18f, half - .18f, .8f, [&](float from, float to) {
        pen.Ink(color, Surface::Indoor).Box({from + .015f, .3f, -.24f}, {to - .015f, .45f, .43f}, .8f);
        pen.Box({from + .03f, .45f, -.24f}, {to - .03f, .8f, -.12f}, .8f);
    });
    // Scatter cushions lie .4 in from both ends. At 1.5 or less they are left out, as they would
    // crowd the middle.
    if (width > 1.5f)
        pen.Ink(palette::cream, Surface::Indoor).Mirrored([&] {
            pen.At(Compose({half - .4f, .6f, -.02f}, Euler({-20, -25, 0})),
                   [&] { pen.Ball({}, {.22f, .19f, .08f}, 6); });
        });
    site.Solid({-half, 0, -.45f}, {half, .8f, .43f});
    Footprint(site, {half, .4f});
}

void Counter(const Site& site, float width, Color color, float height) {
    const float half = width / 2;
    MeshBuilder& pen = Pen(site, color.Shaded(.8f)).Box({-half, 0, -.3f}, {half, height - .05f, .27f}, .6f);
    // Fronts at .28 and handles at .29 stand clear of the body's face at .27, and the worktop
    // overhangs them all at .32.
    Divide(-half, half, .62f, [&](float from, float to) {
        pen.Ink(color, Surface::Indoor).Wall({from + .02f, .12f}, {to - .02f, height - .09f}, .28f, .85f);
        pen.Ink(palette::steel, Surface::Indoor).Wall({from + .2f, height - .2f}, {to - .2f, height - .17f}, .29f);
    });
    pen.Ink(palette::trim, Surface::Indoor).Box({-half - .02f, height - .05f, -.31f}, {half + .02f, height, .32f}, .8f);
    site.Solid({-half, 0, -.3f}, {half, height, .3f});
    Footprint(site, {half - .1f, .28f});
}

void Shelves(const Site& site, float width, float height, Color color) {
    constexpr std::array spines{palette::red,  palette::teal,  palette::yellow,
                                palette::navy, palette::cream, palette::green};
    const float half = width / 2;
    MeshBuilder& pen = Pen(site, color.Shaded(.6f)).Wall({-half, 0}, {half, height}, -.16f).Ink(color, Surface::Indoor);
    pen.Mirrored([&] { pen.Box({half - .04f, 0, -.17f}, {half, height, .18f}, .75f); });
    pen.Box({-half, height, -.17f}, {half, height + .04f, .18f});
    // Only the lower edge of each section gets a board, which is why the top board is drawn apart.
    // A height of 1.9 makes four sections of .475.
    Divide(0, height, .48f, [&](float y, float) {
        pen.Ink(color, Surface::Indoor).Box({-half + .04f, y, -.16f}, {half - .04f, y + .05f, .17f});
        Spread(-half + .06f, half - .06f, .17f, [&](float x) {
            // One number decides both whether a book stands here and how tall it is. Below .25
            // there is a gap; at .5 the book ends .14 + .11 = .25 above the section's foot. The
            // factors for x and y keep the rows from repeating each other.
            const float luck = site.Luck(x * 7 + y * 31);
            if (luck < .25f) return;
            pen.Ink(site.Pick(spines, x * 13 + y), Surface::Indoor)
                .Box({x - .07f, y + .05f, -.12f}, {x + .07f, y + .14f + luck * .22f, .1f}, .75f);
        });
    });
    site.Solid({-half, 0, -.17f}, {half, height, .18f});
    Footprint(site, {half, .15f});
}

void Fridge(const Site& site) {
    MeshBuilder& pen = Pen(site, enamel).Box({-.32f, 0, -.3f}, {.32f, 1.55f, .3f}, .75f);
    // A steel strip at 1.05 marks the seam between two doors. It lies .005 in front of the body,
    // as does the yellow note.
    pen.Ink(palette::steel, Surface::Indoor)
        .Wall({-.32f, 1.05f}, {.32f, 1.07f}, .305f)
        .Box({.22f, .7f, .3f}, {.26f, 1.3f, .34f});
    pen.Ink(palette::yellow, Surface::Indoor).Wall({-.18f, 1.2f}, {-.02f, 1.38f}, .305f);
    site.Solid({-.32f, 0, -.3f}, {.32f, 1.55f, .3f});
    Footprint(site, Vec2(.25f));
}

void Wardrobe(const Site& site, float width, Color color) {
    constexpr float height = 2.1f;
    const float half = width / 2;
    MeshBuilder& pen = Pen(site, color.Shaded(.72f)).Box({-half, 0, -.3f}, {half, height, .28f}, .75f);
    pen.Box({-half - .04f, height, -.3f}, {half + .04f, height + .07f, .33f});
    // The doors start at .285, just in front of the body at .28, and their knobs at .293 still lie
    // within the solid's .3.
    CupboardDoors(pen, {-half + .04f, .14f}, {half - .04f, height - .05f}, .285f, 1.05f, color);
    site.Solid({-half, 0, -.3f}, {half, height, .3f});
    Footprint(site, {half, .28f});
}

void Cooker(const Site& site) {
    constexpr float top = .92f;
    MeshBuilder& pen = Pen(site, enamel).Box({-.3f, 0, -.3f}, {.3f, top, .3f}, .75f);
    pen.Ink(palette::rubber, Surface::Indoor).Wall({-.23f, .25f}, {.23f, .62f}, .305f);
    // Still in the rubber ink of the oven window, as are the knobs on the next line.
    pen.Flat(Vec2(-.26f), Vec2(.26f), top + .005f);
    Spread(-.26f, .26f, .13f, [&](float x) { pen.Wall({x - .02f, .8f}, {x + .02f, .84f}, .305f); });
    pen.Ink(palette::steel, Surface::Indoor).Box({-.23f, .68f, .3f}, {.23f, .71f, .34f});
    pen.Ink(palette::red, Surface::Indoor).At({.1f, top, .08f}, [&] {
        // The profile ends at radius 0, which closes the lid.
        pen.Lathe({{.11f, 0}, {.13f, .14f}, {.02f, .17f}, {.025f, .21f}, {0, .21f}});
    });
    site.Solid({-.3f, 0, -.3f}, {.3f, top, .3f});
    Footprint(site, Vec2(.22f));
}

void SinkUnit(const Site& site, float width, Color color) {
    constexpr float top = .92f;
    // Counter draws the body and adds the solid and the shadow, so none of that is repeated here.
    Counter(site, width, color, top);
    // The pen's site is raised to the worktop, so the heights below count from there. The basin
    // isn't hollow: it is a darker sheet .004 above the steel one. The steel is .64 wide, so the
    // unit should be wider than that.
    MeshBuilder& pen = Pen(site.At({0, top, 0}), palette::steel).Flat({-.32f, -.2f}, {.32f, .24f}, .004f);
    pen.Tube({0, 0, -.22f}, {0, .28f, -.2f}, .018f, .018f, 4).Tube({0, .28f, -.22f}, {0, .24f, 0}, .018f, .018f, 4);
    pen.Ink(palette::steel.Shaded(.65f), Surface::Indoor).Flat({-.27f, -.15f}, {.27f, .19f}, .008f);
}

void Rug(const Site& site, Vec2 size, Color color) {
    const Vec2 half = size / 2.f;
    // The rug is a stack of flat sheets, each .002 above the last, from .038 to .048. A new layer
    // needs a height of its own, or it flickers against its neighbour.
    MeshBuilder& pen = site.FlatFine().Ink(color, Surface::Floor).Flat(-half, half, .038f);
    pen.Ink(palette::cream, Surface::Floor).Flat(-half + .12f, half - .12f, .04f);
    pen.Ink(color.Shaded(.85f), Surface::Floor).Flat(-half + .2f, half - .2f, .042f);
    const auto diamond = [&](float share, float y, Color ink) {
        // The diamond's tips lie at a share of the innermost field. For a rug of 2 by 1.4 the
        // field's half is (.8, .5), and a share of .85 gives tips at .68 and .425.
        const Vec2 tip = (half - .2f) * share;
        pen.Ink(ink, Surface::Floor).Polygon({{tip.x, y, 0}, {0, y, tip.y}, {-tip.x, y, 0}, {0, y, -tip.y}}, axis::up);
    };
    diamond(.85f, .044f, color.Shaded(1.08f));
    diamond(.4f, .046f, palette::cream);
    diamond(.3f, .048f, color.Shaded(.85f));
}

void HousePlant(const Site& site, float size) {
    constexpr float rim = .42f;
    MeshBuilder& pen = Pen(site, palette::terracotta);
    // Everything inside is scaled by `size` and given a turn by luck, so the measures there are
    // those of a plant of size 1. The solid below lies outside this and multiplies by `size`
    // itself.
    pen.At(Place({}, site.Luck() * 360, size), [&] {
        pen.Lathe({{.16f, 0}, {.24f, rim}}).Ink(palette::soil, Surface::Indoor).Disc({0, rim - .03f, 0}, .23f, 8);
        for (float leaf = 0; leaf < 13; ++leaf) {
            // The golden angle keeps a leaf from lying straight above an earlier one.
            const Quat turn = Yaw(leaf * 137.5f);
            // Later leaves end lower and reach further out: the first tip is at 1.45 up and .1
            // out, the last at .79 up and .484 out.
            const Vec3 foot(0, rim - .05f, 0), tip = turn * Vec3(0, 1.45f - leaf * .055f, .1f + leaf * .032f);
            // The leaf is widest here, .62 of the way along, and is lifted .07 so that it arches
            // instead of running straight.
            const Vec3 middle = Lerp(foot, tip, .62f) + axis::up * .07f, across = turn * Vec3(.1f, 0, 0);
            pen.Ink(palette::leaves[leaf < 6 ? 0 : 2].Shaded(.85f + .25f * site.Luck(leaf)), Surface::Indoor);
            // Two triangles, from the middle to the foot and to the tip, are drawn once for each
            // side, so the leaf shows from above and below.
            for (const float face : {-1.f, 1.f})
                for (const Vec3& end : {foot, tip})
                    pen.Polygon({middle - across, middle + across, end}, turn * Vec3(0, face, -face));
        }
    });
    site.SolidPost({}, .25f * size, size);
    Footprint(site, Vec2(.08f));
}

void FloorLamp(const Site& site) {
    MeshBuilder& pen = Pen(site, palette::iron).Lathe({{.17f, 0}, {.02f, .06f}, {.02f, 1.4f}}, 6);
    // The profile starts and ends at radius 0, so the glowing shade is closed below and above.
    pen.Ink(lampShade, Surface::Glow).Lathe({{0, 1.36f}, {.24f, 1.35f}, {.14f, 1.68f}, {0, 1.68f}}, 8);
}

void PendantLamp(const Site& site, Color shade, float drop) {
    // The origin is the point on the ceiling, and the lamp hangs below it. The lowest point is .24
    // under the cord's end: 1.24 down for a drop of 1.
    MeshBuilder& pen = Pen(site, palette::iron).Tube({0, -drop, 0}, {}, .012f, .012f, 4);
    pen.Ink(shade, Surface::Indoor).Lathe({{.27f, -drop - .18f}, {.16f, -drop - .05f}, {.02f, -drop}}, 8);
    // Its rim of .26 fits just inside the shade's .27.
    pen.Ink(palette::bulb, Surface::Glow).Lathe({{0, -drop - .24f}, {.26f, -drop - .18f}}, 8);
}

void Sconce(const Site& site) {
    MeshBuilder& pen = Pen(site, palette::yellow).Wall({-.05f, -.2f}, {.05f, 0}, .03f);
    pen.Tube({0, -.14f, 0}, {0, -.04f, .16f}, .015f, .015f, 3);
    pen.Ink(lampShade, Surface::Glow).At({0, 0, .16f}, [&] {
        pen.Lathe({{0, -.06f}, {.08f, -.04f}, {.14f, .18f}}, 6);
    });
}

void Poster(const Site& site, Vec2 size, Color ground, std::string_view word) {
    const Vec2 half = size / 2.f;
    MeshBuilder& pen = Pen(site, palette::trim)
                           .Wall(-half, half, .01f)
                           .Ink(ground, Surface::Indoor)
                           .Wall(-half + .04f, half - .04f, .015f);
    // The letters are half the poster's height, or less if the word would then take more than
    // three quarters of its width. On a poster of 1 by .6, a word 4 wide at height 1 gets .75 / 4
    // = .1875 instead of .3.
    const float height = std::min(size.y * .5f, size.x * .75f / MeshBuilder::TextWidth(word, 1));
    pen.Ink(palette::neon, Surface::Indoor).Text(word, {0, 0, .02f}, height);
}

void Painting(const Site& site, Vec2 size) {
    const Vec2 half = size / 2.f, inner = half - .05f;
    MeshBuilder& pen = Pen(site, palette::wood).Box({-half, 0}, {half, .03f});
    pen.Ink(0xa8d4ec, Surface::Indoor).Wall(-inner, inner, .033f);
    pen.Ink(palette::yellow, Surface::Indoor)
        .Ball({inner.x * .55f, inner.y * .5f, .034f}, {inner.y * .22f, inner.y * .22f, .002f}, 6);
    // Moves the hill's top sideways from the middle by luck: .75 puts it at a quarter of inner.x
    // to the right.
    const float peak = (site.Luck() - .5f) * inner.x;
    pen.Ink(palette::leaves[2], Surface::Indoor)
        .Polygon({{-inner, .037f}, {inner.x, -inner.y, .037f}, {peak, inner.y * .3f, .037f}}, axis::forward);
    // Drawn in front of the hill, so it hides the hill's straight foot.
    pen.Ink(palette::grass, Surface::Indoor).Wall(-inner, {inner.x, -inner.y * .55f}, .04f);
}

void WallCupboards(const Site& site, float width, Color color) {
    constexpr float height = .7f, depth = .32f;
    const float half = width / 2;
    MeshBuilder& pen = Pen(site, color.Shaded(.8f)).Box({-half, 0, 0}, {half, height, depth}, .8f);
    // The site is the cupboard's lower edge on the wall, so the knobs sit near the bottom, within
    // reach from below.
    CupboardDoors(pen, {-half, .02f}, {half, height - .02f}, depth + .005f, .08f, color);
}

void WallShelf(const Site& site, float width) {
    // The board hangs below y = 0, so the things on it stand at 0.
    MeshBuilder& pen = Pen(site, palette::wood).Box({-width / 2, -.04f, 0}, {width / 2, 0, .22f}, .8f);
    Spread(-width / 2, width / 2, .24f, [&](float x) {
        // Height, colour and shape take the seeds x, x + 3 and x + 5, so that they vary apart from
        // each other.
        const float height = .12f + .14f * site.Luck(x);
        pen.Ink(site.Pick(palette::paints, x + 3), Surface::Indoor);
        if (site.Luck(x + 5) < .5f)
            pen.Cylinder({x, 0, .11f}, {x, height, .11f}, .065f, 6);
        else
            pen.Box({x - .05f, 0, .02f}, {x + .05f, height + .06f, .19f}, .8f);
    });
}

void CoatPegs(const Site& site) {
    MeshBuilder& pen = Pen(site, palette::wood).Box({-.45f, -.05f, 0}, {.45f, .05f, .04f});
    for (const float x : {-.24f, .22f}) {
        pen.Ink(x < 0 ? palette::yellow : palette::navy, Surface::Indoor);
        // The coat is a round profile flattened to .4 in depth. The one on the right is also
        // scaled to .8 in height, so it hangs .72 down instead of .9.
        pen.At(Compose({x, 0, .08f}, {}, {1, x < 0 ? 1 : .8f, .4f}),
               [&] { pen.Lathe({{0, -.9f}, {.22f, -.9f}, {.18f, -.18f}, {.03f, .02f}}, 6); });
    }
}

void TableLamp(const Site& site, Color base) {
    MeshBuilder& pen = Pen(site, base).Lathe({{.05f, 0}, {.09f, .1f}, {.02f, .26f}}, 6);
    pen.Ink(lampShade, Surface::Glow).Lathe({{0, .25f}, {.16f, .24f}, {.1f, .45f}, {0, .45f}}, 8);
}

void FruitBowl(const Site& site) {
    MeshBuilder& pen = Pen(site, palette::trim).Lathe({{.07f, 0}, {.17f, .08f}, {0, .06f}});
    float yaw = 0;
    for (const Color& fruit : {palette::red, palette::yellow, palette::leaves[1]})
        pen.Ink(fruit, Surface::Indoor).Ball(Yaw(yaw += 120) * Vec3(0, .11f, .065f), Vec3(.055f), 5);
}

void Vase(const Site& site, Color color) {
    MeshBuilder& pen = Pen(site, color).Lathe({{.04f, 0}, {.07f, .09f}, {.03f, .2f}}, 6);
    for (const float yaw : {0.f, 120.f, 240.f}) {
        const Vec3 bloom = Yaw(yaw) * Vec3(0, .36f + .08f * site.Luck(yaw), .08f);
        // The stem starts at .18, inside the neck that ends at .2, so its lower end stays hidden.
        pen.Ink(palette::leaves[2], Surface::Indoor).Tube({0, .18f, 0}, bloom, .007f, .007f, 3);
        pen.Ink(site.Pick(palette::flowers, yaw), Surface::Indoor).Lump(bloom, Vec3(.055f), 1);
    }
}

void Books(const Site& site) {
    constexpr float thickness = .035f;
    // Three books in a pile, each lying on the one below. The height is also the seed, so each
    // gets its own turn and colour.
    for (const float y : {0.f, thickness, 2 * thickness})
        Pen(site.At({0, y, 0}, site.Luck(y) * 50), site.Pick(palette::paints, y + 1))
            .Box({-.09f, 0, -.13f}, {.09f, thickness, .13f}, .7f);
}

// The profile runs out to the rim and back in to the middle, which gives the plate its upper face.
void Plate(const Site& site) { Pen(site, palette::trim).Lathe({{.08f, 0}, {.14f, .025f}, {0, .008f}}, 10); }

void Mug(const Site& site, Color color) {
    Pen(site, color).Cylinder({}, {0, .1f, 0}, .045f, 6).Box({.04f, .03f, -.008f}, {.08f, .08f, .008f});
}

void Bottle(const Site& site, Color color) {
    Pen(site, color).Lathe({{.04f, 0}, {.04f, .17f}, {.015f, .23f}, {.014f, .31f}}, 5);
}

void Television(const Site& site, float width) {
    // The height follows the width at .6 to 1. A width of 1 gives a case from .1 to .7 and a
    // screen from .125 to .675, a border of .025.
    const Vec2 half(width / 2, width * .3f);
    MeshBuilder& pen = Pen(site, palette::rubber).Box({-half.x, .1f, -.03f}, {half.x, .1f + 2 * half.y, .03f});
    pen.Box({-.04f, 0, -.03f}, {.04f, .1f, 0}).Box({-.16f, 0, -.09f}, {.16f, .02f, .09f});
    pen.Ink(0x59b0d5, Surface::Indoor).Wall({-half.x + .025f, .125f}, {half.x - .025f, .075f + 2 * half.y}, .033f, .6f);
}

}  // namespace forecourt::props
