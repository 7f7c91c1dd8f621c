/*
 * Builds the meshes of wrapped presents, a display case with its stage and padlock, Christmas
 * decorations and the parts of a rabbit costume. Each public function fills its own MeshBuilder
 * and returns the built mesh, so the calls share no state and can come in any order. Nothing is
 * placed in a scene or made solid here. Ribbon is the one shared helper: Gift, CaseCover and
 * SantaBox hand it their pen and size once their own shapes are drawn. A pen keeps its ink until
 * the next Ink call, so the order of drawing decides the colours.
 */
#include "content/models/props/Festive.h"

#include <array>
#include <cmath>

#include "content/models/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace forecourt::props {
namespace {

constexpr Color gold = Rgb(0xf4bb3c), snowWhite = Rgb(0xf6f4ee), berry = Rgb(0xc8323a);

/// Ribbon bands round a box of that size on the ground, and a bow on top.
void Ribbon(MeshBuilder& pen, Vec3 size, Color colour, float width) {
    const Vec3 half = size / 2.f;
    // Lifts the bands off the box's faces, as faces in the same plane would flicker.
    constexpr float proud = .006f;
    pen.Ink(colour);
    pen.Box({-width / 2, -proud, -half.z - proud}, {width / 2, size.y + proud, half.z + proud});
    pen.Box({-half.x - proud, -proud, -width / 2}, {half.x + proud, size.y + proud, width / 2});
    const float top = size.y;
    // The shorter side sets the bow's size, so it fits on a long box too. A box of .58 by .46 has
    // halves of .29 and .23, and gets a loop of .23 * .55 = .1265.
    const float loop = std::min(half.x, half.z) * .55f;
    for (const float side : {-1.f, 1.f})
        pen.At(Compose({side * loop * .55f, top + loop * .32f, 0}, Euler({0, 0, side * 28})),
               [&] { pen.Ball({}, {loop * .6f, loop * .34f, loop * .3f}, 8); });
    // The knot covers the place where the two loops meet.
    pen.Ball({0, top + .02f, 0}, Vec3(width * .7f), 6);
}

}  // namespace

SharedMesh Gift(int kind) {
    struct Wrap {
        Color paper, ribbon;
        Vec3 size;
    };
    // The array's size comes from `giftKinds`. Raising that without adding a row still compiles,
    // and leaves the new kind a value-initialised Wrap; a row too many doesn't compile.
    static constexpr std::array<Wrap, giftKinds> wraps{{
        {Rgb(0xd2452f), gold, {.5f, .42f, .5f}},
        {Rgb(0x1f7f86), Rgb(0xf2e4c6), {.44f, .52f, .44f}},
        {Rgb(0xf4bb3c), Rgb(0xd2452f), {.58f, .34f, .46f}},
        {Rgb(0x27405f), Rgb(0xf0735c), {.4f, .4f, .4f}},
    }};
    // Any kind gives a valid index: 5 gives row 1, and -1 becomes the largest size_t, whose
    // remainder by 4 is 3.
    const Wrap& wrap = wraps[static_cast<std::size_t>(kind) % wraps.size()];
    MeshBuilder pen;
    const Vec3 half = wrap.size / 2.f;
    pen.Ink(wrap.paper).Box({-half.x, 0, -half.z}, {half.x, wrap.size.y, half.z}, .85f);
    // A lid a little wider than the box.
    pen.Ink(wrap.paper.Shaded(1.08f))
        .Box({-half.x - .015f, wrap.size.y - .07f, -half.z - .015f}, {half.x + .015f, wrap.size.y, half.z + .015f});
    Ribbon(pen, wrap.size, wrap.ribbon, .07f);
    return pen.Build();
}

