/*
 * Builds the larger pieces that stand on a floor: a flight of stairs, a lift for two cars and a
 * round display stage. `SupportKinds` pairs each builder with the room its kind fills, and a
 * builder later receives the part's node to fill in. Each one draws into a mesh pen, shows the
 * mesh and then adds simpler colliders as child nodes. Meshes and colliders are worked out
 * separately from the same sizes, so a change to one usually needs the same change in the other.
 */
#include <numbers>

#include <fmt/core.h>

#include "content/models/office/PartKinds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/player/FootstepsObj.h"

namespace forecourt::office {
namespace {

using sounds::Ground;

constexpr float half = cellSize / 2;

// The child has no offset, so the points are given in the space of the node passed in. Footsteps
// go on the same node as the collider, which ties the sound to that one surface.
Node& Hull(Node& part, std::vector<Vec3> points, Ground ground) {
    Node& solid = part.AddChild("solid");
    solid.Add<Collider>(HullShape{std::move(points)});
    solid.Add<FootstepsObj>(sounds::Footsteps(ground));
    return solid;
}

/// A sloping slab between two heights, `width` across in x, along z from `back` to `front`.
std::vector<Vec3> Slope(float fromX, float toX, float back, float front, float low, float high, float depth) {
    // Both ends drop by the same depth, so the slab has one vertical thickness all along. A depth
    // equal to `low` brings its lower end down to 0, as the barriers beside the stairs need.
    return {
        {fromX, low - depth, back}, {toX, low - depth, back}, {fromX, low, back},           {toX, low, back},
        {fromX, high, front},       {toX, high, front},       {fromX, high - depth, front}, {toX, high - depth, front}};
}

// The stairs: one cell wide and two long, rising a storey from +z to -z, steep enough for a walker and no more.

constexpr int steps = 20;
// Rise and run both divide by `steps`, so changing the number of steps leaves the steepness alone,
// and with it the slope one walks on.
constexpr float stairLength = 2 * cellSize, rise = storeyPitch / steps, run = stairLength / steps;
// This leaves a strip of .16 on either side of the treads for the strings and the rail; the
// barriers in `Stairs` fill exactly that strip.
constexpr float treadHalf = half - .16f, handrail = .95f;

void StairModel(MeshBuilder& pen) {
    const float back = -stairLength / 2;
    for (int step = 0; step < steps; ++step) {
        // The first tread lies one rise above the floor, and the last, step 19, at `storeyPitch +
        // floorTop`, level with the floor above.
        const float z = back + static_cast<float>(step) * run, y = static_cast<float>(step + 1) * rise + floorTop;
        const Color tread = step % 2 ? palette::plank : palette::plank.Shaded(.94f);
        pen.Ink(tread, Surface::Floor).Flat({-treadHalf, z}, {treadHalf, z + run}, y);
        // A wall faces +z, so the riser is turned half round to face down the flight, towards
        // whoever climbs it.
        pen.Ink(palette::trim, Surface::Indoor).At(Place({0, 0, z}, 180), [&] {
            pen.Wall({-treadHalf, y - rise}, {treadHalf, y}, 0);
        });
    }
    // The strings either side, and the rail along each.
    pen.Mirrored([&] {
        const auto string = [&](float x, Vec3 outwards) {
            pen.Ink(palette::teal, Surface::Indoor)
                .Polygon({{x, 0, back}, {x, .35f, back}, {x, storeyPitch + .35f, -back}, {x, storeyPitch - .2f, -back}},
                         outwards);
        };
        // Each string is two single faces, one looking out of the stairs and one in over the
        // treads; mirroring supplies the other side.
        string(half - .02f, axis::right);
        string(treadHalf, -axis::right);
        pen.Ink(palette::steel);
        // The posts grow in step with the climb, so each top ends on the centre line of the rail:
        // 1.15 above the slope's start at the foot, and half a storey more at z = 0.
        for (float z = back + 1; z < -back; z += 2)
            pen.Box({half - .1f, 0, z - .025f},
                    {half - .05f, handrail + storeyPitch * (z - back) / stairLength + .2f, z + .025f});
        pen.Ink(palette::iron)
            .Tube({half - .075f, handrail + .2f, back}, {half - .075f, handrail + storeyPitch + .2f, -back}, .035f,
                  .035f, 4);
    });
    pen.Ink(palette::teal.Shaded(.8f), Surface::Indoor)
        .Polygon(
            {{-half, 0, back}, {half, 0, back}, {half, storeyPitch - .2f, -back}, {-half, storeyPitch - .2f, -back}},
            Vec3(0, -1, 1));
}

void Stairs(Node& part) {
    // Built rising towards +z, and turned so that from the front one looks up the flight.
    Node& flight = part.AddChild("flight", {}, 180);
    MeshBuilder pen;
    StairModel(pen);
    Show(flight, pen);
    const float back = -stairLength / 2;
    // One walks up a smooth slope over the nosings of the steps.
    Hull(flight, Slope(-treadHalf, treadHalf, back, -back, floorTop, storeyPitch + floorTop, .2f), Ground::Wood);
    // The barriers reach from the flight's base line up to the rail's height, 1.15, so nobody
    // walks off the side between the posts.
    for (const float x : {-half, half - .16f})
        Hull(flight, Slope(x, x + .16f, back, -back, handrail + .2f, storeyPitch + handrail + .2f, handrail + .2f),
             Ground::Metal);
}

// The car lift: two platforms side by side, each taking one car, in a frame of two by three cells.

constexpr Vec2 liftHalf{cellSize, 1.5f * cellSize};
constexpr Vec2 deckHalf{1.3f, 4.05f};
// With centres 1.45 from the middle and decks 1.3 to each side, the decks run from .15 to 2.75.
// Their kerbs add .08, which leaves .14 clear between the two platforms.
constexpr float deckTop = .25f, deckDepth = .12f, rampLength = .9f, platformApart = 1.45f;

void Platform(Node& part, int number, float x) {
    Node& platform = part.AddChild(fmt::format("elevator platform {}", number), {x, 0, 0});
    MeshBuilder pen;
    pen.Ink(palette::steel)
        .Box({-deckHalf.x, deckTop - deckDepth, -deckHalf.y}, {deckHalf.x, deckTop, deckHalf.y}, .8f);
    pen.Ink(palette::steel.Shaded(.85f));
    for (float z = -deckHalf.y + .3f; z < deckHalf.y; z += .6f)
        pen.Flat({-deckHalf.x + .2f, z}, {deckHalf.x - .2f, z + .08f}, deckTop + .003f);
    for (const float side : {-1.f, 1.f}) {
        pen.Ink(palette::yellow)
            .Box({side * deckHalf.x - .08f, deckTop, -deckHalf.y},
                 {side * deckHalf.x + .08f, deckTop + .08f, deckHalf.y});
        pen.Ink(palette::steel.Shaded(.9f))
            .Polygon({{-deckHalf.x, deckTop, side * deckHalf.y},
                      {deckHalf.x, deckTop, side * deckHalf.y},
                      {deckHalf.x, floorTop, side * (deckHalf.y + rampLength)},
                      {-deckHalf.x, floorTop, side * (deckHalf.y + rampLength)}},
                     Vec3(0, 1, side * .3f));
    }
    Show(platform, pen);

    // A kinematic body is moved by code and not by forces. The deck, kerbs and ramps are children
    // of this node, so they travel with it as one body.
    platform.Add<RigidBody>().SetKinematic(true);
    Solid(platform, {-deckHalf.x, deckTop - deckDepth, -deckHalf.y}, {deckHalf.x, deckTop, deckHalf.y})
        .Add<FootstepsObj>(sounds::Footsteps(Ground::Metal));
    for (const float side : {-1.f, 1.f}) {
        const float end = side * deckHalf.y, toe = side * (deckHalf.y + rampLength);
        // Six corners make a wedge, from the deck's full height at its end to the floor at the
        // toe, .9 further out. It matches the drawn ramp, so wheels and feet meet no step.
        Hull(platform,
             {{-deckHalf.x, deckTop, end},
              {deckHalf.x, deckTop, end},
              {-deckHalf.x, floorTop, toe},
              {deckHalf.x, floorTop, toe},
              {-deckHalf.x, floorTop, end},
              {deckHalf.x, floorTop, end}},
             Ground::Metal);
        Solid(platform, {side * deckHalf.x - .08f, deckTop, -deckHalf.y},
              {side * deckHalf.x + .08f, deckTop + .08f, deckHalf.y});
    }
    // The rays that look for room above start at the deck's outer corners, clear of the car on it.
    const float outer = x < 0 ? -deckHalf.x + .1f : deckHalf.x - .1f;
    for (const float z : {-deckHalf.y + .1f, deckHalf.y - .1f}) {
        // The numbers run on across the platforms: 0 and 1 on the first, 2 and 3 on the second,
        // with the odd one at the +z end.
        platform.AddChild(fmt::format("elevator ray {}", number * 2 + (z > 0)), {outer, deckTop + .02f, z});
    }
}

Node& Button(Node& part, const char* name, float y, Color color, bool isUp) {
    Node& button = part.AddChild(name, {0, y, 0}).SetLayer(layer::interaction);
    MeshBuilder pen;
    pen.Ink(palette::iron).Box({-.09f, -.09f, 0}, {.09f, .09f, .04f});
    pen.Ink(color, Surface::Lamp).Cylinder({0, 0, .04f}, {0, 0, .07f}, .06f, 10);
    // The sign of `tip` flips the triangle: for up the base lies at -.035 and the point at .035,
    // for down the other way round. The facing is passed explicitly, since the flip also reverses
    // the order of the corners.
    const float tip = isUp ? .035f : -.035f;
    pen.Ink(palette::neon, Surface::Lamp)
        .Polygon({{-.03f, -tip, .072f}, {.03f, -tip, .072f}, {0, tip, .072f}}, axis::forward);
    Show(button, pen);
    // The collider is a little larger than the drawn plate and stands out past the cap, which
    // makes the button easier to hit.
    button.Add<Collider>(BoxShape{{.2f, .2f, .14f}}, Vec3(0, 0, .05f));
    return button;
}

void LiftFrame(MeshBuilder& pen) {
    constexpr float post = .11f, top = storeyHeight - .06f;
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 0.f, 1.f}) {
            // `CarLift` repeats these insets, the .11 half-width and the height for its colliders,
            // and sets the button post by the same corner. Change them together.
            const Vec2 at(x * (liftHalf.x - .12f), z * (liftHalf.y - .2f));
            pen.Ink(palette::yellow).Box({at.x - post, 0, at.y - post}, {at.x + post, top, at.y + post}, .8f);
            pen.Ink(palette::iron)
                .Box({at.x - post - .04f, 0, at.y - post - .04f}, {at.x + post + .04f, .08f, at.y + post + .04f});
        }
    // The pit under the platforms, striped round its edge.
    pen.Ink(palette::asphalt, Surface::Floor).Flat(-liftHalf + .05f, liftHalf - .05f, floorTop + .004f);
    // Each pass lays .3 of yellow and .3 of iron. The stripes lie .002 above the pit's surface,
    // which itself lies .004 above the floor, so the layers don't flicker.
    for (float z = -liftHalf.y + .05f; z < liftHalf.y - .3f; z += .6f)
        for (const float x : {-liftHalf.x + .05f, liftHalf.x - .25f}) {
            pen.Ink(palette::yellow, Surface::Floor).Flat({x, z}, {x + .2f, z + .3f}, floorTop + .006f);
            pen.Ink(palette::iron, Surface::Floor).Flat({x, z + .3f}, {x + .2f, z + .6f}, floorTop + .006f);
        }
}

