#include "content/models/props/HandItems.h"

#include "content/models/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace forecourt::props {
namespace {

constexpr Color skin = Rgb(0xd9a07a), sleeve = Rgb(0x2f4f6f), cuff = Rgb(0x27405f);

/// A work-jacket sleeve that runs back out of sight, and a closed hand round the grip.
void Fist(MeshBuilder& pen, float grip = .018f) {
    pen.Ink(sleeve).Tube({.05f, -.12f, -.34f}, {.012f, -.03f, -.06f}, .062f, .052f, 9);
    pen.Ink(cuff).Tube({.014f, -.034f, -.07f}, {.01f, -.026f, -.045f}, .056f, .056f, 9);
    pen.Ink(skin)
        .Ball({.006f, -.01f, -.02f}, {.044f, .046f, .05f}, 9)
        // The curled fingers in front of the grip, and the thumb over them.
        .Ball({0, 0, grip + .012f}, {.043f, .034f, .018f}, 8)
        .Ball({-.03f, .026f, .008f}, {.014f, .013f, .028f}, 7);
}

}  // namespace

SharedMesh SpongeInHand() {
    MeshBuilder pen;
    // Held flat from below, its scouring side up.
    pen.At(Compose({0, .045f, .03f}, Euler({-8, 0, 6})), [&] {
        pen.Ink(Rgb(0xf2c84b)).Box({-.065f, -.028f, -.042f}, {.065f, .022f, .042f}, .9f);
        pen.Ink(Rgb(0x4f9a57)).Box({-.066f, .022f, -.043f}, {.066f, .034f, .043f});
        pen.Ink(Rgb(0xe4b53c));
        for (const float x : {-.04f, -.012f, .016f, .044f}) pen.Ball({x, -.029f, -.012f + .01f * x}, Vec3(.007f), 5);
    });
    Fist(pen, .02f);
    return pen.Build();
}

SharedMesh WasherInHand() {
    MeshBuilder pen;
    constexpr Color body = Rgb(0xf4bb3c), dark = Rgb(0x30343a);
    pen.At(Compose({0, -.012f, -.02f}, Euler({14, 0, 0})), [&] {
        pen.Ink(dark).Box({-.017f, -.09f, -.022f}, {.017f, .03f, .022f}, .8f);
        for (const float y : {-.07f, -.05f, -.03f})
            pen.Ink(Rgb(0x22252a)).Box({-.018f, y, .018f}, {.018f, y + .008f, .024f});
    });
    pen.Ink(body).Box({-.024f, .022f, -.08f}, {.024f, .075f, .11f}, .85f);
    pen.Ink(dark).Box({-.025f, .07f, -.07f}, {.025f, .08f, .09f});
    pen.Ink(Rgb(0xd24a2f)).Box({-.008f, -.02f, .03f}, {.008f, .024f, .045f});
    pen.Ink(dark).Box({-.01f, -.045f, .02f}, {.01f, -.038f, .09f});
    pen.Ink(palette::steel, Surface::Chrome).Cylinder({0, .048f, .11f}, {0, .048f, .6f}, .0075f, 8);
    pen.Ink(dark)
        .Cylinder({0, .048f, .58f}, {0, .048f, .64f}, .015f, 8)
        .Cylinder({0, .048f, .11f}, {0, .048f, .16f}, .013f, 8);
    pen.Ink(Rgb(0x1c1e22)).Tube({0, -.09f, -.05f}, {.03f, -.3f, -.2f}, .011f, .011f, 7);
    Fist(pen, .022f);
    return pen.Build();
}

SharedMesh BeerInHand() {
    MeshBuilder pen;
    constexpr Color glass = Rgb(0x6b3a16, .86f);
    pen.At(Compose({0, -.07f, .012f}, Euler({-6, 0, 0})), [&] {
        pen.Ink(glass, Surface::Glass)
            .Lathe({{.001f, 0},
                    {.031f, .002f},
                    {.033f, .012f},
                    {.033f, .14f},
                    {.029f, .162f},
                    {.014f, .2f},
                    {.012f, .24f},
                    {.013f, .245f}},
                   12);
        pen.Ink(palette::cream).Tube({0, .055f, 0}, {0, .125f, 0}, .0342f, .0342f, 12);
        pen.Ink(palette::red).Tube({0, .084f, 0}, {0, .1f, 0}, .0346f, .0346f, 12);
        pen.Ink(palette::cream).Tube({0, .205f, 0}, {0, .222f, 0}, .0135f, .0128f, 10);
        pen.Ink(Rgb(0xd7b04a), Surface::Chrome).Cylinder({0, .243f, 0}, {0, .252f, 0}, .0145f, 10);
    });
    Fist(pen, .034f);
    return pen.Build();
}

