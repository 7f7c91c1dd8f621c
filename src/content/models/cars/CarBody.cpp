#include "content/models/cars/CarBody.h"

#include <algorithm>
#include <utility>

#include "content/models/Palette.h"
#include "content/models/cars/CarSkin.h"

namespace forecourt {
namespace {

constexpr Color black = Rgb(0x1c1d21), chrome = Rgb(0xe4e8ec), cloth = Rgb(0x4a4640), amber = Rgb(0xffa21f);
constexpr Color tint{.13f, .2f, .27f, .62f};
constexpr float seam = .007f, bumperDepth = .045f, bumperHeight = .17f;
/// How far across the top the bonnet and the boot lid reach.
constexpr float lid = .78f;
/// How far up the cabin the glass reaches.
constexpr float paneHead = .92f;

float BumperFoot(const CarShape& shape) { return shape.clearance + (shape.nose - shape.clearance) * .2f; }

/// Draws the right half of a car. Through a mirrored pen that is the left one.
class HalfCar {
public:
    HalfCar(MeshBuilder& pen, const CarShape& shape, CarDetail detail, bool isRight)
        : pen(pen), shape(shape), isNear(detail == CarDetail::Near), isRight(isRight) {}

    void Draw() {
        Flank();
        Lids();
        Cabin();
        for (const float end : {1.f, -1.f}) Face(end);
        Underside();
        if (shape.hasWing) Wing();
        if (!isNear) return;
        for (const float axle : {shape.FrontAxle(), shape.BackAxle()}) Arch(axle);
        Doors();
        Interior();
        if (shape.hasRoofRails) RoofRail();
    }

private:
    using enum CarSlot;

    void Ink(Color color, Surface surface = Surface::Matte, CarSlot slot = Trim) {
        pen.Ink(color, surface).Slot(static_cast<int>(slot));
    }
    void Paint(CarSlot slot) { Ink({}, Surface::Paint, slot); }
    CarSlot Sided(CarSlot left) const { return static_cast<CarSlot>(static_cast<int>(left) + isRight); }
    std::vector<float> Cuts(float from, float to, int near, int far = 1) const {
        return Steps(from, to, isNear ? near : far);
    }

    /// Where the body is cut across between two z: closely round the arches and the ends.
    std::vector<float> Stations(float from, float to) const {
        std::vector<float> zs{from, to};
        const auto offer = [&](float z) {
            if (z > from && z < to) zs.push_back(z);
        };
        for (const float way : {1.f, -1.f}) {
            const float axle = way > 0 ? shape.FrontAxle() : shape.BackAxle();
            for (const float angle : Cuts(0, glm::pi<float>(), 8, 3)) offer(axle + skin.ArchRadius() * std::cos(angle));
            for (const float edge : {1.f, -1.f}) offer(axle + edge * (skin.ArchRadius() + .004f));
            if (isNear) offer(way * (tip - .1f)), offer(way * (tip - .25f));
        }
        std::ranges::sort(zs);
        return zs;
    }

    /// The side between two z, from its hem up and over the shoulder.
    void SidePanel(CarSlot slot, float from, float to) {
        Paint(slot);
        const std::vector<float> zs = Stations(from, to), ups = Cuts(0, 1, 3);
        const auto at = [&](float z, float up) {
            return side.At(z, glm::mix(std::min(skin.Hem(z), skin.Shoulder(z)), skin.Shoulder(z), up));
        };
        for (std::size_t z = 1; z < zs.size(); ++z)
            for (std::size_t up = 1; up < ups.size(); ++up)
                pen.Quad(at(zs[z - 1], ups[up - 1]), at(zs[z], ups[up - 1]), at(zs[z], ups[up]),
                         at(zs[z - 1], ups[up]));
        top.Draw(pen, zs, isNear ? std::vector{CarSkin::sill, .97f, 1.f} : std::vector{CarSkin::sill, 1.f});
    }

    void Flank() {
        SidePanel(Sided(FrontLeftFender), doorFront, tip);
        SidePanel(Sided(FrontLeftDoor), doorMiddle, doorFront);
        SidePanel(Sided(BackLeftDoor), doorBack, doorMiddle);
        SidePanel(Sided(BackLeftFender), -tip, doorBack);
    }