void CarLift(Node& part) {
    MeshBuilder pen;
    LiftFrame(pen);
    // The post with the buttons, at the front corner where the driver gets out.
    const Vec3 postAt(liftHalf.x - .12f, 0, liftHalf.y - .2f);
    // The box starts at the corner post's front face, .11 out, and ends at .2, where the buttons'
    // node is set, so their plates sit flush on it.
    pen.Ink(palette::iron).Box(postAt + Vec3(-.06f, 0, .11f), postAt + Vec3(.06f, 1.45f, .2f));
    Show(part, pen);
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 0.f, 1.f})
            Solid(part, {x * (liftHalf.x - .12f) - .11f, 0, z * (liftHalf.y - .2f) - .11f},
                  {x * (liftHalf.x - .12f) + .11f, storeyHeight - .06f, z * (liftHalf.y - .2f) + .11f});

    Platform(part, 0, -platformApart);
    Platform(part, 1, platformApart);

    Node& buttons = part.AddChild("elevator buttons", postAt + Vec3(0, 0, .2f));
    Button(buttons, "elevator up", 1.3f, palette::green, true);
    Button(buttons, "elevator down", 1.05f, palette::red, false);

    // Whatever comes under the platforms while they go down; they pass through it themselves.
    Node& trigger = part.AddChild("elevator trigger", {0, (deckTop + storeyHeight) / 2, 0}).SetLayer(layer::ignoreRays);
    // The box is 5.5 wide, spanning both decks from -2.75 to 2.75, and stops .15 short of the
    // resting deck and of the storey's height. It hangs on the part and not on a platform, so it
    // stays in place while they move.
    trigger.Add<Collider>(BoxShape{{2 * (platformApart + deckHalf.x), storeyHeight - deckTop - .3f, 2 * deckHalf.y}})
        .SetTrigger(true);
}