SharedMesh HammerInHand() {
    MeshBuilder pen;
    pen.Ink(palette::wood.Shaded(1.15f)).Tube({0, -.07f, 0}, {0, .27f, 0}, .017f, .014f, 8);
    pen.Ink(Rgb(0x1f2226)).Tube({0, -.075f, 0}, {0, .04f, 0}, .02f, .019f, 8).Disc({0, -.075f, 0}, .02f, 8);
    pen.At(Compose({0, .29f, 0}), [&] {
        pen.Ink(palette::iron.Shaded(1.3f), Surface::Chrome)
            .Box({-.017f, -.022f, -.035f}, {.017f, .022f, .035f})
            .Cylinder({0, 0, .03f}, {0, 0, .085f}, .02f, 10);
        pen.Ink(palette::steel, Surface::Chrome).Cylinder({0, 0, .082f}, {0, 0, .088f}, .0205f, 10);
        // The claw curls back and down, split in two.
        for (const float x : {-.0125f, .0125f})
            pen.At(Compose({x, 0, 0}, Yaw(90)), [&] {
                pen.Ink(palette::iron.Shaded(1.2f), Surface::Chrome)
                    .Prism({{.03f, .02f}, {.03f, -.015f}, {.085f, -.03f}, {.11f, -.055f}, {.085f, -.01f}}, -.006f,
                           .006f);
            });
    });
    Fist(pen);
    return pen.Build();
}

SharedMesh LockPickInHand() {
    MeshBuilder pen;
    pen.Ink(Rgb(0x222428)).Box({-.008f, -.01f, -.02f}, {.008f, .01f, .05f});
    pen.Ink(palette::steel, Surface::Chrome)
        .Box({-.0016f, -.002f, .05f}, {.0016f, .002f, .15f})
        .Box({-.0016f, .002f, .144f}, {.0016f, .011f, .15f});
    pen.At(Compose({.03f, -.02f, .04f}, Euler({0, 0, -20})), [&] {
        pen.Ink(palette::steel.Shaded(.85f), Surface::Chrome)
            .Box({-.002f, -.0015f, 0}, {.002f, .0015f, .08f})
            .Box({-.002f, -.03f, .077f}, {.002f, .0015f, .08f});
    });
    Fist(pen, .012f);
    return pen.Build();
}

SharedMesh NewspaperInHands() {
    MeshBuilder pen;
    constexpr Color paper = Rgb(0xf1ebdc), ink = Rgb(0x3a3f47);
    pen.Ink(paper).Box({-.17f, -.12f, 0}, {.17f, .12f, .004f});
    pen.At(Compose({0, 0, -.001f}, Yaw(180)), [&] {
        pen.Ink(ink).Text("THE TOWN GAZETTE", {0, .094f, 0}, .016f);
        pen.Ink(ink.Shaded(1.4f)).Wall({-.155f, .075f}, {.155f, .078f});
        // The story is set above these columns.
        for (float y = -.045f; y > -.11f; y -= .012f)
            for (const float x : {-.155f, -.05f, .055f}) pen.Ink(Rgb(0xb9b3a6)).Wall({x, y}, {x + .095f, y + .004f});
    });
    for (const float side : {-1.f, 1.f})
        pen.At(Compose({side * .16f, -.06f, .02f}, Euler({0, 0, side * -20})),
               [&] { pen.Ink(skin).Ball({}, {.02f, .045f, .018f}, 7); });
    return pen.Build();
}

}  // namespace forecourt::props