    void Lid(CarSlot slot, CarSlot fender, float from, float to) {
        std::vector<float> zs = Stations(from, to);
        std::erase_if(zs, [&](float z) { return z != from && z != to && std::abs(z) < tip - .3f; });
        if (isNear && to - from > 1) zs.push_back((from + to) / 2), std::ranges::sort(zs);
        Paint(slot);
        top.Draw(pen, zs, Cuts(0, lid, 2));
        Paint(Sided(fender));
        top.Draw(pen, zs, {lid, CarSkin::sill + .02f});
        Ink(black);
        if (isNear) top.Draw(pen, zs, {lid - seam, lid + seam}, .004f);
    }

    void Lids() {
        Lid(Hood, FrontLeftFender, front.foot, tip);
        if (shape.back != CarShape::Back::OpenBed) return Lid(Trunk, BackLeftFender, -tip, back.foot);
        constexpr float gate = .18f;
        Lid(Trunk, BackLeftFender, -tip, gate - tip);
        Tub(gate - tip, back.foot, Rgb(0x33343a));
    }

    /// An open box let into the top of the body, down to the wheel wells.
    void Tub(float from, float to, Color color) {
        const float floor = shape.wheelRadius + skin.ArchRadius() + .01f;
        const Vec3 a = top.point(from, CarSkin::sill), b = top.point(to, CarSkin::sill);
        const float x = std::max(a.x, b.x);
        Ink(color);
        pen.Flat({0, from}, {x, to}, floor).Polygon({{x, floor, from}, {x, floor, to}, b, a}, -axis::right);
        for (const Vec3& rim : {a, b})
            pen.Polygon({{0, floor, rim.z}, {x, floor, rim.z}, rim, {0, rim.y + .04f, rim.z}},
                        axis::forward * (rim == a ? 1.f : -1.f));
    }

    /// A window in a painted frame, `margin` of the sheet wide along its second edge.
    void Pane(const Sheet& sheet, float margin, int columns) {
        constexpr float head = paneHead;
        const std::vector<float> us = Cuts(0, 1 - margin, columns), vs = Cuts(0, head, 2);
        Paint(Body);
        sheet.Draw(pen, us, {head, 1});
        if (margin > 0) sheet.Draw(pen, {1 - margin, 1}, {0, head / 2, head, 1});
        isNear ? Ink(tint, Surface::Glass) : Ink(Rgb(0x33495a), Surface::Chrome);
        sheet.Draw(pen, us, vs);
        if (!isNear) return;
        shape.bumpers == CarShape::Bumpers::Chrome ? Ink(chrome, Surface::Chrome) : Ink(black);
        sheet.Draw(pen, us, {head - .035f, head}, .004f);
        sheet.Draw(pen, us, {0, .05f}, .004f);
    }

    void Cabin() {
        const bool isBlind = shape.back == CarShape::Back::Blind;
        const auto wall = [&](Pillar from, Pillar to) {
            skin.Window(from, to).Draw(pen, Cuts(0, 1, 2), Cuts(0, 1, 2));
        };
        const Pillar first = front + -.07f, last = back + (back.head - back.foot > .4f ? .26f : .16f);
        Paint(Body);
        wall(first, front);
        wall(back, last);
        Pillar ahead = first;
        for (int window = 1; window <= shape.windowsPerSide; ++window) {
            constexpr float post = .08f;
            const float z = glm::mix(doorMiddle, last.head, (window - 1.f) / std::max(shape.windowsPerSide - 1, 1));
            const bool isLast = window == shape.windowsPerSide || (isBlind && window > 1);
            const Pillar behind = isLast ? last : Pillar{z + post / 2, z + post / 2 - .04f};
            if (isBlind && window > 1) {
                Paint(Sided(BackLeftFender));
                wall(behind, ahead);
                break;
            }
            Pane(skin.Window(behind, ahead), 0, 2);
            if (isLast) break;
            ahead = behind + -post;
            Paint(Body);
            skin.Window(ahead, behind).Draw(pen, {0, 1}, {paneHead, 1});
            if (!isBlind) Ink(black);
            skin.Window(ahead, behind).Draw(pen, {0, 1}, Cuts(0, paneHead, 2));
        }
        Pane(skin.Screen(1), .06f, 4);
        Pane(skin.Screen(-1), .14f, 3);
        Paint(Roof);
        skin.Roof().Draw(pen, isNear ? std::vector{0.f, .4f, .7f, .88f, .96f, 1.f} : std::vector{0.f, .86f, 1.f},
                         Cuts(0, 1, 4, 2));
    }

