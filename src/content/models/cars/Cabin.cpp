/*
 * Builds a car's interior and the points through which a driver uses it. AddCabin works out a Plan
 * from the car's shape, has a Drawer turn it into meshes, and hangs those meshes and the hand,
 * seat and camera points on nodes under the car. Meshes are kept in a store for the run, so cars
 * with the same shape and accent share them, while nodes belong to each car. The returned Cabin
 * refers to those nodes, and its Steer and its dials' Show then turn the wheel and needles.
 * Instruments, mirrors and the lamp start switched off.
 */
#include "content/models/cars/Cabin.h"

#include <map>

#include "content/models/cars/CarSkin.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

constexpr Color carpet = Rgb(0x45403b), cloth = Rgb(0x8c8279), bolster = Rgb(0x6e655c), dashTop = Rgb(0x3b3733),
                dashFace = Rgb(0x5a534c), lining = Rgb(0xd9cdb8), doorCard = Rgb(0x9a8f83), black = Rgb(0x1c1d21),
                dialInk = Rgb(0xf2e4c6), needleInk = Rgb(0xf0702a), chrome = Rgb(0xd9dde1), mirrorGlass = Rgb(0x5d7a90);

/// The cabin is drawn in full only from nearer than this, coarsely out to the next, and not at all beyond.
constexpr float coarseFrom = 4, seenWithin = 14, leverSeenWithin = 4, wheelSeenWithin = 8;
/// Degrees down from level that the hood camera looks.
constexpr float hoodCameraPitch = 9;
// The rim sizes serve both the wheel's mesh and the grips on it, and dialRadius both the needle
// and the dials, so drawing and placement change together.
constexpr float gripDegrees = 14, rimRadius = .19f, rimThickness = .017f, columnDegrees = 24, dialRadius = .052f;

/// Where the drive pose puts the parts of a figure 1.78 m tall, from its feet.
namespace seated {
constexpr Vec3 hips{0, .3f, 0}, crown{0, 1.2f, -.156f}, eyes{0, 1.05f, -.07f}, shoulders{0, .763f, -.12f},
    knees{0, .4f, .41f};
/// The lowest the hips may come to the floor, and how far below them the heels are, as the figure leans back.
constexpr float leastSeat = .13f, heelDrop = .28f, heelReach = .69f;
}  // namespace seated

/// Where everything in a cabin goes, worked out from the shape alone.
struct Plan {
    // The order matters. The wheel's z comes first, the roof above the driver then settles recline
    // and scale, these give the hips, the shoulders set the wheel's height, and the eyes and wheel
    // together place the dials.
    explicit Plan(const CarShape& shape) : shape(shape) {
        driverX = -shape.width * .2f;
        // The floor lies .72 below the belt line, but never less than 5 cm above the underside.
        // With a clearance of .15 and a belt at .9 it is at .2, not .18.
        floorY = std::max(shape.clearance + .05f, shape.belt - .72f);
        hub = {driverX, 0, front.foot - .5f};
        // Measured .55 behind the wheel, about where the head comes, with 2.5 cm left between
        // crown and lining.
        const float headroom = RoofInner(driverX, hub.z - .55f) - .025f;
        constexpr float easiest = 8, steepest = 16;
        // Tries 8, 10, 12, 14 and 16 degrees and stops at the first that fits a full-size figure.
        // With 1 m from floor to headroom, 8 degrees needs about 1.05 and 10 degrees 1.02, but 12
        // needs only .98, so the driver leans back 12.
        for (recline = easiest; recline <= steepest; recline += 2) {
            Lean();
            // Below 1 when the figure is too tall for this lean. If even the steepest lean fails,
            // this smaller scale stays and shrinks the figure and the seat with it.
            scale = std::min(1.f, (headroom - floorY) / (HipsAboveFloor() + (lean * (seated::crown - seated::hips)).y));
            if (scale >= 1) break;
        }
        // When no lean fits, the loop ends with recline at 18, although the scale was worked out
        // for 16. This puts it back, and the next call brings `lean` into line.
        recline = std::min(recline, steepest);
        Lean();
        const Vec3 shoulders = lean * (seated::shoulders - seated::hips) * scale;
        // Puts the shoulders .4, scaled, behind the wheel's hub, so the arms' reach stays in
        // proportion to the figure. The hub then takes the height of the shoulders.
        hips = {driverX, floorY + HipsAboveFloor() * scale, hub.z - shoulders.z - .4f * scale};
        hub.y = hips.y + shoulders.y;
        eyes = Seated(seated::eyes);
        column = Euler({columnDegrees, 0, 0});

        // The dials are seen through the top of the wheel.
        dashZ = hub.z + .15f;
        const Vec3 through = hub + column * Vec3(0, .1f, 0);
        // Extends the line from the eyes through a point .1 up the wheel until it meets the
        // dashboard. If the eyes are at 1.1, that point is .15 lower and .4 ahead, and the
        // dashboard is .6 ahead, the dials go to 1.1 - .15 * 1.5 = .875.
        dialY = eyes.y + (through.y - eyes.y) * (dashZ - eyes.z) / (through.z - eyes.z);
        // Height of the windscreen above the dashboard's face, taken as a straight line from the
        // glass's foot to the roof at its head.
        const float screenAtDash =
            glm::mix(screenFoot, RoofInner(0, front.head), (front.foot - dashZ) / (front.foot - front.head));
        // The lowest of three limits wins: room above the dials, a clear view below the eyes, and
        // a gap of 3 cm under the sloping glass.
        dashTopY = std::min({dialY + dialRadius + .06f, eyes.y - .09f, screenAtDash - .03f});
        knees = Seated(seated::knees);
        // The lower dashboard stands clear of the knees.
        kneeZ = std::max(knees.z + .1f, dashZ + .05f);
    }