namespace forecourt::props {
namespace {

constexpr Color brass = Rgb(0xc9a24a), pickSteel = Rgb(0xb8c0c6), grip = Rgb(0x27405f);

/// The pick's path out of the keyhole: in the lock, a bend out of it, and the grip.
constexpr Vec3 pickTip{0, 0, .012f}, pickMouth{0, 0, -.008f}, pickBend{.018f, .002f, -.03f},
    pickEnd{.085f, .01f, -.07f};

void PickShaft(MeshBuilder& pen, Vec3 from, Vec3 to) {
    pen.Ink(pickSteel, Surface::Chrome).Tube(from, to, .0014f, .0014f, 5);
}

void PickGrip(MeshBuilder& pen) {
    pen.Ink(grip).Tube(Lerp(pickBend, pickEnd, .3f), pickEnd, .0042f, .0048f, 7);
    pen.Ink(grip.Shaded(.8f)).Ball(pickEnd, Vec3(.0048f), 6);
}

}  // namespace

SharedMesh LockSurround() {
    MeshBuilder pen;
    // The door's skin runs out of sight to the left and below; its rear edge, the shut line and a strip of the
    // quarter panel close it on the right, and the window sits on its belt line above.
    constexpr float rear = .2f, belt = .115f, far = .5f, foot = -.3f, skin = .004f;
    constexpr Color shut = Rgb(0x16181b), rubber = Rgb(0x1d2024);
    pen.Slot(lockDoorPaintSlot);
    // Paint of full white draws dark on this skin; a hair under it takes the tint.
    constexpr Color white = Color{}.Shaded(.99f);
    pen.Ink(white, Surface::Paint).Box({-far, foot, skin}, {rear - .01f, belt, .03f}, .8f);
    // The skin rolls over at the rear edge, a little darker, and again under the belt line.
    pen.Ink(Color{}.Shaded(.82f), Surface::Paint).Box({rear - .01f, foot, skin + .001f}, {rear, belt, .03f});
    pen.Ink(Color{}.Shaded(.88f), Surface::Paint).Box({-far, belt - .008f, skin - .001f}, {rear, belt, .03f});
    pen.Ink(Color{}.Shaded(.9f), Surface::Paint).Box({rear + .009f, foot, skin + .003f}, {far, belt, .03f}, .8f);
    // The crease along the flank: a lit upper lip and a shaded fold below it.
    constexpr float crease = .062f;
    pen.Ink(Color{}.Shaded(1.12f), Surface::Paint).Box({-far, crease, skin - .0015f}, {far, crease + .007f, skin});
    pen.Ink(Color{}.Shaded(.72f), Surface::Paint).Box({-far, crease - .008f, skin - .001f}, {far, crease, skin});
    pen.Slot(0);
    pen.Ink(shut).Box({rear, foot, skin + .002f}, {rear + .009f, belt, .03f});

    // The window's rubber, its chrome trim, and tinted glass in a black frame.
    pen.Ink(rubber).Box({-far, belt, skin - .004f}, {rear, belt + .012f, .02f});
    pen.Ink(palette::steel, Surface::Chrome).Box({-far, belt + .012f, skin - .005f}, {rear, belt + .018f, .02f});
    pen.Ink(rubber).Box({rear - .018f, belt + .018f, skin - .002f}, {rear, far, .02f});
    pen.Ink(Rgb(0x7f98ac, .55f), Surface::Glass).Box({-far, belt + .018f, .012f}, {rear - .018f, far, .014f});
    for (const float x : {-.2f, .02f})
        pen.Ink(Rgb(0xffffff, .22f), Surface::Glass)
            .Polygon({{x, belt + .02f, .0115f},
                      {x + .07f, belt + .02f, .0115f},
                      {x + .17f, far, .0115f},
                      {x + .1f, far, .0115f}},
                     {0, 0, -1});

    // The handle's dish under the lock: its upper rim in shade, its lower one catching the light, the pull across.
    pen.Slot(lockDoorPaintSlot);
    pen.Ink(Color{}.Shaded(.45f), Surface::Paint).Box({-.08f, -.088f, skin - .0006f}, {.08f, -.042f, skin});
    pen.Ink(Color{}.Shaded(.3f), Surface::Paint).Box({-.08f, -.05f, skin - .0012f}, {.08f, -.042f, skin});
    pen.Ink(Color{}.Shaded(1.15f), Surface::Paint).Box({-.08f, -.092f, skin - .0012f}, {.08f, -.086f, skin});
    pen.Slot(0);
    pen.Ink(palette::steel, Surface::Chrome).Box({-.07f, -.078f, -.012f}, {.07f, -.062f, -.004f});
    for (const float side : {-1.f, 1.f})
        pen.Ink(palette::steel.Shaded(.8f), Surface::Chrome)
            .Box({side * .066f - .004f, -.078f, -.008f}, {side * .066f + .004f, -.062f, skin});
    // The chrome bezel the cylinder turns in.
    pen.Ink(palette::steel, Surface::Chrome).Cylinder({0, 0, -.007f}, {0, 0, skin}, .028f, 20);
    pen.Ink(Rgb(0x15171a)).Cylinder({0, 0, -.0075f}, {0, 0, -.007f}, .0235f, 20);
    return pen.Build();
}

SharedMesh LockCylinder() {
    MeshBuilder pen;
    pen.Ink(brass, Surface::Chrome).Cylinder({0, 0, -.0085f}, {0, 0, -.006f}, .021f, 20);
    // The keyway, with the pins' notch at its top.
    pen.Ink(Rgb(0x0c0d0f)).Box({-.0022f, -.013f, -.0089f}, {.0022f, .011f, -.0084f});
    pen.Ink(Rgb(0x0c0d0f)).Box({-.0045f, .006f, -.0089f}, {.0045f, .011f, -.0084f});
    pen.Ink(brass.Shaded(.8f), Surface::Chrome).Text("TRV", {0, -.0165f, -.0087f}, .004f);
    return pen.Build();
}

SharedMesh TensionWrench() {
    MeshBuilder pen;
    // Down the keyway, out of it, and off to the left hand.
    pen.Ink(palette::steel.Shaded(.85f), Surface::Chrome)
        .Box({-.0012f, -.012f, -.02f}, {.0012f, -.009f, .004f})
        .Box({-.0012f, -.05f, -.022f}, {.0012f, -.009f, -.018f})
        .Box({-.07f, -.052f, -.022f}, {.0012f, -.048f, -.018f});
    pen.At(Compose({-.095f, -.06f, -.03f}, Euler({0, 0, 0}), {-1, 1, 1}), [&] { Fist(pen, .012f); });
    return pen.Build();
}

SharedMesh PickWhole() {
    MeshBuilder pen;
    PickShaft(pen, pickTip, pickMouth);
    PickShaft(pen, pickMouth, pickBend);
    PickShaft(pen, pickBend, pickEnd);
    pen.Ink(pickSteel, Surface::Chrome).Box({-.0012f, .0005f, pickTip.z - .004f}, {.0012f, .004f, pickTip.z});
    PickGrip(pen);
    // Finger and thumb pinch the grip.
    pen.Ink(Rgb(0xd9a07a))
        .Ball(Lerp(pickBend, pickEnd, .62f) + Vec3(0, .009f, 0), {.011f, .008f, .016f}, 7)
        .Ball(Lerp(pickBend, pickEnd, .58f) + Vec3(.002f, -.008f, -.002f), {.01f, .008f, .015f}, 7);
    return pen.Build();
}

SharedMesh PickTipPiece() {
    MeshBuilder pen;
    PickShaft(pen, pickMouth + Vec3(0, 0, -.004f), pickBend * .5f);
    return pen.Build();
}

SharedMesh PickGripPiece() {
    MeshBuilder pen;
    PickShaft(pen, pickBend * .5f, pickBend);
    PickShaft(pen, pickBend, pickEnd);
    PickGrip(pen);
    return pen.Build();
}

}  // namespace forecourt::props