    void Face(float end) {
        const Sheet face = skin.End(end);
        const std::vector<float> across = isNear ? std::vector{0.f, lid / 2, lid, CarSkin::sill, .97f, 1.f}
                                                 : std::vector{0.f, lid, CarSkin::sill, 1.f};
        Paint(end > 0 ? Body : Trunk);
        const auto at = [&](float u, float up) {
            return face.point(u, glm::mix(shape.clearance, top.point(end * tip, u).y, up));
        };
        Sheet{at, face.outwards}.Draw(pen, across, Cuts(0, 1, 4, 2));

        const float high = skin.Shoulder(end * tip) + .02f;
        const float low = std::max(BumperFoot(shape) + bumperHeight + .015f, high - .2f);
        end > 0 ? HeadLamps(face, low, high) : TailLamps(face, low, high);
        Bumper(face, end);
    }

    void Lens(const Sheet& face, Vec2 from, Vec2 to, Color color, CarSlot slot) {
        constexpr float rim = .014f;
        Ink(black);
        if (isNear) face.Draw(pen, {from.x - rim, to.x + rim}, Steps(from.y - rim, to.y + rim, 2), .008f);
        Ink(color, Surface::Paint, slot);
        face.Draw(pen, {from.x, to.x}, Cuts(from.y, to.y, 2), .016f);
    }

    void HeadLamps(const Sheet& face, float low, float high) {
        const float middle = (low + high) / 2;
        const float foot = shape.lamps == CarShape::Lamps::Slit ? std::max(low, high - .075f) : low + .015f;
        if (shape.lamps == CarShape::Lamps::Round && isNear) {
            const Vec3 centre = face.point(.68f, middle);
            const float radius = glm::clamp((high - low) / 2, .08f, .11f);
            Ink(chrome, Surface::Chrome);
            pen.Cylinder(centre + axis::back * .1f, centre + axis::forward * .03f, radius + .015f);
            Ink(palette::neon, Surface::Paint, HeadLights);
            pen.Ball(centre + axis::forward * .03f, {radius, radius, .03f}, 8);
        } else {
            Lens(face, {.52f, foot}, {.84f, high - .015f}, palette::neon, HeadLights);
        }
        Lens(face, {.87f, foot}, {.97f, high - .03f}, amber, Sided(LeftIndicators));
        if (shape.lamps == CarShape::Lamps::Slit) return;
        Ink(black);
        face.Draw(pen, Cuts(0, .48f, 2), Cuts(low, high, 2), .008f);
        if (!isNear) return;
        Ink(chrome, Surface::Chrome);
        for (const float y : Steps(low + .03f, high - .03f, 2)) face.Draw(pen, {0, .46f}, {y - .007f, y + .007f}, .02f);
    }

    void TailLamps(const Sheet& face, float low, float high) {
        Lens(face, {.5f, low + .04f}, {.83f, high - .03f}, Rgb(0xc4161c), TailLights);
        Lens(face, {.85f, low + .04f}, {.97f, high - .03f}, amber, Sided(LeftIndicators));
    }

