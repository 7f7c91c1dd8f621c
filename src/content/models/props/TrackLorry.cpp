#include "content/models/props/TrackLorry.h"

#include "content/models/props/Motoring.h"

namespace forecourt::props {
namespace {

using enum Surface;

constexpr float halfWidth = trackLorrySize.x / 2, back = -trackLorrySize.y / 2, front = trackLorrySize.y / 2;
/// The box runs from the back to just behind the cab; the cab sits on the frame ahead of it.
constexpr float boxFront = 2.3f, boxFloor = 1.05f, boxTop = 3.9f;
constexpr float cabBack = 2.55f, cabFloor = .95f, cabTop = 3.15f, cabFront = front - .2f;
constexpr float wheelRadius = .52f, frameTop = .95f;
constexpr float axles[] = {3.55f, -2.45f, -3.75f};
constexpr Color cabPaint = palette::red, boxPaint = palette::navy, stripe = palette::yellow;
constexpr Color tint = Rgb(0x2b3f55);

/// A flank of the lorry, drawn from outside it: its x runs along the lorry, and `Along` turns a z of the lorry into
/// that x.
struct Flank {
    Site site;
    float towardsFront;

    float Along(float z) const { return towardsFront * z; }
    /// An upright patch between two z of the lorry, `out` from the flank.
    void Patch(MeshBuilder& pen, float fromZ, float toZ, float fromY, float toY, float out) const {
        const float a = Along(fromZ), b = Along(toZ);
        pen.Wall({std::min(a, b), fromY}, {std::max(a, b), toY}, out);
    }
};

Flank FlankOf(const Site& site, float side, float inset = 0) {
    // Turned a quarter right, the site faces out of the +x flank, and its +x runs towards the back.
    return {site.At({side * (halfWidth + .005f - inset), 0, 0}, side * 90), -side};
}

void Wheels(const Site& site) {
    for (const float z : axles)
        for (const float side : {-1.f, 1.f}) {
            const float x = side * (halfWidth - .2f);
            site.Detail()
                .Ink(palette::rubber)
                .Cylinder({x - .17f, wheelRadius, z}, {x + .17f, wheelRadius, z}, wheelRadius, 16)
                .Ink(palette::steel, Chrome)
                .Cylinder({x + side * .16f, wheelRadius, z}, {x + side * .18f, wheelRadius, z}, .32f, 12)
                .Ink(palette::iron)
                .Cylinder({x + side * .18f, wheelRadius, z}, {x + side * .2f, wheelRadius, z}, .12f, 8);
        }
}

void Frame(const Site& site) {
    MeshBuilder& pen = site.Detail().Ink(palette::iron);
    for (const float side : {-1.f, 1.f})
        pen.Box({side * .45f - .1f, .6f, back + .3f}, {side * .45f + .1f, frameTop, front - .4f});
    // Side guards between the wheels, with the fuel tank and the battery box under the cab.
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (halfWidth - .08f);
        pen.Ink(palette::steel)
            .Box({x - .04f, .55f, -1.8f}, {x + .04f, .62f, 2.8f})
            .Box({x - .04f, .85f, -1.8f}, {x + .04f, .92f, 2.8f});
        pen.Ink(palette::steel, Chrome).Cylinder({side * .85f, .72f, 1.2f}, {side * .85f, .72f, 2.6f}, .28f, 12);
        // Mud flaps behind the back wheels.
        pen.Ink(palette::rubber).Box({x - .35f, .2f, -4.45f}, {x + .02f, .95f, -4.4f});
    }
    pen.Ink(palette::iron).Box({-halfWidth + .1f, .45f, back - .05f}, {halfWidth - .1f, .6f, back + .25f});
}

void Cab(const Site& site) {
    site.Body().Ink(cabPaint, Paint).Box({-halfWidth, cabFloor, cabBack}, {halfWidth, cabTop, cabFront}, .85f);
    MeshBuilder& pen = site.Detail();
    // Windscreen and side windows, with the pillars standing proud of them.
    pen.Ink(tint, Chrome).Wall({-1.08f, 2.05f}, {1.08f, 2.95f}, cabFront + .01f);
    pen.Ink(Rgb(0x6f9fb0).WithAlpha(.6f), Chrome).Wall({-.95f, 2.75f}, {-.2f, 2.9f}, cabFront + .015f);
    pen.Ink(palette::iron).Box({-.06f, 2.05f, cabFront}, {.06f, 2.95f, cabFront + .03f});
    for (const float side : {-1.f, 1.f}) {
        const Flank flank = FlankOf(site, side);
        MeshBuilder& glass = flank.site.Detail().Ink(tint, Chrome);
        flank.Patch(glass, 3.65f, 4.55f, 2.05f, 2.95f, .005f);
        flank.Patch(glass.Ink(palette::iron), 3.55f, 3.58f, 1.0f, 3.0f, .01f);
        flank.Patch(glass.Ink(palette::trim), 3.7f, 3.9f, 1.85f, 1.92f, .012f);
        flank.site.FlatDetail().Ink(palette::trim).Text("SPEEDWAY", {flank.Along(3.05f), 1.55f, .01f}, .2f);
        // Steps up to the door, and the mirror on its arm.
        pen.Ink(palette::steel).Box({side * (halfWidth - .05f), .45f, 3.7f}, {side * (halfWidth + .05f), .5f, 4.4f});
        pen.Ink(palette::iron)
            .Tube({side * halfWidth, 2.6f, 4.5f}, {side * (halfWidth + .3f), 2.7f, 4.62f}, .025f, .025f, 4)
            .Box({side * (halfWidth + .25f), 2.1f, 4.58f}, {side * (halfWidth + .38f), 2.75f, 4.66f});
    }
    // The face: grille, lamps and bumper.
    pen.Ink(palette::iron).Box({-.85f, 1.0f, cabFront}, {.85f, 1.85f, cabFront + .04f});
    for (float y = 1.1f; y < 1.8f; y += .16f)
        pen.Ink(palette::steel, Chrome).Box({-.8f, y, cabFront + .04f}, {.8f, y + .05f, cabFront + .06f});
    pen.Ink(palette::iron).Box({-halfWidth, .5f, cabFront}, {halfWidth, .95f, front});
    for (const float side : {-1.f, 1.f}) {
        pen.Ink(palette::bulb, Lamp).Box({side * .95f, 1.1f, cabFront}, {side * 1.2f, 1.4f, cabFront + .05f});
        pen.Ink(Rgb(0xf4a23c), Lamp).Box({side * .95f, 1.45f, cabFront}, {side * 1.2f, 1.56f, cabFront + .05f});
    }
    site.FlatDetail().Ink(palette::trim).Text("SPEEDWAY", {0, .72f, front + .005f}, .16f);
    // A fairing over the roof that lifts the air over the box.
    site.At({}, 90)
        .Body()
        .Ink(cabPaint, Paint)
        .Prism({{-cabBack, cabTop},
                {-cabBack, boxTop - .02f},
                {-(cabBack + .5f), boxTop - .02f},
                {-(cabFront - .4f), cabTop}},
               -(halfWidth - .05f), halfWidth - .05f);
    site.Detail()
        .Ink(palette::steel, Chrome)
        .Cylinder({1.0f, 1.0f, cabBack - .12f}, {1.0f, 4.0f, cabBack - .12f}, .08f, 8);
}

/// The track's livery on one flank of the box.
void BoxFlank(const Flank& flank) {
    MeshBuilder& pen = flank.site.FlatDetail();
    flank.Patch(pen.Ink(stripe), back, boxFront, 1.3f, 1.62f, .01f);
    flank.Patch(pen.Ink(palette::red), back, boxFront, 1.68f, 1.76f, .01f);
    // A yellow sweep behind the cab that rises towards the front.
    const auto at = [&](float z, float y) { return Vec3(flank.Along(z), y, .012f); };
    pen.Ink(stripe).Polygon({at(.3f, 1.62f), at(boxFront - .1f, 1.62f), at(boxFront - .1f, 3.75f), at(1.5f, 3.75f)},
                            axis::forward);
    pen.Ink(palette::trim).Text("TOP SPEED", {flank.Along(-1.6f), 2.75f, .015f}, .55f);
    pen.Ink(stripe).Text("TRACK DAYS", {flank.Along(-1.6f), 2.12f, .015f}, .3f);
    Chequers(flank.site.At({flank.Along(-4.3f), 3.45f, .01f}), 1.2f, 3, .2f);
    // The seams between its panels, and the rails at its foot and head.
    for (float z = -3.4f; z < boxFront - .5f; z += 1.7f)
        flank.Patch(pen.Ink(boxPaint.Shaded(.75f)), z - .015f, z + .015f, boxFloor + .1f, 1.28f, .005f);
    MeshBuilder& rails = flank.site.Detail().Ink(palette::steel, Chrome);
    flank.Patch(rails, back, boxFront, boxFloor - .02f, boxFloor + .08f, .03f);
    flank.Patch(rails, back, boxFront, boxTop - .1f, boxTop, .03f);
}

void Box(const Site& site) {
    site.Body().Ink(boxPaint, Paint).Box({-halfWidth, boxFloor, back}, {halfWidth, boxTop, boxFront}, .9f);
    for (const float side : {-1.f, 1.f}) BoxFlank(FlankOf(site, side));
    // The back: two doors with their bars and hinges, the lamps and a number like a racing car's.
    const Site rear = site.At({0, 0, back - .005f}, 180);
    MeshBuilder& pen = rear.FlatDetail();
    pen.Ink(boxPaint.Shaded(.7f)).Wall({-.015f, boxFloor + .1f}, {.015f, boxTop - .1f}, .005f);
    for (const float x : {-.55f, .55f})
        pen.Ink(palette::steel, Chrome).Wall({x - .03f, boxFloor + .15f}, {x + .03f, boxTop - .15f}, .02f);
    for (const float x : {-1.15f, 1.15f})
        for (const float y : {1.5f, 2.45f, 3.4f})
            pen.Ink(palette::steel).Wall({x - .06f, y - .08f}, {x + .06f, y + .08f}, .02f);
    pen.Ink(stripe).Wall({-halfWidth, 1.3f}, {halfWidth, 1.62f}, .01f);
    Chequers(rear.At({0, 3.45f, .01f}), 2.3f, 2, .2f);
    pen.Ink(palette::trim).Text("0-100", {0, 2.5f, .015f}, .42f);
    for (const float side : {-1.f, 1.f}) {
        rear.Detail().Ink(Rgb(0xd0342c), Lamp).Box({side * .9f - .2f, .5f, -.02f}, {side * .9f + .2f, .62f, .06f});
        rear.Detail().Ink(Rgb(0xf4a23c), Lamp).Box({side * .5f - .08f, .5f, -.02f}, {side * .5f + .08f, .62f, .06f});
    }
    rear.FlatFine().Ink(palette::yellow).Wall({-.3f, .66f}, {.3f, .82f}, .065f);
    rear.FlatFine().Ink(palette::rubber).Text("TD 0100", {0, .74f, .07f}, .1f);
}

}  // namespace

void TrackLorry(const Site& site) {
    site.Shade({0, 0, (back + front) / 2}, {halfWidth, front}, 1.2f, .4f);
    Wheels(site);
    Frame(site);
    Cab(site);
    Box(site);
    site.Solid({-halfWidth, 0, back}, {halfWidth, boxTop, boxFront});
    site.Solid({-halfWidth, 0, boxFront}, {halfWidth, cabTop, front});
}

}  // namespace forecourt::props