namespace forecourt::props {
namespace {

constexpr float slabWidth = .25f, slabHeight = .168f, slabDepth = .009f, slabCorner = .014f;

}  // namespace

SharedMesh TabletInHand() {
    std::vector<Vec2> outline;
    const Vec2 half(slabWidth / 2 - slabCorner, slabHeight / 2 - slabCorner);
    constexpr int steps = 5;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 centre(quarter == 0 || quarter == 3 ? half.x : -half.x, quarter < 2 ? half.y : -half.y);
        for (int step = 0; step <= steps; ++step) {
            const float angle = glm::radians(90.f * (static_cast<float>(quarter) + static_cast<float>(step) / steps));
            outline.push_back(centre + slabCorner * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    MeshBuilder pen;
    pen.Ink(0x1b1f26, Surface::Indoor).Prism(outline, 0, slabDepth);
    // The dark glass round the lit screen, and the lens on the back.
    pen.Ink(0x0c0e12, Surface::Indoor)
        .Wall({-tabletScreen.x / 2 - .003f, -tabletScreen.y / 2 - .003f},
              {tabletScreen.x / 2 + .003f, tabletScreen.y / 2 + .003f}, -.0005f);
    pen.Ink(0x30343c, Surface::Indoor).Disc({slabWidth / 2 - .02f, slabHeight / 2 - .02f, slabDepth + .0005f}, .006f);
    return pen.Build();
}

SharedMesh PointingHand() {
    MeshBuilder pen;
    pen.Ink(0xe0a882, Surface::Indoor);
    // The finger's tip rests just off the glass at the node: the hand reaches from below and behind.
    constexpr Vec3 tip{0, 0, -.006f};
    pen.Ball(tip, Vec3(.0055f), 8).Tube(tip, {.004f, -.05f, -.028f}, .0055f, .0068f, 8);
    pen.Lump({.012f, -.08f, -.048f}, {.026f, .034f, .013f}, 2);
    pen.Tube({-.01f, -.07f, -.043f}, {-.026f, -.056f, -.038f}, .0062f, .007f, 6);
    pen.Ink(0x2a64b0, Surface::Indoor).Tube({.014f, -.112f, -.058f}, {.02f, -.2f, -.09f}, .024f, .03f, 8);
    return pen.Build();
}

}  // namespace forecourt::props