    /// A padded band that runs across the end and round the corner as far as the wheel.
    void Bumper(const Sheet& face, float end) {
        const float foot = BumperFoot(shape), head = foot + bumperHeight;
        const float wheel = (end > 0 ? shape.FrontAxle() : shape.BackAxle()) + end * (skin.ArchRadius() + .01f);
        const Sheet band{[&](float round, float y) {
                             return round <= 1 ? face.point(round, y)
                                               : side.point(glm::mix(end * tip, wheel, round - 1), y);
                         },
                         {1, 0, end}};
        const Sheet padded{[&](float round, float up) {
                               const float swell = std::sqrt(std::max(4 * up * (1 - up), 0.f));
                               return band.At(round, glm::mix(foot, head, up), bumperDepth * swell).position;
                           },
                           band.outwards};
        switch (shape.bumpers) {
            case CarShape::Bumpers::Painted: Paint(end > 0 ? FrontBumper : BackBumper); break;
            case CarShape::Bumpers::Black: Ink(palette::rubber); break;
            case CarShape::Bumpers::Chrome: Ink(chrome, Surface::Chrome); break;
        }
        if (!isNear) return band.Draw(pen, {0, .95f, 1.1f, 2}, {foot, head}, bumperDepth);
        padded.Draw(pen, {0, .5f, .93f, 1.08f, 1.45f, 1.98f}, {0, .2f, .8f, 1});
        Paint(end > 0 ? FrontBumper : BackBumper);
        band.Draw(pen, {0, .5f, .98f}, {shape.clearance, foot}, .004f);
        Ink(black);
        for (const Vec2& slot : {Vec2(0, .45f), Vec2(.58f, .85f)})
            face.Draw(pen, {slot.x, slot.y}, {shape.clearance + .025f, foot - .005f}, .014f);
    }

    void Underside() {
        const float x = shape.width / 2 - .3f, reach = skin.ArchRadius();
        Ink(black);
        pen.Box({0, shape.clearance, shape.BackAxle() - reach},
                {x, std::min(shape.wheelRadius + reach, shape.nose + .05f), shape.FrontAxle() + reach * .7f});
    }

    /// The lip round a wheel, and the dark well behind it.
    void Arch(float axle) {
        const auto rim = [&](float angle, float out) {
            const float radius = skin.ArchRadius() + out;
            const float z = axle + radius * std::cos(angle), y = shape.wheelRadius + radius * std::sin(angle);
            return side.point(z, glm::clamp(y, shape.clearance, skin.Shoulder(z)));
        };
        const std::vector<float> angles = Steps(-.35f, glm::pi<float>() + .35f, 10);
        shape.bumpers == CarShape::Bumpers::Black ? Ink(palette::rubber)
                                                  : Paint(Sided(axle > 0 ? FrontLeftFender : BackLeftFender));
        const auto lip = [&](float angle, float out) { return rim(angle, out) + axis::right * (.022f - out * .4f); };
        Sheet{lip, axis::right}.Draw(pen, angles, {-.012f, .045f});
        Ink(black);
        for (std::size_t at = 1; at < angles.size(); ++at) {
            const Vec3 a = lip(angles[at - 1], -.012f), b = lip(angles[at], -.012f), depth = axis::right * .34f;
            pen.Polygon({a, b, b - depth, a - depth}, Vec3(a.x, shape.wheelRadius, axle) - a);
        }
    }

    void Doors() {
        const auto cut = [&](float z) {
            Ink(black);
            side.Draw(pen, {z - seam, z + seam}, Steps(skin.Hem(z), skin.Shoulder(z), 3), .004f);
            top.Draw(pen, {z - seam, z + seam}, {CarSkin::sill, .97f, 1}, .004f);
        };
        const auto handle = [&](float z) {
            const Vec3 spot = side.point(z + .16f, skin.Shoulder(z) - .08f);
            Ink(chrome, Surface::Chrome);
            pen.Box(spot - Vec3(.01f, .014f, .08f), spot + Vec3(.025f, .014f, .08f));
        };
        cut(doorFront), cut(doorMiddle), handle(doorMiddle);
        if (shape.hasBackDoors) cut(doorBack), handle(doorBack);
        const std::vector sills{shape.BackAxle() + skin.ArchRadius(), shape.FrontAxle() - skin.ArchRadius()};
        Ink(palette::rubber);
        side.Draw(pen, sills, {shape.clearance, shape.clearance + .06f}, .008f);
        const float strip = BumperFoot(shape) + bumperHeight;
        if (shape.bumpers == CarShape::Bumpers::Black) side.Draw(pen, sills, {strip - .05f, strip}, .014f);

        const Vec3 stalk = top.point(front.foot - .22f, CarSkin::sill), mirror = stalk + Vec3(.17f, .07f, 0);
        pen.Tube(stalk, mirror, .02f, .02f, 3);
        Paint(Sided(FrontLeftDoor));
        pen.Ball(mirror, {.09f, .06f, .045f}, 6);
    }