    // Must follow every change of `recline`: Seated reads the rotation, HipsAboveFloor reads the
    // angle, and the two have to agree.
    void Lean() { lean = AngleAxis(-recline, axis::right); }
    // Leaning back lowers the hips, since the heels stay on the floor and reach forward. At 8
    // degrees this gives .181; at 14 the sum is only .105, so the least seat height of .13 takes
    // over.
    float HipsAboveFloor() const {
        const float r = glm::radians(recline);
        return std::max(seated::leastSeat, seated::heelDrop * std::cos(r) - seated::heelReach * std::sin(r));
    }
    /// A point of a seated figure, from its feet, as it sits in this cabin.
    Vec3 Seated(Vec3 point) const { return hips + lean * (point - seated::hips) * scale; }

    /// The underside of the roof's lining.
    float RoofInner(float x, float z) const {
        // `along` runs from 0 at the head of the back pillar to 1 at that of the front one. In a
        // car 1.6 wide the eave is at .584, so the driver at .32 is about .55 of the way out.
        const float along = InverseLerp(back.head, front.head, z), eave = shape.width / 2 * .73f;
        return skin.Roof().point(std::min(std::abs(x) / eave, 1.f), along).y - .05f;
    }
    /// How far the inside reaches across, at the height of the seats.
    float InnerX(float z) const {
        // The body may narrow towards the floor or the windows, so the tightest of three heights
        // counts, less 4 cm for the door's thickness.
        const float low = side.point(z, floorY + .1f).x, high = top.point(z, CarSkin::sill).x;
        return std::min({low, high, side.point(z, shape.belt - .15f).x}) - .04f;
    }

    // Members are initialised in the order they are declared: the skin needs the shape, the sheets
    // and pillars need the skin, and `screenFoot` needs two of those. The constructor's body
    // relies on all of them.
    const CarShape shape;
    const CarSkin skin{shape};
    const Sheet side = skin.Side(), top = skin.Top();
    const Pillar front = skin.FrontPillar(), back = skin.BackPillar();
    const float screenFoot = top.point(front.foot, CarSkin::sill).y;
    float driverX, floorY, recline = 0, scale = 1;
    Quat lean, column;
    Vec3 hips, hub, eyes, knees;
    float dashZ, dialY, dashTopY, kneeZ;
};

/// The same surface seen from inside, `depth` in from it.
Sheet Lined(Sheet outer, float depth) {
    const Vec3 inwards = -outer.outwards;
    // The returned sheet holds its own copy of the outer one, so it may be made from a temporary,
    // as Lining does.
    return {[outer = std::move(outer), depth](float u, float v) { return outer.At(u, v, -depth).position; }, inwards};
}