SharedMesh CaseStage() {
    constexpr float halfLength = 3.1f, halfWidth = 1.7f, h = caseStageHeight;
    MeshBuilder pen;
    pen.Ink(Rgb(0x2b3b52)).Box({-halfWidth, 0, -halfLength}, {halfWidth, h, halfLength});
    // The gold skirt sticks out .04 all round but ends at .055, so the dark stage shows above it.
    pen.Ink(gold).Box({-halfWidth - .04f, 0, -halfLength - .04f}, {halfWidth + .04f, h * .55f, halfLength + .04f});
    // Lies .003 above the stage's top so that the two surfaces don't coincide.
    pen.Ink(Rgb(0x7a1f2b), Surface::Ground)
        .Flat({-halfWidth + .2f, -halfLength + .2f}, {halfWidth - .2f, halfLength - .2f}, h + .003f);
    // The sign at its front, on two posts.
    pen.At(Vec3(0, 0, halfLength + .45f), [&] {
        // The posts end at .95, inside the board that spans .55 to 1.05, so their tops don't show.
        for (const float x : {-.85f, .85f}) pen.Ink(palette::iron).Cylinder({x, 0, 0}, {x, .95f, 0}, .035f, 6);
        pen.Ink(Rgb(0x7a1f2b)).Box({-1, .55f, -.04f}, {1, 1.05f, .04f});
        // The text sits at .045, just in front of the board's face at .04.
        pen.Ink(gold, Surface::Lamp).Text("FIND THE GIFTS", {0, .88f, .045f}, .16f);
        pen.Ink(palette::cream, Surface::Lamp).Text("WIN THIS CAR", {0, .68f, .045f}, .13f);
    });
    return pen.Build();
}

SharedMesh CaseCover() {
    // Both halves are .1 less than those of the stage, which leaves a rim round the cover. Change
    // them together.
    constexpr float halfLength = 3, halfWidth = 1.6f, height = 2.15f, post = .06f;
    MeshBuilder pen;
    pen.Ink(palette::glass.WithAlpha(.22f), Surface::Glass);
    pen.Wall({-halfWidth, 0}, {halfWidth, height}, halfLength);
    pen.At(Compose({}, Yaw(180)), [&] { pen.Wall({-halfWidth, 0}, {halfWidth, height}, halfLength); });
    // For the long sides the two halves swap roles: the wall is as wide as the case is long, and
    // stands halfWidth from the middle.
    pen.At(Compose({}, Yaw(90)), [&] { pen.Wall({-halfLength, 0}, {halfLength, height}, halfWidth); });
    pen.At(Compose({}, Yaw(-90)), [&] { pen.Wall({-halfLength, 0}, {halfLength, height}, halfWidth); });
    pen.Flat({-halfWidth, -halfLength}, {halfWidth, halfLength}, height);
    // Gold frame along every edge.
    pen.Ink(gold, Surface::Chrome);
    for (const float x : {-halfWidth, halfWidth})
        for (const float z : {-halfLength, halfLength})
            pen.Box({x - post, 0, z - post}, {x + post, height + post, z + post});
    // The lower bars are centred on y = 0, so they reach .06 below the origin.
    for (const float y : {0.f, height}) {
        for (const float x : {-halfWidth, halfWidth})
            pen.Box({x - post, y - post, -halfLength}, {x + post, y + post, halfLength});
        for (const float z : {-halfLength, halfLength})
            pen.Box({-halfWidth, y - post, z - post}, {halfWidth, y + post, z + post});
    }
    // A red ribbon over the top, tied in a bow.
    Ribbon(pen, {halfWidth * 2, height, halfLength * 2}, palette::red, .16f);
    return pen.Build();
}

SharedMesh CasePadlock() {
    MeshBuilder pen;
    pen.Ink(gold, Surface::Chrome).Box({-.11f, -.12f, -.05f}, {.11f, .1f, .05f});
    // The shackle is three tubes: two uprights from .1 to .2 and a bar that joins their tops. The
    // later two keep this ink.
    pen.Ink(palette::steel, Surface::Chrome).Tube({-.07f, .1f, 0}, {-.07f, .2f, 0}, .022f, .022f, 6);
    pen.Tube({.07f, .1f, 0}, {.07f, .2f, 0}, .022f, .022f, 6);
    pen.Tube({-.07f, .2f, 0}, {.07f, .2f, 0}, .022f, .022f, 6);
    pen.Ink(palette::iron).Cylinder({0, -.03f, .05f}, {0, -.03f, .056f}, .025f, 8);
    return pen.Build();
}