// The showroom's podium: a low round stage under four spotlights, for the car the player is proudest of.

constexpr float podiumRadius = 2.5f, podiumHeight = .16f;

void Showroom(Node& part) {
    constexpr float standHeight = 2.2f, corner = cellSize - .35f;
    MeshBuilder pen;
    pen.Ink(Rgb(0xe8e4dc), Surface::Floor)
        .Lathe({{podiumRadius + .1f, 0},
                {podiumRadius, podiumHeight - .04f},
                {podiumRadius - .06f, podiumHeight},
                {0, podiumHeight}},
               24);
    pen.Ink(palette::iron, Surface::Floor).Disc({0, podiumHeight + .002f, 0}, podiumRadius - .35f, 24);
    pen.Ink(palette::bulb, Surface::Glow).Lathe({{podiumRadius + .105f, .02f}, {podiumRadius + .105f, .06f}}, 24);
    // A point `corner * sqrt2` out at 45 degrees lands on (corner, corner), where the colliders at
    // the end stand too. The added half turn makes each lamp face the middle.
    for (const float yaw : {45.f, 135.f, 225.f, 315.f})
        pen.At(Place(Yaw(yaw) * Vec3(0, 0, corner * std::numbers::sqrt2_v<float>), yaw + 180), [&] {
            pen.Ink(palette::iron).Lathe({{.18f, 0}, {.03f, .06f}, {.03f, standHeight}}, 6);
            // The lamp leans towards the middle of the stage.
            pen.At(Compose({0, standHeight, 0}, Euler({25, 0, 0})), [&] {
                pen.Ink(palette::iron).Box({-.14f, -.12f, -.2f}, {.14f, .12f, .1f}, .8f);
                // The lit pane stands .001 in front of the housing's face at .1, so that the
                // housing doesn't cover it.
                pen.Ink(palette::bulb, Surface::Lamp).Wall({-.11f, -.09f}, {.11f, .09f}, .101f);
                pen.Ink(palette::bulb.WithAlpha(.5f)).Halo({0, 0, .2f}, .35f);
            });
        });
    Show(part, pen);
    // Raised by half its height, .08, the cylinder spans the stage from 0 to .16. One plain radius
    // of 2.55 stands in for the drawn edge, which narrows from 2.6 at the foot.
    Node& stage = part.AddChild("solid", {0, podiumHeight / 2, 0});
    stage.Add<Collider>(CylinderShape{podiumRadius + .05f, podiumHeight});
    stage.Add<FootstepsObj>(sounds::Footsteps(Ground::Tile));
    for (const float x : {-corner, corner})
        for (const float z : {-corner, corner}) Solid(part, {x - .05f, 0, z - .05f}, {x + .05f, standHeight, z + .05f});
}

}  // namespace

std::vector<PartKind> SupportKinds() {
    // Each room stops .05 short of its cells, so that parts in neighbouring cells don't count as
    // overlapping. The stairs take two cells in z and reach up by `storeyPitch`, since they lead
    // to the next floor, while the lift keeps within `storeyHeight`.
    PartKind stairs =
        CellKind("Stairs", "Stairs",
                 {{-half + .05f, .05f, -cellSize + .05f}, {half - .05f, storeyPitch - .05f, cellSize - .05f}}, Stairs);
    PartKind lift = CellKind(
        "Elevator 2x3", "Elevator",
        {{-liftHalf.x + .05f, .05f, -liftHalf.y + .05f}, {liftHalf.x - .05f, storeyHeight - .05f, liftHalf.y - .05f}},
        CarLift);
    PartKind showroom =
        CellKind("Showroom", "Showroom",
                 {{-cellSize + .05f, .05f, -cellSize + .05f}, {cellSize - .05f, 1, cellSize - .05f}}, Showroom);
    return {std::move(stairs), std::move(lift), std::move(showroom)};
}

}  // namespace forecourt::office