/// A round face in the xy plane, seen from -z.
void Face(MeshBuilder& pen, Vec3 centre, float radius, int sides) {
    std::vector<Vec3> corners;
    for (int at = 0; at < sides; ++at) {
        const float angle = glm::two_pi<float>() * at / sides;
        corners.push_back(centre + Vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
    pen.Polygon(corners, axis::back);
}

/// A hoop round z in the xy plane.
void Ring(MeshBuilder& pen, float radius, float thickness, int segments, int sides) {
    const auto at = [&](int segment, int side) {
        const float round = glm::two_pi<float>() * segment / segments, about = glm::two_pi<float>() * side / sides;
        const Vec3 out{std::cos(round), std::sin(round), 0};
        // The normal circles the rim's own centre line, so `thickness` is the radius of the tube.
        // A radius of .19 and a thickness of .017 give a hoop from .173 to .207. The last segment
        // comes round to the first and closes it.
        const Vec3 normal = out * std::cos(about) + axis::forward * std::sin(about);
        return MeshPoint{out * radius + normal * thickness, normal};
    };
    for (int segment = 0; segment < segments; ++segment)
        for (int side = 0; side < sides; ++side)
            pen.Quad(at(segment, side), at(segment + 1, side), at(segment + 1, side + 1), at(segment, side + 1));
}

/// A needle's direction at a share of its sweep: up at the middle.
Vec3 AtShare(float share, float sweep) {
    // For a sweep of 240, share 0 points 120 degrees to the left of up, .5 straight up and 1 as
    // far to the right, as seen from -z. Dial::Show uses the same formula, which keeps the needles
    // on the marks.
    const float degrees = glm::radians(sweep / 2 - share * sweep);
    return {-std::sin(degrees), std::cos(degrees), 0};
}

// Draws the meshes of one cabin in the car's own frame, apart from the wheel, needle and lever,
// which are drawn round their own origins for nodes to place. It keeps a reference to the plan,
// which must outlive it.
class Drawer {
public:
    Drawer(const Plan& plan, Color accent) : plan(plan), accent(accent) {}

    SharedMesh Shell(bool isNear) {
        MeshBuilder pen;
        // Seats and door cards are drawn on the +x side alone and mirrored. What spans the car or
        // sits off centre is drawn once, outside this block.
        pen.Mirrored([&] {
            Seat(pen, isNear);
            Sides(pen, isNear);
        });
        Dash(pen, isNear);
        Floor(pen);
        // These parts are left out of the coarse mesh, which takes over beyond `coarseFrom`.
        if (isNear) Lining(pen), Back(pen), Console(pen);
        return pen.Build();
    }

    /// Dials, marks and the screen in the middle.
    SharedMesh Instruments() {
        MeshBuilder pen;
        for (const auto& [centre, radius, sweep, marks] : Dials()) {
            pen.At(DialPlace(centre), [&] {
                pen.Ink(accent);
                // The rim is a larger disc 2 mm behind the black face, so that only its edge
                // shows.
                Face(pen, {0, 0, .002f}, radius + .006f, 16);
                pen.Ink(black);
                Face(pen, {}, radius, 16);
                pen.Ink(dialInk);
                for (int mark = 0; mark <= marks; ++mark) {
                    const Vec3 way = AtShare(static_cast<float>(mark) / marks, sweep), across{way.y, -way.x, 0};
                    // Even marks reach further in than odd ones on the two large dials. The small
                    // dial has short marks only.
                    const float inner = mark % 2 || marks < 5 ? .8f : .72f, half = radius * .025f;
                    pen.Polygon({way * radius * inner - across * half, way * radius * .93f - across * half,
                                 way * radius * .93f + across * half, way * radius * inner + across * half},
                                axis::back);
                }
                // Leaves only this dial's drawing, so the small one gets no figures and the loop
                // goes on.
                if (marks < 5) return;
                // The number of marks tells the dials apart: 8 is the speed dial, lettered 0, 60,
                // 120, 180 and 240, and the other is lettered 0, 2, 4, 6 and 8, in thousands.
                const bool isSpeed = marks == 8;
                for (int label = 0; label <= 4; ++label) {
                    const Vec3 way = AtShare(label / 4.f, sweep) * radius * .56f + Vec3(0, -.005f, -.001f);
                    const std::string text = std::to_string(isSpeed ? label * 60 : label * 2);
                    // Turned half round, because the dial's z points away from the driver and the
                    // lettering has to face back.
                    pen.At(Compose(way, Yaw(180)), [&] { pen.Text(text, {}, radius * .22f); });
                }
                if (isSpeed) return;
                pen.Ink(palette::red);
                for (int step = 0; step < 3; ++step) {
                    // Three short pieces follow the curve from share .78 to just past the end,
                    // which on a scale of 8000 begins at 6240.
                    const Vec3 a = AtShare(.78f + step * .075f, sweep), b = AtShare(.78f + (step + 1) * .075f, sweep);
                    pen.Polygon({a * radius * .86f, a * radius * .95f, b * radius * .95f, b * radius * .86f},
                                axis::back);
                }
            });
        }
        return pen.Build();
    }

    struct DialSpot {
        Vec3 centre;
        float radius, sweep;
        int marks;
    };
    // The order is speed, revs, fuel, and AddCabin pairs its names, full scales and targets with
    // it by index. The large centres are .128 apart, which leaves 2.4 cm between faces of radius
    // .052. The small dial sits lower and slightly nearer the driver.
    std::array<DialSpot, 3> Dials() const {
        const Vec3 middle{plan.driverX, plan.dialY, plan.dashZ - .03f};
        return {{{middle + Vec3(-.064f, 0, 0), dialRadius, 240, 8},
                 {middle + Vec3(.064f, 0, 0), dialRadius, 240, 8 + 1},
                 {middle + Vec3(0, -.03f, -.003f), dialRadius * .45f, 100, 4}}};
    }
    /// Turns a dial to face the driver's eyes; its z points away from them.
    Mat4 DialPlace(Vec3 centre) const { return Compose(centre, LookRotation(centre - plan.eyes)); }

    // Points up from the pivot and is sized for a dial of `dialRadius`; AddCabin scales it for
    // other dials. It lies in front of the marks and figures, with the cap in front of it. Nothing
    // in it depends on the plan, so all cars share one.
    static SharedMesh Needle() {
        MeshBuilder pen;
        pen.Ink(needleInk, Surface::Glow);
        pen.Polygon({{-.0022f, -.008f, -.004f},
                     {.0022f, -.008f, -.004f},
                     {.0008f, dialRadius * .86f, -.004f},
                     {-.0008f, dialRadius * .86f, -.004f}},
                    axis::back);
        pen.Ink(black);
        Face(pen, {0, 0, -.005f}, .006f, 6);
        return pen.Build();
    }

    SharedMesh Wheel() const {
        MeshBuilder pen;
        pen.Ink(black);
        Ring(pen, rimRadius, rimThickness, 14, 4);
        // No spoke points up, which leaves the upper half open for the view of the dials. The ends
        // run under the hub's cover and into the rim, so no gap shows.
        for (const Vec3& way : {axis::left, axis::right, axis::down}) {
            const Vec3 across = glm::cross(way, axis::forward) * .02f;
            const Vec3 from = way * .05f, to = way * (rimRadius - .01f);
            pen.Ink(dashFace).Polygon({from - across, to - across, to + across, from + across}, axis::back);
        }
        pen.Ink(black).Tube({0, 0, -.02f}, {0, 0, .3f}, .035f, .035f, 6);
        pen.Ink(dashFace).Cylinder({0, 0, -.04f}, {0, 0, -.015f}, .058f, 10);
        pen.Ink(accent);
        Face(pen, {0, 0, -.041f}, .02f, 8);
        return pen.Build();
    }

    static SharedMesh Lever() {
        MeshBuilder pen;
        pen.Ink(black).Box({-.035f, 0, -.045f}, {.035f, .025f, .045f});
        pen.Ink(chrome, Surface::Chrome).Tube({0, 0, 0}, {0, .13f, 0}, .008f, .008f, 4);
        pen.Ink(black).Ball({0, .145f, 0}, Vec3(.025f), 6);
        return pen.Build();
    }

    // Drawn in the cabin's frame, so its node stays at the origin. Each glass faces back, and the
    // inner one stands 2 mm proud of its housing.
    SharedMesh Mirrors() const {
        MeshBuilder pen;
        const Vec3 rearView = RearView();
        pen.Ink(black).Box(rearView + Vec3(-.12f, -.035f, 0), rearView + Vec3(.12f, .035f, .025f));
        pen.Tube(rearView + Vec3(0, .03f, .01f), rearView + Vec3(0, .08f, .035f), .008f, .008f, 4);
        pen.Ink(mirrorGlass)
            .Polygon({rearView + Vec3(-.11f, -.028f, -.002f), rearView + Vec3(.11f, -.028f, -.002f),
                      rearView + Vec3(.11f, .028f, -.002f), rearView + Vec3(-.11f, .028f, -.002f)},
                     axis::back);
        // The door mirrors' housings belong to the body; this is only their glass, facing back.
        pen.Mirrored([&] {
            const Vec3 stalk = plan.top.point(plan.front.foot - .22f, CarSkin::sill);
            const Vec3 mirror = stalk + Vec3(.17f, .07f, -.047f);
            pen.Polygon({mirror + Vec3(-.06f, -.035f, 0), mirror + Vec3(.06f, -.035f, 0), mirror + Vec3(.06f, .035f, 0),
                         mirror + Vec3(-.06f, .035f, 0)},
                        axis::back);
        });
        return pen.Build();
    }

    /// Hung from the windscreen, a little below its head.
    Vec3 RearView() const {
        const float z = plan.front.head + .07f;
        const float share = (z - plan.front.head) / (plan.front.foot - plan.front.head);
        // Adds back the .05 that RoofInner takes off for the lining, to find the glass itself,
        // then follows its slope. If the screen runs .7 from head to foot, .07 along it is a share
        // of .1. The mirror hangs .08 below that point.
        return {0, glm::mix(plan.RoofInner(0, plan.front.head) + .05f, plan.screenFoot, share) - .08f, z - .03f};
    }

private:
    void Seat(MeshBuilder& pen, bool isNear) const {
        // The passenger's side; mirroring in Shell supplies the driver's.
        const float x = -plan.driverX;
        pen.Ink(black).Box({x - .2f, plan.floorY, plan.hips.z - .12f},
                           {x + .2f, plan.hips.y - .1f * plan.scale, plan.hips.z + .3f});
        // From here measures are taken from the hips in the figure's own lean and scale, so a
        // smaller driver gets a smaller seat that still fits.
        pen.At(Compose({x, plan.hips.y, plan.hips.z}, plan.lean, Vec3(plan.scale)), [&] {
            pen.Ink(cloth).Box({-.23f, -.13f, -.14f}, {.23f, -.08f, .38f}, .7f);
            // The backrest leans a further 12 degrees beyond the cushion, so 20 in all at the
            // easiest recline.
            pen.At(Compose({}, AngleAxis(-12, axis::right)), [&] {
                pen.Ink(cloth).Box({-.24f, 0, -.25f}, {.24f, .62f, -.15f}, .8f);
                pen.Ink(cloth).Box({-.12f, .66f, -.26f}, {.12f, .84f, -.15f});
                if (!isNear) return;
                pen.Ink(accent).Box({-.13f, .05f, -.16f}, {.13f, .52f, -.14f});
                pen.Ink(bolster);
                for (const float way : {-1.f, 1.f})
                    pen.Box({way * .2f - .04f, -.08f, -.2f}, {way * .2f + .04f, .58f, -.12f});
            });
            if (!isNear) return;
            pen.Ink(accent).Box({-.13f, -.09f, -.1f}, {.13f, -.075f, .3f});
            pen.Ink(bolster);
            for (const float way : {-1.f, 1.f})
                pen.Box({way * .2f - .03f, -.1f, -.12f}, {way * .2f + .03f, -.05f, .36f});
        });
    }

    /// The door cards from the floor up to the windows, with an armrest.
    void Sides(MeshBuilder& pen, bool isNear) const {
        const float from = plan.back.foot + .05f, to = plan.front.foot - .05f;
        const std::vector<float> zs = Steps(from, to, isNear ? 5 : 2);
        // Follows the inside of the body at each z, so the card bends with the door.
        const auto inner = [&](float z, float y) { return Vec3(plan.InnerX(z), y, z); };
        pen.Ink(doorCard);
        for (std::size_t at = 1; at < zs.size(); ++at) {
            const float a = zs[at - 1], b = zs[at];
            const float topA = plan.top.point(a, CarSkin::sill).y - .01f,
                        topB = plan.top.point(b, CarSkin::sill).y - .01f;
            pen.Polygon({inner(a, plan.floorY), inner(b, plan.floorY), inner(b, topB), inner(a, topA)}, axis::left);
            if (!isNear) continue;
            // The sill cap between the card and the glass.
            const Vec3 glassA = plan.top.point(a, CarSkin::sill), glassB = plan.top.point(b, CarSkin::sill);
            pen.Ink(dashTop).Polygon(
                {inner(a, topA), inner(b, topB), glassB - Vec3(0, .005f, 0), glassA - Vec3(0, .005f, 0)}, axis::up);
            // The cap changed the ink, so it is set back for the next stretch of card.
            pen.Ink(doorCard);
        }
        if (!isNear) return;
        // Normally .2 above the hips, but kept .14 under the foot of the windscreen so that it
        // stays below the window in a low car.
        const float armY = std::min(plan.hips.y + .2f, plan.screenFoot - .14f);
        const float armFrom = plan.hips.z - .2f, armTo = std::min(plan.kneeZ, to - .05f);
        // The armrest is a straight box against a curved door, so the narrower end decides how far
        // out it goes.
        const float x = std::min(plan.InnerX(armFrom), plan.InnerX(armTo));
        pen.Ink(accent).Box({x - .07f, armY - .025f, armFrom}, {x + .01f, armY + .025f, armTo});
        pen.Ink(chrome, Surface::Chrome)
            .Box({x - .02f, armY + .06f, armTo - .14f}, {x + .005f, armY + .085f, armTo - .05f});
    }

    void Floor(MeshBuilder& pen) const {
        const float from = plan.back.foot, to = plan.front.foot;
        // Adds back the 4 cm that InnerX takes off, so the carpet's edge lies beneath the door
        // cards at the narrower end.
        const float x = std::min(plan.InnerX(from), plan.InnerX(to)) + .04f;
        pen.Ink(carpet).Flat({-x, from}, {x, to}, plan.floorY);
        // The toe board rises to the bulkhead under the dashboard.
        const float board = plan.kneeZ + .25f;
        pen.Polygon({{-x, plan.floorY, board}, {x, plan.floorY, board}, {x, plan.knees.y, to}, {-x, plan.knees.y, to}},
                    {0, 1, -1});
    }

    void Dash(MeshBuilder& pen, bool isNear) const {
        const float z = plan.dashZ, foot = plan.front.foot + .02f, y = plan.dashTopY;
        // The lower edge stays above the knees by a margin that shrinks with the figure.
        const float lowY = plan.knees.y + .09f * plan.scale, kneeZ = plan.kneeZ;
        // Slightly wider than the cabin's inside, so that the ends are buried in the door cards.
        const float x = plan.InnerX(z) + .03f, xFoot = plan.InnerX(foot) + .04f;
        pen.Ink(dashTop).Polygon(
            {{-x, y, z}, {x, y, z}, {xFoot, plan.screenFoot - .01f, foot}, {-xFoot, plan.screenFoot - .01f, foot}},
            axis::up);
        pen.Ink(dashFace).Polygon({{-x, lowY + .12f, z}, {x, lowY + .12f, z}, {x, y, z}, {-x, y, z}}, axis::back);
        // Slopes forward and down from the face to make room for the knees. The black panel after
        // it goes on to the floor at `kneeZ` + .25, the very line where the toe board begins.
        pen.Ink(dashFace).Polygon({{-x, lowY, kneeZ}, {x, lowY, kneeZ}, {x, lowY + .12f, z}, {-x, lowY + .12f, z}},
                                  {0, -1, -1});
        pen.Ink(black).Polygon(
            {{-x, plan.floorY, kneeZ + .25f}, {x, plan.floorY, kneeZ + .25f}, {x, lowY, kneeZ}, {-x, lowY, kneeZ}},
            {0, -1, -1});
        if (!isNear) return;
        // A hood over the dials, and vents and a screen in the middle.
        const float hoodX = plan.driverX;
        pen.Ink(dashTop).Box({hoodX - .15f, y, z - .035f}, {hoodX + .15f, y + .03f, z + .08f});
        pen.Ink(black).Box({hoodX - .14f, plan.dialY - dialRadius - .02f, z - .004f},
                           {hoodX + .14f, y - .01f, z + .01f});
        pen.Ink(black).Box({-.1f, y - .13f, z - .012f}, {.1f, y - .03f, z + .02f});
        // Corners are measured from the middle of the dashboard's top edge, and `lift` brings a
        // panel towards the seats. The picture's layers use .013, .014 and .015, all in front of
        // the housing at .012, so later ones cover earlier ones without flicker.
        const auto panel = [&](Vec2 from, Vec2 to, float lift) {
            pen.Polygon({{from.x, y + from.y, z - lift},
                         {to.x, y + from.y, z - lift},
                         {to.x, y + to.y, z - lift},
                         {from.x, y + to.y, z - lift}},
                        axis::back);
        };
        pen.Ink(Rgb(0x2b5f7a), Surface::Glow);
        panel({-.085f, -.12f}, {.085f, -.04f}, .013f);
        pen.Ink(Rgb(0xf2e4c6), Surface::Glow);
        panel({-.085f, -.087f}, {.085f, -.081f}, .014f);
        panel({.02f, -.12f}, {.027f, -.04f}, .014f);
        pen.Ink(palette::yellow, Surface::Glow);
        panel({-.035f, -.09f}, {-.025f, -.078f}, .015f);
        pen.Ink(dashTop);
        for (const float vent : {-.1f, .1f}) {
            // The sign only chooses the side; the vent is placed from the dashboard's end,
            // whatever the width.
            const float vx = vent > 0 ? x - .12f : -x + .12f;
            pen.Box({vx - .05f, y - .08f, z - .012f}, {vx + .05f, y - .035f, z + .01f});
        }
        pen.Ink(accent).Box({-x, y - .02f, z - .006f}, {x, y - .008f, z + .002f});
    }

    /// The underside of the roof and the inside of the pillars round the glass.
    void Lining(MeshBuilder& pen) const {
        const CarSkin& skin = plan.skin;
        pen.Ink(lining);
        // The same .05 that RoofInner takes off, so headroom and lamp are measured from the
        // surface drawn here.
        const Sheet roof = Lined(skin.Roof(), .05f);
        pen.Mirrored([&] {
            roof.Draw(pen, {0, .5f, .85f, 1}, Steps(0, 1, 4));
            const Pillar front = plan.front, back = plan.back;
            // A back that slopes by more than .4 gets a wider strip of lining behind its pillar: a
            // slope of .5 gives .26, one of .3 gives .16.
            const float behind = back.head - back.foot > .4f ? .26f : .16f;
            Lined(skin.Window(front + -.07f, front), .02f).Draw(pen, {0, 1}, Steps(0, 1, 2));
            Lined(skin.Window(back, back + behind), .02f).Draw(pen, {0, 1}, Steps(0, 1, 2));
            Lined(skin.Window(back, front), .02f).Draw(pen, Steps(0, 1, 4), {.9f, 1});
            // The screens are lined round their edges only. One strip runs across the head and
            // stops where the side strip starts, so they do not overlap, and the middle stays
            // open.
            Lined(skin.Screen(1), .02f).Draw(pen, {0, .5f, .94f}, {.9f, 1});
            Lined(skin.Screen(1), .02f).Draw(pen, {.94f, 1}, Steps(0, 1, 2));
            Lined(skin.Screen(-1), .02f).Draw(pen, {0, .5f, .86f}, {.9f, 1});
            Lined(skin.Screen(-1), .02f).Draw(pen, {.86f, 1}, Steps(0, 1, 2));
        });
        const float lamp = plan.RoofInner(0, plan.front.head - .35f);
        pen.Ink(palette::bulb)
            .Box({-.06f, lamp - .012f, plan.front.head - .4f}, {.06f, lamp + .01f, plan.front.head - .3f});
    }

    /// What closes the cabin behind the front seats: a bench, a bulkhead or a back wall.
    void Back(MeshBuilder& pen) const {
        const float wallZ = plan.back.foot + .06f, x = plan.InnerX(wallZ) + .02f;
        const float shelf = plan.top.point(plan.back.foot, CarSkin::sill).y - .02f;
        // A blind back is closed from floor to roof right behind the front seats, so nothing
        // further back needs drawing.
        if (plan.shape.back == CarShape::Back::Blind) {
            const float z = plan.hips.z - .45f, roof = plan.RoofInner(0, z) + .02f, width = plan.InnerX(z) + .03f;
            pen.Ink(lining).Polygon(
                {{-width, plan.floorY, z}, {width, plan.floorY, z}, {width, roof, z}, {-width, roof, z}},
                axis::forward);
            return;
        }
        const float benchZ = std::min(plan.back.head + .3f, plan.hips.z - .8f);
        // A bench needs side windows at the back, floor behind it, and roof above its passengers.
        // With the back pillar's head at -1 and the hips at 0, `benchZ` is -.8 and passes the roof
        // test, as -1 is not behind -1.05. With the hips at -.2 it is -1 and fails, so the bench
        // is left out.
        const bool hasBench = plan.shape.back == CarShape::Back::Windows && benchZ - .3f > plan.back.foot + .05f &&
                              benchZ <= plan.hips.z - .7f && benchZ - .2f >= plan.back.head - .05f;
        if (hasBench) {
            const float bx = plan.InnerX(benchZ) - .02f, y = plan.floorY + .28f * plan.scale;
            pen.Ink(cloth).Box({-bx, plan.floorY, benchZ - .16f}, {bx, y, benchZ + .32f}, .7f);
            pen.At(Compose({0, y, benchZ - .12f}, AngleAxis(-20, axis::right)), [&] {
                pen.Ink(cloth).Box({-bx, -.05f, -.15f}, {bx, .58f, 0}, .8f);
                pen.Ink(accent);
                for (const float way : {-1.f, 1.f})
                    pen.Box({way * bx * .5f - .14f, .1f, .001f}, {way * bx * .5f + .14f, .5f, .012f});
            });
        }
        // Closes the cabin up to the window line, with or without a bench, and the shelf then
        // covers the top edge.
        pen.Ink(dashFace).Polygon(
            {{-x, plan.floorY, wallZ}, {x, plan.floorY, wallZ}, {x, shelf, wallZ}, {-x, shelf, wallZ}}, axis::forward);
        pen.Ink(dashTop).Flat({-x, wallZ - .01f}, {x, wallZ + .3f}, shelf);
    }

    void Console(MeshBuilder& pen) const {
        // AddCabin repeats this height for the gear lever, so the two must change together.
        const float top = plan.floorY + .27f * plan.scale, from = plan.hips.z - .15f, to = plan.kneeZ + .05f;
        pen.Ink(dashFace).Box({-.1f, plan.floorY - .01f, from}, {.1f, top, to}, .7f);
        pen.Ink(dashTop).Box({-.11f, top, from}, {.11f, top + .015f, plan.hips.z + .1f});
        // The middle column rises to .13 below the dashboard's top, where the housing of the
        // screen begins.
        pen.Ink(dashFace).Box({-.12f, top, to - .06f}, {.12f, plan.dashTopY - .13f, plan.dashZ + .1f}, .8f);
        pen.Ink(accent);
        for (int knob = -1; knob <= 1; ++knob) {
            const Vec3 at{knob * .06f, top + .05f + (plan.dashTopY - .13f - top) * .6f, plan.dashZ - .005f};
            Face(pen, at, .014f, 8);
        }
    }

    const Plan& plan;
    const Color accent;
};

/// What every car of a shape can share.
struct CabinMeshes {
    SharedMesh shell, coarse, instruments, wheel, mirrors;
};

// Needle and lever look the same in every car, so they are kept once, outside the map.
struct CabinStore {
    std::map<std::vector<float>, CabinMeshes> byShape;
    SharedMesh needle, lever;
};

// Must hold every value that can change a mesh. Two cars that differed only in something left out
// would share whichever cabin was built first. The accent belongs here because it is drawn into
// the meshes.
std::vector<float> Key(const CarShape& shape, Color accent) {
    return {shape.length,      shape.width,
            shape.height,      shape.wheelbase,
            shape.wheelRadius, shape.clearance,
            shape.nose,        shape.belt,
            shape.tail,        shape.cowl,
            shape.roofFront,   shape.roofBack,
            shape.deck,        static_cast<float>(shape.back),
            accent.r,          accent.g,
            accent.b};
}

// Nothing in a cabin casts a shadow. The renderer is returned so that a coarser level can be added
// to it.
MeshRenderer& Show(Node& node, SharedMesh mesh, float within) {
    auto& shown = node.Add<MeshRenderer>(std::move(mesh));
    shown.viewDistance = within;
    shown.castsShadow = false;
    return shown;
}

/// A point for a hand, with the palm's forward along the fingers and its up out of the back of the hand.
Node& HandPose(Node& parent, const char* name, Vec3 at, Vec3 fingers, Vec3 backOfHand) {
    return parent.AddChild(name, at).SetLocalRotation(LookRotation(fingers, backOfHand));
}

}  // namespace

void Dial::Show(float share) const {
    // `share` is a fraction of the full scale, not a reading, and is held between 0 and 1. On the
    // speed dial 60 of 240 is .25, which gives 120 - 60 = 60 degrees, right on the figure 60. A
    // dial without a needle is left alone.
    if (needle) needle->SetLocalRotation(AngleAxis(sweep / 2 - Clamp01(share) * sweep, axis::forward));
}

void Cabin::Steer(float degrees) const {
    // The spin comes first, about the wheel's own axis, and the column's tilt after it. The other
    // way round, the wheel would wobble about the car's axis. Positive degrees turn it clockwise
    // as the driver sees it.
    if (steeringWheel) steeringWheel->SetLocalRotation(wheelRest * AngleAxis(-degrees, axis::forward));
}

Cabin AddCabin(Node& car, const CarShape& shape, Color accent) {
    const Plan plan(shape);
    Drawer drawer(plan, accent);
    CabinStore& store = PerRun<CabinStore>();
    // A new key gets an empty entry, and its missing shell shows that the meshes are still to be
    // built. The plan is needed every time, since the nodes below are placed from it.
    CabinMeshes& meshes = store.byShape[Key(shape, accent)];
    if (!meshes.shell) {
        meshes = {drawer.Shell(true), drawer.Shell(false), drawer.Instruments(), drawer.Wheel(), drawer.Mirrors()};
    }
    if (!store.needle) store.needle = Drawer::Needle(), store.lever = Drawer::Lever();

    Cabin cabin;
    Node& node = car.AddChild("cabin");
    cabin.node = node;
    cabin.figureScale = plan.scale;
    // The full shell shows up to 4, the coarse one up to 14, and beyond that nothing.
    Show(node, meshes.shell, seenWithin).AddDetailLevel(meshes.coarse, coarseFrom);

    Node& wheel = node.AddChild("steering wheel", plan.hub);
    wheel.SetLocalRotation(plan.column);
    Show(wheel, meshes.wheel, wheelSeenWithin);
    cabin.steeringWheel = wheel;
    cabin.wheelRest = plan.column;
    // At ten to two, the palms over the rim and the fingers round its front.
    const auto grip = [&](const char* name, float side) {
        const float angle = glm::radians(gripDegrees);
        // The two sides differ only in the sign of x: the grips lie at about (-.184, .046) and
        // (.184, .046). They are children of the wheel, so hands placed there follow it as it
        // turns.
        const Vec3 out{side * std::cos(angle), std::sin(angle), 0};
        const Vec3 at = out * rimRadius + axis::back * (rimThickness + .012f);
        return Ref<Node>(HandPose(wheel, name, at, Vec3(-side * .3f, .2f, 1), out * .4f + axis::back));
    };
    cabin.wheelLeft = grip("wheel left", -1);
    cabin.wheelRight = grip("wheel right", 1);

    Node& dashboard = node.AddChild("dashboard");
    Show(dashboard, meshes.instruments, coarseFrom);
    const auto dials = drawer.Dials();
    const char* names[] = {"speed needle", "rev needle", "fuel needle"};
    const float fullScales[] = {240, 8000, 1};
    Dial* targets[] = {&cabin.speed, &cabin.revs, &cabin.fuel};
    for (int at = 0; at < 3; ++at) {
        Node& face = dashboard.AddChild("dial");
        // The same pose as DialPlace, which the instruments were drawn with. If they differed, the
        // needle would not lie flat on its face.
        face.SetLocalPose({dials[at].centre, LookRotation(dials[at].centre - plan.eyes)});
        Node& needle = face.AddChild(names[at]);
        Show(needle, store.needle, coarseFrom);
        // The shared needle shrinks to .45 for the fuel dial. Its distance from the face shrinks
        // as well, but it stays in front.
        needle.SetLocalScale(Vec3(dials[at].radius / dialRadius));
        *targets[at] = {needle, dials[at].sweep, fullScales[at]};
        targets[at]->Show(0);
    }
    // Dials and needles hang under this node, so one switch shows or hides them together.
    dashboard.SetActive(false);
    cabin.dashboard = dashboard;

    const float consoleTop = plan.floorY + .27f * plan.scale;
    Node& lever = node.AddChild("gear lever", {0, consoleTop + .015f, plan.hips.z + .3f * plan.scale});
    Show(lever, store.lever, leverSeenWithin);
    cabin.gearLever = lever;

    Node& mirrors = node.AddChild("mirrors");
    Show(mirrors, meshes.mirrors, coarseFrom);
    mirrors.SetActive(false);
    cabin.mirrors = mirrors;

    cabin.hoodCamera = node.AddChild("hood camera", plan.eyes).SetLocalEuler({hoodCameraPitch, 0, 0});
    // Carries the hips' place and lean only. The size goes separately in `figureScale`, which the
    // figure needs to fit the roof.
    cabin.seat = node.AddChild("seat", plan.hips).SetLocalRotation(plan.lean);

    const Vec3 pad = plan.hub + plan.column * Vec3(0, 0, -.04f);
    const Vec3 toDriver = plan.column * axis::back, wheelUp = plan.column * axis::up;
    // Child of the cabin rather than the wheel, so the hand stays upright while the wheel is
    // turned. The approach has the same pose 8 cm further from the pad, in a straight line towards
    // the driver.
    cabin.horn = HandPose(node, "horn", pad + toDriver * .02f, wheelUp + axis::left * .4f, toDriver);
    cabin.hornApproach = HandPose(node, "horn approach", pad + toDriver * .1f, wheelUp + axis::left * .4f, toDriver);
    // Measured from the lever's base: .175 up is just above the knob, whose centre is at .145.
    cabin.gear = HandPose(node, "gear", lever.LocalPosition() + Vec3(-.01f, .175f, -.01f), axis::forward, axis::up);
    const Vec3 seatBack = plan.Seated({0, .92f, -.25f});
    // Takes height and depth from the driver's own backrest and moves them to the inner side of
    // the passenger's seat, which mirrors it.
    cabin.rightHandBack = HandPose(node, "right hand back", {-plan.driverX - .16f, seatBack.y, seatBack.z},
                                   axis::back + axis::right * .3f, axis::up);
    // Ten ahead and .4 below the eyes, a little over 2 degrees down from level.
    cabin.lookAt = node.AddChild("look at", {plan.driverX, plan.eyes.y - .4f, plan.eyes.z + 10});

    // Shares its x and z with the bulb that Lining draws and hangs just beneath it, so both must
    // move together.
    Node& lamp =
        node.AddChild("interior light", {0, plan.RoofInner(0, plan.front.head - .35f) - .02f, plan.front.head - .35f});
    lamp.SetLocalRotation(LookRotation(axis::down, axis::forward));
    Light& light = lamp.Add<Light>();
    light.color = palette::bulb;
    light.intensity = .5f;
    light.range = 2.5f;
    light.SetEnabled(false);
    cabin.interiorLight = light;
    return cabin;
}

}  // namespace forecourt