SharedMesh ChristmasTree(float height) {
    MeshBuilder pen;
    // The trunk ends at .16 of the height, above the lowest tier's foot at .12, so no gap shows
    // between them.
    pen.Ink(palette::wood).Cylinder({}, {0, height * .16f, 0}, height * .045f, 8);
    constexpr int tiers = 4;
    for (int tier = 0; tier < tiers; ++tier) {
        // Runs 0, .25, .5, .75. The feet lie .155 of the height apart while a tier is .32 tall, so
        // each tier reaches up into the next. The last has its foot at .585 and a radius of .2875.
        const float share = static_cast<float>(tier) / tiers;
        const float foot = height * (.12f + share * .62f), radius = height * (.34f - share * .07f);
        pen.Ink(palette::needles.Shaded(1 + share * .15f))
            .Tube({0, foot, 0}, {0, foot + height * .32f, 0}, radius, .02f, 12);
        // Snow on each tier's shoulders.
        pen.Ink(snowWhite).Tube({0, foot + height * .2f, 0}, {0, foot + height * .3f, 0}, radius * .4f, .03f, 12);
    }
    constexpr std::array<Color, 4> baubles{Rgb(0xd2452f), Rgb(0xf4bb3c), Rgb(0x59b0b5), Rgb(0xf2e4c6)};
    for (int i = 0; i < 28; ++i) {
        const float up = .18f + .72f * Scatter({static_cast<float>(i), 1, 3});
        // Turning by the golden angle spreads the baubles round the tree without lining them up in
        // columns.
        const float around = static_cast<float>(i) * 137.5f;
        // On the tree's outline at that height.
        const float tierShare = std::fmod((up - .12f) / .62f * tiers, 1.f);
        const float radius = height * (.34f - up * .08f) * (1 - tierShare * .8f) + .05f;
        const Vec3 at = Yaw(around) * Vec3(0, 0, radius);
        pen.Ink(baubles[static_cast<std::size_t>(i) % baubles.size()], Surface::Lamp)
            .Ball({at.x, height * up, at.z}, Vec3(height * .022f), 6);
    }
    // The star.
    pen.At(Vec3(0, height * 1.02f, 0), [&] {
        pen.Ink(gold, Surface::Glow);
        // Five tapering spikes from one centre, 72 degrees apart and turned about z, so the star
        // is flat towards z.
        for (int point = 0; point < 5; ++point)
            pen.At(Compose({}, Euler({0, 0, point * 72.f})),
                   [&] { pen.Tube({}, {0, height * .07f, 0}, height * .028f, .005f, 4); });
    });
    return pen.Build();
}

SharedMesh Wreath(float radius) {
    MeshBuilder pen;
    // Neighbouring centres are about .445 of the radius apart and a tuft is .64 wide, so the tufts
    // merge into a closed ring. Far fewer would leave gaps.
    constexpr int tufts = 14;
    for (int i = 0; i < tufts; ++i) {
        const float angle = glm::radians(i * 360.f / tufts);
        const Vec3 at(std::cos(angle) * radius, std::sin(angle) * radius, 0);
        pen.Ink(palette::needles.Shaded(i % 2 ? 1.1f : .9f))
            .Ball(at, Vec3(radius * .32f, radius * .32f, radius * .2f), 6);
        // Berries sit on tufts 0, 3, 6, 9 and 12, at the depth of the tuft's front so that they
        // stand out of it.
        if (i % 3 == 0) pen.Ink(berry, Surface::Lamp).Ball(at + Vec3(0, 0, radius * .2f), Vec3(radius * .08f), 5);
    }
    pen.Ink(palette::red);
    for (const float side : {-1.f, 1.f})
        pen.Ball({side * radius * .28f, -radius * .9f, radius * .18f}, Vec3(radius * .26f, radius * .15f, radius * .1f),
                 6);
    // The bow's tail hangs to 1.45 times the radius below the centre, so a wreath needs more room
    // below than above.
    pen.Box({-radius * .06f, -radius * 1.45f, radius * .12f}, {radius * .06f, -radius * .9f, radius * .2f});
    return pen.Build();
}