    void Seat(float z) {
        const float x = shape.width * .2f, y = shape.belt, head = std::min(y + .34f, shape.height - .14f);
        Ink(cloth);
        pen.Box({x - .24f, y - .25f, z - .07f}, {x + .24f, head - .2f, z + .07f}, .6f);
        pen.Box({x - .11f, head - .17f, z - .08f}, {x + .11f, head, z + .02f}, .8f);
    }

    void Interior() {
        Tub(back.foot, front.foot, black);
        Seat(doorMiddle + .12f);
        if (shape.hasBackDoors && shape.back == CarShape::Back::Windows) Seat(std::max(doorBack, back.head) + .05f);
        Ink(palette::rubber);
        pen.Box({0, shape.belt - .2f, front.foot - .36f}, {shape.width * .4f, shape.belt + .055f, front.foot - .06f});
        pen.Polygon({{0, shape.height - roofCovering, back.head},
                     {shape.width * .36f, shape.height - roofCovering, back.head},
                     {shape.width * .36f, shape.height - roofCovering, front.head},
                     {0, shape.height - roofCovering, front.head}},
                    -axis::up);
        if (isRight) return;
        const Vec3 hub{shape.width * .2f, shape.belt - .01f, front.foot - .5f};
        const auto grip = [&](float angle) { return hub + Vec3(std::cos(angle), std::sin(angle), 0) * .17f; };
        const std::vector<float> angles = Steps(0, glm::two_pi<float>(), 8);
        for (std::size_t at = 1; at < angles.size(); ++at)
            pen.Tube(grip(angles[at - 1]), grip(angles[at]), .02f, .02f, 3);
    }

    void RoofRail() {
        const Sheet roof = skin.Roof();
        const auto at = [&](float along, float lift) { return roof.point(.8f, along) + axis::up * lift; };
        const Vec3 path[] = {at(.06f, 0), at(.14f, .06f), at(.45f, .05f), at(.76f, .06f), at(.84f, 0)};
        Ink(palette::rubber);
        for (std::size_t end = 1; end < std::size(path); ++end) pen.Tube(path[end - 1], path[end], .02f, .02f, 4);
    }

    void Wing() {
        const Vec3 foot = top.point(.3f - tip, .55f);
        const float span = shape.width * .44f, y = foot.y + .2f;
        Ink(black);
        pen.Box(foot - Vec3(.02f, .03f, .06f), {foot.x + .02f, y, foot.z + .06f});
        Paint(Trunk);
        pen.Box({0, y, foot.z - .2f}, {span, y + .03f, foot.z + .12f});
        pen.Box({span, y - .05f, foot.z - .22f}, {span + .02f, y + .07f, foot.z + .14f});
    }

    float DoorMiddle() const {
        if (shape.windowsPerSide == 1) return back.foot + .1f;
        const float wanted = front.foot - (shape.hasBackDoors ? 1.2f : 1.45f);
        return std::max(std::min(wanted, front.head - .7f), back.head + .35f);
    }

    static constexpr float roofCovering = .12f;

    MeshBuilder& pen;
    const CarShape& shape;
    const bool isNear, isRight;
    const CarSkin skin{shape};
    const Sheet side = skin.Side(), top = skin.Top();
    const Pillar front = skin.FrontPillar(), back = skin.BackPillar();
    const float tip = shape.length / 2;
    const float doorFront = std::min(front.foot, shape.FrontAxle() - skin.ArchRadius() - .08f);
    const float doorMiddle = DoorMiddle();
    const float doorBack = std::min(shape.BackAxle() + skin.ArchRadius() * .55f, doorMiddle - .2f);
};

}  // namespace

SharedMesh CarBodyMesh(const CarShape& shape, CarDetail detail) {
    MeshBuilder pen;
    bool isRight = true;
    pen.Mirrored([&] { HalfCar(pen, shape, detail, std::exchange(isRight, false)).Draw(); });
    return pen.Build();
}

Vec3 PlateSpot(const CarShape& shape, float end) {
    return CarSkin(shape).End(end).At(0, BumperFoot(shape) + bumperHeight / 2).position +
           axis::forward * (end * bumperDepth);
}

}  // namespace forecourt