SharedMesh FairyLights(Vec3 from, Vec3 to, float sag) {
    constexpr std::array<Color, 4> bulbs{Rgb(0xffe9b8), Rgb(0xf0735c), Rgb(0x6fd08c), Rgb(0x8fc7ff)};
    MeshBuilder pen;
    // A parabola stands in for the hanging curve. 4 * share * (1 - share) is 0 at both ends and 1
    // in the middle, so the string meets `from` and `to` exactly and hangs `sag` lower halfway.
    const auto at = [&](float share) { return glm::mix(from, to, share) - Vec3(0, sag * 4 * share * (1 - share), 0); };
    // About one bulb for each .6 of straight distance: 7 gives 11. The minimum of 4 keeps a short
    // string curved, and keeps the divisions below from dividing by zero when the ends coincide.
    const int count = std::max(4, static_cast<int>(glm::distance(from, to) / .6f));
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / count, next = static_cast<float>(i + 1) / count;
        pen.Ink(palette::iron).Tube(at(share), at(next), .008f, .008f, 3);
        // The bulb hangs .05 below the curve, midway between two joints of the wire.
        pen.Ink(bulbs[static_cast<std::size_t>(i) % bulbs.size()], Surface::Lamp)
            .Ball(at((share + next) / 2) - Vec3(0, .05f, 0), Vec3(.045f, .06f, .045f), 5);
    }
    return pen.Build();
}

SharedMesh SantaBox() {
    MeshBuilder pen;
    constexpr Vec3 size{1.3f, 1.05f, 1.3f};
    pen.Ink(palette::red).Box({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, .8f);
    pen.Ink(snowWhite).Box({-size.x / 2 - .03f, size.y - .12f, -size.z / 2 - .03f},
                           {size.x / 2 + .03f, size.y + .02f, size.z / 2 + .03f});
    // The lid ends .02 above `size`, so the ribbon is told of a taller box. Otherwise its top band
    // would lie inside the lid.
    Ribbon(pen, size + Vec3(0, .02f, 0), gold, .16f);
    return pen.Build();
}

SharedMesh RabbitHead() {
    MeshBuilder pen;
    constexpr Color fur = snowWhite, pink = Rgb(0xf2a0b4), dark = Rgb(0x23262b), whisker = Rgb(0x4a4f57);
    // The lowest point is .185 - .175 = .01, so the head rests just above its origin at the neck.
    pen.Ink(fur).Ball({0, .185f, .01f}, {.155f, .175f, .152f}, 12);
    // The ears stand up off the crown, splayed a little, each with its pink inside towards the front.
    for (const float side : {-1.f, 1.f})
        pen.At(Compose({side * .06f, .31f, -.02f}, Euler({-6, 0, side * -9})), [&] {
            pen.Ink(fur).Ball({0, .2f, 0}, {.048f, .22f, .03f}, 10);
            // The pink reaches .034 forward, past the fur's .03, but only .006 back, so it shows
            // from the front alone.
            pen.Ink(pink).Ball({0, .2f, .014f}, {.027f, .17f, .02f}, 8);
        });
    for (const float side : {-1.f, 1.f}) {
        pen.Ink(dark).Ball({side * .062f, .235f, .122f}, {.024f, .03f, .016f}, 8);
        // The glint reaches z = .14, just past the eye's .138. It is nearly all sunk in, and
        // moving the eye forward alone would hide it.
        pen.Ink(Rgb(0xffffff)).Ball({side * .058f, .245f, .134f}, Vec3(.006f), 4);
        // The puffed cheeks of the muzzle, and three whiskers fanning out of each.
        pen.Ink(Rgb(0xfffbf4)).Ball({side * .04f, .145f, .128f}, {.05f, .042f, .04f}, 8);
        // The whisker's end takes three times the rise of its root: roots .012 apart end .036
        // apart, which makes the fan.
        for (const float rise : {-.012f, 0.f, .012f})
            pen.Ink(whisker).Tube({side * .06f, .15f + rise, .155f}, {side * .2f, .15f + rise * 3, .13f}, .0018f,
                                  .0012f, 4);
    }
    pen.Ink(pink).Ball({0, .175f, .165f}, {.026f, .019f, .016f}, 8);
    pen.Ink(Rgb(0xffffff))
        .Box({-.017f, .085f, .14f}, {-.001f, .118f, .158f})
        .Box({.001f, .085f, .14f}, {.017f, .118f, .158f});
    return pen.Build();
}

SharedMesh RabbitTail() {
    MeshBuilder pen;
    // Centred on the origin, so half of the tail lies on the suit's side.
    pen.Ink(snowWhite).Lump({0, 0, 0}, Vec3(.075f), 2);
    return pen.Build();
}

}  // namespace forecourt::props
