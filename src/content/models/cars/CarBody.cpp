/*
 * Builds the meshes of cars and of two-decked trucks, and works out where a truck's decks, ramps
 * and number plates belong. A body is drawn as one half beside the plane x = 0, twice, the second
 * time through a mirrored pen. The parts set a colour, surface and slot on the shared pen, then
 * draw patches of the sheets that CarSkin derives from the shape. A truck is a shortened car shape
 * moved forward for its cab, plus a frame in the truck's own coordinates. Frame, decks and ramps
 * take their heights and ends from the same helpers, so they meet.
 */
#include "content/models/cars/CarBody.h"

#include <algorithm>
#include <utility>

#include "content/models/Palette.h"
#include "content/models/cars/CarSkin.h"

namespace forecourt {
namespace {

constexpr Color black = Rgb(0x1c1d21), chrome = Rgb(0xe4e8ec), amber = Rgb(0xffa21f);
constexpr Color tint{.13f, .2f, .27f, .62f};
// The seam is half a joint's width: joints are drawn from z - seam to z + seam, so one is 14 mm
// across.
constexpr float seam = .007f, bumperDepth = .045f, bumperHeight = .17f;
/// How far across the top the bonnet and the boot lid reach.
constexpr float lid = .78f;
/// How far up the cabin the glass reaches.
constexpr float paneHead = .92f;

float BumperFoot(const CarShape& shape) { return shape.clearance + (shape.nose - shape.clearance) * .2f; }

/// Draws the right half of a car. Through a mirrored pen that is the left one.
class HalfCar {
public:
    // Keeps references to the pen and the shape, so both must outlive it. The sheets and door
    // lines are worked out here once, so the shape must not change before Draw.
    HalfCar(MeshBuilder& pen, const CarShape& shape, CarDetail detail, bool isRight)
        : pen(pen), shape(shape), isNear(detail == CarDetail::Near), isRight(isRight) {}

    // The parts before the early return are drawn in both details and thin out their own cuts when
    // far. What follows it is drawn for the near mesh alone. `spots` has to be set before this
    // call, as the lamps write to it while they are drawn.
    void Draw() {
        Flank();
        Lids();
        Cabin();
        for (const float end : {1.f, -1.f}) Face(end);
        Underside();
        if (shape.hasWing) Wing();
        if (!isNear) return;
        // An axle beyond the end of the body gets no arch. That can happen to a cab that CabOf has
        // cut short.
        for (const float axle : {shape.FrontAxle(), shape.BackAxle()})
            if (std::abs(axle) < tip) Arch(axle);
        Doors();
        Interior();
        if (shape.hasRoofRails) RoofRail();
        if (shape.hasStripe) Stripe();
        if (shape.hasLip) Lip();
    }

    /// Where the lamps are, filled in by the near right half.
    CarLampSpots* spots = nullptr;

private:
    using enum CarSlot;

    // Sets colour, surface and slot in one go, so that nothing lingers from the part before.
    // Geometry takes whatever was set last, so a part has to ink before it draws.
    void Ink(Color color, Surface surface = Surface::Matte, CarSlot slot = Trim) {
        pen.Ink(color, surface).Slot(static_cast<int>(slot));
    }
    void Paint(CarSlot slot) { Ink({}, Surface::Paint, slot); }
    // Relies on CarSlot listing each right-hand slot directly after its left-hand twin: the right
    // half adds one, the left half nothing. HalfFrame counts on the same order for its guards.
    CarSlot Sided(CarSlot left) const { return static_cast<CarSlot>(static_cast<int>(left) + isRight); }
    std::vector<float> Cuts(float from, float to, int near, int far = 1) const {
        return Steps(from, to, isNear ? near : far);
    }

    /// Where the body is cut across between two z: closely round the arches and the ends.
    std::vector<float> Stations(float from, float to) const {
        // Both ends are in the list from the start and other cuts count only strictly between
        // them, so a panel ends exactly where its neighbour begins.
        std::vector<float> zs{from, to};
        const auto offer = [&](float z) {
            if (z > from && z < to) zs.push_back(z);
        };
        for (const float way : {1.f, -1.f}) {
            const float axle = way > 0 ? shape.FrontAxle() : shape.BackAxle();
            // The cuts are even in angle, not in z, so they crowd where the arch rises steeply.
            // With eight pieces the first covers about .08 of the radius and one at the top about
            // .38.
            for (const float angle : Cuts(0, glm::pi<float>(), 8, 3)) offer(axle + skin.ArchRadius() * std::cos(angle));
            // One more cut 4 mm outside each foot of the arch keeps the hem's change of height
            // there within a narrow strip. Without it the change would be stretched out to the
            // next cut.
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
        // Where the hem would rise above the shoulder it is held down to it, so the panel shrinks
        // to no height there instead of folding over.
        const auto at = [&](float z, float up) {
            return side.At(z, glm::mix(std::min(skin.Hem(z), skin.Shoulder(z)), skin.Shoulder(z), up));
        };
        for (std::size_t z = 1; z < zs.size(); ++z)
            for (std::size_t up = 1; up < ups.size(); ++up)
                pen.Quad(at(zs[z - 1], ups[up - 1]), at(zs[z], ups[up - 1]), at(zs[z], ups[up]),
                         at(zs[z - 1], ups[up]));
        // The strip from the sill out to the edge takes the same cuts along z as the side below
        // it, so the two join without gaps, and it shares the side's slot.
        top.Draw(pen, zs, isNear ? std::vector{CarSkin::sill, .97f, 1.f} : std::vector{CarSkin::sill, 1.f});
    }

    // The four panels share their bounds, from the nose through the three door lines to the tail.
    // They are drawn whether or not the shape has back doors; Doors merely adds the seams.
    void Flank() {
        SidePanel(Sided(FrontLeftFender), doorFront, tip);
        SidePanel(Sided(FrontLeftDoor), doorMiddle, doorFront);
        SidePanel(Sided(BackLeftDoor), doorBack, doorMiddle);
        SidePanel(Sided(BackLeftFender), -tip, doorBack);
    }

    void Lid(CarSlot slot, CarSlot fender, float from, float to) {
        std::vector<float> zs = Stations(from, to);
        // Drops the cuts made for the arches, which the lid has no use for, and keeps both ends
        // and the cuts within .3 of the nose or tail. With a tip of 2.2, a cut at 1.5 goes and one
        // at 1.95 stays.
        std::erase_if(zs, [&](float z) { return z != from && z != to && std::abs(z) < tip - .3f; });
        // A lid longer than a metre gets a cut in the middle: one from 1.1 to 2.2 is cut at 1.65.
        // It is appended at the end, so the list has to be sorted again.
        if (isNear && to - from > 1) zs.push_back((from + to) / 2), std::ranges::sort(zs);
        Paint(slot);
        top.Draw(pen, zs, Cuts(0, lid, 2));
        Paint(Sided(fender));
        // Reaches .02 past the sill, over the strip that SidePanel draws. The two are cut at
        // different places along z, and the overlap covers the cracks that this would leave.
        top.Draw(pen, zs, {lid, CarSkin::sill + .02f});
        Ink(black);
        // The last argument lifts the joint 4 mm off the paint, so that the two surfaces don't
        // fight for the same depth.
        if (isNear) top.Draw(pen, zs, {lid - seam, lid + seam}, .004f);
    }

    void Lids() {
        Lid(Hood, FrontLeftFender, front.foot, tip);
        if (shape.back != CarShape::Back::OpenBed) return Lid(Trunk, BackLeftFender, -tip, back.foot);
        constexpr float gate = .18f;
        // An open bed keeps just a strip .18 long at the tail as its lid. With a tip of 2.2 that
        // is -2.2 to -2.02, and the tub takes over from there to the foot of the back pillar.
        Lid(Trunk, BackLeftFender, -tip, gate - tip);
        Tub(gate - tip, back.foot, Rgb(0x33343a));
    }

    /// An open box let into the top of the body, down to the wheel wells.
    void Tub(float from, float to, Color color) {
        // The floor lies 1 cm above the top of the wheel arches, so that the wells don't come
        // through it. Wheel radius .3 and arch radius .36 put it at .67.
        const float floor = shape.wheelRadius + skin.ArchRadius() + .01f;
        const Vec3 a = top.point(from, CarSkin::sill), b = top.point(to, CarSkin::sill);
        // The wider end sets the width, so the floor reaches the wall at both ends even where the
        // body narrows.
        const float x = std::max(a.x, b.x);
        Ink(color);
        pen.Flat({0, from}, {x, to}, floor).Polygon({{x, floor, from}, {x, floor, to}, b, a}, -axis::right);
        // The end walls face into the box, the rear one forward and the front one backward, and
        // rise 4 cm higher in the middle than at the side.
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
        // The frame down the second edge is cut at half the glass height, just where the near
        // glass is cut, so that their corners coincide.
        if (margin > 0) sheet.Draw(pen, {1 - margin, 1}, {0, head / 2, head, 1});
        // From afar the window is opaque and shiny, because Interior isn't drawn then and clear
        // glass would show an empty shell.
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
        // The painted corner at the back is wider when the back pillar leans by more than .4. A
        // foot at -1.9 and a head at -1.3 lean .6, so the last window ends .26 ahead of the pillar
        // instead of .16.
        const Pillar first = front + -.07f, last = back + (back.head - back.foot > .4f ? .26f : .16f);
        Paint(Body);
        wall(first, front);
        wall(back, last);
        // The windows are laid from front to back. `ahead` is the front edge of the next one and
        // moves behind each post as it is drawn.
        Pillar ahead = first;
        for (int window = 1; window <= shape.windowsPerSide; ++window) {
            constexpr float post = .08f;
            // The first post stands at the front door's rear seam and later ones divide the rest
            // evenly. With three windows they stand at 0 and 1/2 of the way to the last pillar.
            // The lower limit of 1 avoids dividing by zero when there is one window, since this is
            // worked out before the loop ends.
            const float z = glm::mix(doorMiddle, last.head, (window - 1.f) / std::max(shape.windowsPerSide - 1, 1));
            const bool isLast = window == shape.windowsPerSide || (isBlind && window > 1);
            const Pillar behind = isLast ? last : Pillar{z + post / 2, z + post / 2 - .04f};
            // A blind car has one window a side at most. From the second on, a single painted wall
            // runs to the last pillar and ends the loop, however many windows the shape asks for.
            if (isBlind && window > 1) {
                Paint(Sided(BackLeftFender));
                wall(behind, ahead);
                break;
            }
            Pane(skin.Window(behind, ahead), 0, 2);
            if (isLast) break;
            // `behind` lies half a post in front of z, so stepping back by a whole post centres
            // the post on z: .04 either side.
            ahead = behind + -post;
            Paint(Body);
            skin.Window(ahead, behind).Draw(pen, {0, 1}, {paneHead, 1});
            // The post is black up to the glass's head, so that the windows read as one band. On a
            // blind car it keeps the body paint set just above.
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
        Paint(end > 0 || shape.IsTruck() ? Body : Trunk);
        // Runs from the clearance up to the height of the top sheet at this very end, so that the
        // face's upper edge follows the edge of bonnet or boot.
        const auto at = [&](float u, float up) {
            return face.point(u, glm::mix(shape.clearance, top.point(end * tip, u).y, up));
        };
        Sheet{at, face.outwards}.Draw(pen, across, Cuts(0, 1, 4, 2));
        // A truck's cab has its lamps at the front only; the frame behind it carries the rest.
        if (shape.IsTruck() && end < 0) return;

        const float high = skin.Shoulder(end * tip) + .02f;
        // The lamps get a band up to .2 tall that stays 15 mm clear of the bumper. If the bumper's
        // foot is at .3, its limit is .485: a high of .72 gives a low of .52, while a high of .6
        // would give .485 and a thinner band.
        const float low = std::max(BumperFoot(shape) + bumperHeight + .015f, high - .2f);
        end > 0 ? HeadLamps(face, low, high) : TailLamps(face, low, high);
        Bumper(face, end);
    }

    // Corners are given as a share across the half face in x and as a height in y. Rim, lens and
    // glow lie at growing distances from the face, .008, .016 and .03, so that each shows in front
    // of the last.
    void Lens(const Sheet& face, Vec2 from, Vec2 to, Color color, CarSlot slot) {
        constexpr float rim = .014f;
        Ink(black);
        if (isNear) face.Draw(pen, {from.x - rim, to.x + rim}, Steps(from.y - rim, to.y + rim, 2), .008f);
        Ink(color, Surface::Paint, slot);
        face.Draw(pen, {from.x, to.x}, Cuts(from.y, to.y, 2), .016f);
        Glow(face.At((from.x + to.x) / 2, (from.y + to.y) / 2, .03f).position, color, slot,
             std::max(to.y - from.y, .08f));
    }

    /// A round lamp in a chrome cup.
    void RoundLens(const Sheet& face, float u, float y, float radius, Color color, CarSlot slot) {
        // From afar a square of the same size does as well.
        const float across = radius / shape.width * 1.6f;
        // A share across the face counts half the car's width, so a radius is doubled and then cut
        // to .8 like the height. Radius .1 on a car 1.7 wide gives .094, about 8 cm each way.
        if (!isNear) return Lens(face, {u - across, y - radius * .8f}, {u + across, y + radius * .8f}, color, slot);
        const MeshPoint centre = face.At(u, y);
        Ink(chrome, Surface::Chrome);
        // The cup starts 10 cm inside the body, so that no gap shows where the face curves away
        // behind it.
        pen.Cylinder(centre.position - centre.normal * .1f, centre.position + centre.normal * .03f, radius + .015f, 10);
        Ink(color, Surface::Paint, slot);
        const Vec3 lens = centre.position + centre.normal * .03f;
        // The ball is flattened to .03 along its own z, which is turned along the face's normal so
        // that the lens bulges straight out.
        pen.At(Compose(lens, LookRotation(centre.normal)), [&] { pen.Ball({}, {radius, radius, .03f}, 8); });
        Glow(lens + centre.normal * .02f, color, slot, radius * 1.4f);
    }

    /// The soft light round a lamp, which shows when its slot is made to glow.
    void Glow(Vec3 centre, Color color, CarSlot slot, float size) {
        if (!isNear) return;
        // Keeps the halo visible round small lamps and modest round large ones: a size of .08
        // would give .21 and is raised to .26, .12 gives .31, and .2 would give .52 and is held at
        // .42.
        pen.Ink(color).Slot(static_cast<int>(slot)).Halo(centre, glm::clamp(size * 2.6f, .26f, .42f));
    }

    void HeadLamps(const Sheet& face, float low, float high) {
        const float middle = (low + high) / 2;
        // Slit lamps take just the top .075 of the band. With the band from .52 to .72 they start
        // at .645, the other kinds at .535.
        const float foot = shape.lamps == CarShape::Lamps::Slit ? std::max(low, high - .075f) : low + .015f;
        const float radius = glm::clamp((high - low) / 2, .07f, .11f);
        switch (shape.lamps) {
            case CarShape::Lamps::Round: RoundLens(face, .68f, middle, radius, palette::neon, HeadLights); break;
            case CarShape::Lamps::Twin:
                for (const float u : {.6f, .8f}) RoundLens(face, u, middle, radius * .78f, palette::neon, HeadLights);
                break;
            default: Lens(face, {.52f, foot}, {.84f, high - .015f}, palette::neon, HeadLights);
        }
        if (spots) spots->head = face.At(.68f, middle, .05f).position;
        // Twin lamps fill the width where the indicator would sit, so theirs goes below the band,
        // from .06 to .015 under it. The others have it in the outer corner, level with the lamp.
        const float indicatorFoot = shape.lamps == CarShape::Lamps::Twin ? low - .06f : foot;
        const float indicatorHead = shape.lamps == CarShape::Lamps::Twin ? low - .015f : high - .03f;
        const Vec2 indicator = shape.lamps == CarShape::Lamps::Twin ? Vec2(.62f, .9f) : Vec2(.87f, .97f);
        Lens(face, {indicator.x, indicatorFoot}, {indicator.y, indicatorHead}, amber, Sided(LeftIndicators));
        if (spots) spots->frontIndicator = face.At(indicator.y - .04f, indicatorFoot, .05f).position;
        Grille(face, low, high);
    }

    void Grille(const Sheet& face, float low, float high) {
        // A slot is tested before the lamps, so even a car with slit lamps gets it. Any other
        // grille is left out with slit lamps.
        if (shape.grille == CarShape::Grille::Slot) {
            Ink(black);
            return face.Draw(pen, Cuts(0, .4f, 2), {low - .05f, low - .015f}, .008f);
        }
        if (shape.lamps == CarShape::Lamps::Slit) return;
        // The dark panel is narrower for twin lamps, whose inner lamp is centred at .6 instead of
        // .68.
        const float reach = shape.lamps == CarShape::Lamps::Twin ? .44f : .48f;
        Ink(black);
        face.Draw(pen, Cuts(0, reach, 2), Cuts(low, high, 2), .008f);
        if (!isNear) return;
        Ink(chrome, Surface::Chrome);
        switch (shape.grille) {
            case CarShape::Grille::Bars:
                for (const float y : Steps(low + .03f, high - .03f, 2))
                    face.Draw(pen, {0, reach - .02f}, {y - .007f, y + .007f}, .02f);
                break;
            case CarShape::Grille::Slats:
                for (const float u : Steps(.06f, reach - .06f, 4))
                    face.Draw(pen, {u - .012f, u + .012f}, {low + .015f, high - .015f}, .02f);
                // Crosses the slats at their heads and lies 2 mm in front of them, so that it
                // isn't lost among them.
                face.Draw(pen, {0, reach}, {high - .02f, high}, .022f);
                break;
            // Any other grille becomes a grid of thin bars, closer to the dark panel than the
            // chrome kinds.
            default:
                Ink(Rgb(0x6a6e74), Surface::Chrome);
                for (const float y : Steps(low + .02f, high - .02f, 3))
                    face.Draw(pen, {0, reach - .01f}, {y - .004f, y + .004f}, .014f);
                for (const float u : Steps(.05f, reach - .04f, 5))
                    face.Draw(pen, {u - .005f, u + .005f}, {low + .01f, high - .01f}, .014f);
        }
    }

    void TailLamps(const Sheet& face, float low, float high) {
        const Color red = Rgb(0xc4161c);
        switch (shape.tailLamps) {
            case CarShape::TailLamps::Band:
                Lens(face, {.5f, low + .04f}, {.83f, high - .03f}, red, TailLights);
                Lens(face, {.85f, low + .04f}, {.97f, high - .03f}, amber, Sided(LeftIndicators));
                Lens(face, {.4f, low + .04f}, {.48f, high - .03f}, palette::neon, ReverseLights);
                break;
            case CarShape::TailLamps::Tall: {
                const float head = high + .02f, foot = std::max(low - .06f, shape.clearance + .3f);
                // The lower 36 % holds indicator and reversing lamp side by side, the rest the red
                // lamp. A foot at .5 and a head at .74 split at .586, with 1 cm left free on
                // either side.
                const float split = glm::mix(foot, head, .36f);
                Lens(face, {.84f, split + .01f}, {.97f, head - .02f}, red, TailLights);
                Lens(face, {.84f, foot}, {.97f, split - .01f}, amber, Sided(LeftIndicators));
                Lens(face, {.72f, foot}, {.82f, split - .01f}, palette::neon, ReverseLights);
                break;
            }
            case CarShape::TailLamps::Round: {
                const float middle = (low + high) / 2, radius = glm::clamp((high - low) / 2, .06f, .08f);
                for (const float u : {.66f, .86f}) RoundLens(face, u, middle, radius, red, TailLights);
                RoundLens(face, .48f, middle, radius * .7f, palette::neon, ReverseLights);
                Lens(face, {.9f, low - .04f}, {.97f, low - .005f}, amber, Sided(LeftIndicators));
            }
        }
        // The spots below are the same for all three layouts; they don't follow the single lenses.
        // Without somewhere to put them the lamps are still drawn.
        if (!spots) return;
        spots->tail = face.At(.7f, (low + high) / 2, .05f).position;
        spots->reverse = face.At(.5f, low + .05f, .05f).position;
        spots->backIndicator = face.At(.92f, low + .02f, .05f).position;
    }

    /// A padded band that runs across the end and round the corner as far as the wheel.
    void Bumper(const Sheet& face, float end) {
        const float foot = BumperFoot(shape), head = foot + bumperHeight;
        const float wheel = (end > 0 ? shape.FrontAxle() : shape.BackAxle()) + end * (skin.ArchRadius() + .01f);
        // `round` goes from 0 in the middle to 1 at the corner over the face, then from 1 to 2
        // along the flank to the wheel. With a tip of 2.2 and the wheel's edge at 1.67, 1.5 is z
        // 1.935. Multiplying by `end` makes the same rule serve the tail.
        const Sheet band{[&](float round, float y) {
                             return round <= 1 ? face.point(round, y)
                                               : side.point(glm::mix(end * tip, wheel, round - 1), y);
                         },
                         {1, 0, end}};
        const Sheet padded{[&](float round, float up) {
                               // The padding has a round profile: nothing at both edges, .8 of the
                               // depth at a fifth of the height, all of it halfway up. The lower
                               // limit of 0 keeps rounding from handing the root a negative
                               // number.
                               const float swell = std::sqrt(std::max(4 * up * (1 - up), 0.f));
                               return band.At(round, glm::mix(foot, head, up), bumperDepth * swell).position;
                           },
                           band.outwards};
        BumperInk(end > 0 ? FrontBumper : BackBumper);
        // From afar a flat band at the full depth stands in for the padding. Its cuts at .95 and
        // 1.1 bevel the corner.
        if (!isNear) return band.Draw(pen, {0, .95f, 1.1f, 2}, {foot, head}, bumperDepth);
        padded.Draw(pen, {0, .5f, .93f, 1.08f, 1.45f, 1.98f}, {0, .2f, .8f, 1});
        // Whatever the bumper is made of, the apron below it is painted, and it shares the
        // bumper's slot so that both take damage together.
        Paint(end > 0 ? FrontBumper : BackBumper);
        band.Draw(pen, {0, .5f, .98f}, {shape.clearance, foot}, .004f);
        Ink(black);
        for (const Vec2& slot : {Vec2(0, .45f), Vec2(.58f, .85f)})
            face.Draw(pen, {slot.x, slot.y}, {shape.clearance + .025f, foot - .005f}, .014f);
    }

    /// Black and chrome bumpers keep their own colour, but are dented, dirtied and rusted with their panel.
    void BumperInk(CarSlot slot) {
        switch (shape.bumpers) {
            case CarShape::Bumpers::Painted: return Paint(slot);
            case CarShape::Bumpers::Black: return Ink(palette::rubber.WithAlpha(.3f), Surface::Chrome, slot);
            case CarShape::Bumpers::Chrome: return Ink(chrome, Surface::Chrome, slot);
        }
    }

    void Underside() {
        const float x = shape.width / 2 - .3f, reach = skin.ArchRadius();
        Ink(black);
        // A dark block .3 narrower than the body on each side stops the view through between the
        // wheels. Its back end is kept at least .2 inside the tail, which matters when the back
        // axle lies beyond the body.
        pen.Box({0, shape.clearance, std::max(shape.BackAxle() - reach, -tip + .2f)},
                {x, std::min(shape.wheelRadius + reach, shape.nose + .05f), shape.FrontAxle() + reach * .7f});
    }

    /// The lip round a wheel, and the dark well behind it.
    void Arch(float axle) {
        const auto rim = [&](float angle, float out) {
            const float radius = skin.ArchRadius() + out;
            const float z = axle + radius * std::cos(angle), y = shape.wheelRadius + radius * std::sin(angle);
            // The height is held between the clearance and the shoulder, so the lip stays on the
            // flank where the circle would leave it.
            return side.point(z, glm::clamp(y, shape.clearance, skin.Shoulder(z)));
        };
        // The arc runs .35 radians, about 20 degrees, below the axle's height at both ends, so
        // that the lip reaches down past the middle of the wheel.
        const std::vector<float> angles = Steps(-.35f, glm::pi<float>() + .35f, 10);
        shape.bumpers == CarShape::Bumpers::Black ? Ink(palette::rubber)
                                                  : Paint(Sided(axle > 0 ? FrontLeftFender : BackLeftFender));
        // The lip stands out most at its inner edge, about 27 mm, and falls to 4 mm at the outer
        // one, where it meets the panel.
        const auto lip = [&](float angle, float out) { return rim(angle, out) + axis::right * (.022f - out * .4f); };
        Sheet{lip, axis::right}.Draw(pen, angles, {-.012f, .045f});
        Ink(black);
        for (std::size_t at = 1; at < angles.size(); ++at) {
            const Vec3 a = lip(angles[at - 1], -.012f), b = lip(angles[at], -.012f), depth = axis::right * .34f;
            // The well goes .34 in towards the middle of the car. Its faces are turned to the
            // wheel's centre, since that is the side it is seen from.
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
            // The seam passed in is the rear edge of a door, so the handle sits .16 ahead of it,
            // on the door itself.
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
        // Ends at the height of the bumper's upper edge, so that the black strip carries on the
        // line of the bumpers.
        if (shape.bumpers == CarShape::Bumpers::Black) side.Draw(pen, sills, {strip - .05f, strip}, .014f);

        const Vec3 stalk = top.point(front.foot - .22f, CarSkin::sill), mirror = stalk + Vec3(.17f, .07f, 0);
        // Still in the rubber set for the sills above; an ink put in between would colour the
        // stalk too.
        pen.Tube(stalk, mirror, .02f, .02f, 3);
        // In the body's slot, so that a dent in the door goes to the door's middle.
        Paint(Body);
        pen.Ball(mirror, {.09f, .06f, .045f}, 6);
    }

    /// Only the shell: the floor and the roof's lining. Seats, dashboard and driver are fitted by the cabin.
    void Interior() {
        // The same open box as a pick-up's bed, between the feet of the two pillars and therefore
        // with its floor above the wheel wells as well.
        Tub(back.foot, front.foot, black);
        Ink(palette::rubber);
        pen.Polygon({{0, shape.height - roofCovering, back.head},
                     {shape.width * .36f, shape.height - roofCovering, back.head},
                     {shape.width * .36f, shape.height - roofCovering, front.head},
                     {0, shape.height - roofCovering, front.head}},
                    -axis::up);
        const float lamp = glm::mix(back.head, front.head, .6f), y = shape.height - roofCovering;
        Ink(palette::bulb, Surface::Paint, InteriorLight);
        // The lamp's top goes 1 mm into the lining, so that no slit shows between them.
        pen.Box({0, y - .02f, lamp - .06f}, {.09f, y + .001f, lamp + .06f});
    }

    /// A darker band along the flank, below the windows.
    void Stripe() {
        const float head = shape.belt - .1f, foot = head - .07f;
        Ink(palette::rubber);
        // Two short pieces, ahead of the front wheel and behind the back one. The sign of the axle
        // tells them apart, so the front axle must lie ahead of the car's middle and the back one
        // behind it.
        for (const float axle : {shape.FrontAxle(), shape.BackAxle()}) {
            const float from = axle > 0 ? axle + skin.ArchRadius() * .6f : -tip + .12f;
            const float to = axle > 0 ? tip - .12f : axle - skin.ArchRadius() * .6f;
            side.Draw(pen, {from, to}, {foot, head}, .006f);
        }
        side.Draw(pen, {shape.BackAxle() + skin.ArchRadius() * .6f, shape.FrontAxle() - skin.ArchRadius() * .6f},
                  {foot, head}, .006f);
    }

    /// A small lip on the boot lid, or on the roof above a hatch.
    void Lip() {
        // A deck higher than .95 is taken for a hatch, which leaves no boot lid to stand the lip
        // on.
        const bool onRoof = shape.deck > .95f;
        Paint(onRoof ? Roof : Trunk);
        if (onRoof) {
            const Sheet roof = skin.Roof();
            const Vec3 edge = roof.point(.75f, 0), middle = roof.point(0, 0);
            pen.Box({0, middle.y - .02f, middle.z - .03f}, {edge.x, middle.y + .025f, middle.z + .16f});
            return;
        }
        // Sits 85 % of the way from the foot of the back pillar to the tail: a foot at -1.4 and a
        // tip of 2.2 put it at -2.08.
        const Vec3 edge = top.point(back.foot - (back.foot + tip) * .85f, .8f);
        const Vec3 middle = top.point(edge.z, 0);
        pen.Box({0, middle.y, edge.z - .05f}, {edge.x, middle.y + .05f, edge.z + .05f});
    }

    void RoofRail() {
        const Sheet roof = skin.Roof();
        const auto at = [&](float along, float lift) { return roof.point(.8f, along) + axis::up * lift; };
        // The first and last points lie on the roof and those between are lifted, so the rail
        // bends down to its own feet.
        const Vec3 path[] = {at(.06f, 0), at(.14f, .06f), at(.45f, .05f), at(.76f, .06f), at(.84f, 0)};
        Ink(palette::rubber);
        for (std::size_t end = 1; end < std::size(path); ++end) pen.Tube(path[end - 1], path[end], .02f, .02f, 4);
    }

    void Wing() {
        const Vec3 foot = top.point(.3f - tip, .55f);
        const float span = shape.width * .44f, y = foot.y + .2f;
        Ink(black);
        // The strut starts 3 cm below the surface, so that it stays rooted where the boot slopes.
        pen.Box(foot - Vec3(.02f, .03f, .06f), {foot.x + .02f, y, foot.z + .06f});
        Paint(Trunk);
        pen.Box({0, y, foot.z - .2f}, {span, y + .03f, foot.z + .12f});
        pen.Box({span, y - .05f, foot.z - .22f}, {span + .02f, y + .07f, foot.z + .14f});
    }

    float DoorMiddle() const {
        if (shape.windowsPerSide == 1) return back.foot + .1f;
        const float wanted = front.foot - (shape.hasBackDoors ? 1.2f : 1.45f);
        // Aims 1.2 behind the front pillar's foot with back doors and 1.45 without, but at least
        // .7 behind its head. Foot 1.0, head .3 and back doors give min(-.2, -.4) = -.4. The outer
        // limit, .35 ahead of the back pillar's head, wins if the two clash.
        return std::max(std::min(wanted, front.head - .7f), back.head + .35f);
    }

    static constexpr float roofCovering = .12f;

    MeshBuilder& pen;
    const CarShape& shape;
    const bool isNear, isRight;
    // Members are initialised in the order they stand here, and each of the following needs
    // earlier ones: the sheets and pillars need the skin, DoorMiddle reads both pillars, and
    // `doorBack` needs `doorMiddle` and `tip`. Moving one up would read a value not yet set.
    const CarSkin skin{shape};
    const Sheet side = skin.Side(), top = skin.Top();
    const Pillar front = skin.FrontPillar(), back = skin.BackPillar();
    const float tip = shape.length / 2;
    const float doorFront = std::min(front.foot, shape.FrontAxle() - skin.ArchRadius() - .08f);
    const float doorMiddle = DoorMiddle();
    // Follows the back arch, but stays .2 behind the middle seam and .05 short of the tail. The
    // last limit is applied outermost, so it holds even if the back axle lies behind the body.
    const float doorBack =
        std::max(std::min(shape.BackAxle() + skin.ArchRadius() * .55f, doorMiddle - .2f), .05f - tip);
};

/// The right half of a truck's frame behind its cab: rails, guards, posts for the decks, and the lamps at the back.
class HalfFrame {
public:
    HalfFrame(MeshBuilder& pen, const CarShape& truck, CarDetail detail, bool isRight, CarLampSpots* spots)
        : pen(pen), truck(truck), isNear(detail == CarDetail::Near), isRight(isRight), spots(spots) {}

    // Works in the coordinates of the whole truck, centred on its middle, so it must be drawn
    // outside the shift that moves the cab forward.
    void Draw() {
        const TruckDecks decks = DecksOf(truck);
        const float railTop = decks.lower - .08f;
        pen.Ink(black).Slot(0);
        pen.Box({.38f, truck.clearance + .08f, -tip + .1f}, {.52f, railTop, tip - .4f});
        pen.Box({0, railTop - .16f, -tip + .12f}, {.38f, railTop - .04f, -tip + .3f});
        pen.Ink(Rgb(0x9aa4ab), Surface::Chrome).Cylinder({.72f, .72f, 1.2f}, {.72f, .72f, 2.3f}, .24f, isNear ? 10 : 6);
        Guard();
        Posts(decks);
        Back();
    }

private:
    void Guard() {
        // The guard clears the tyre by 8 cm all round, as a half ring from axle height to axle
        // height.
        const float axle = truck.BackAxle(), radius = truck.wheelRadius + .08f, x = truck.width / 2;
        pen.Ink({}, Surface::Paint).Slot(static_cast<int>(CarSlot::BackLeftFender) + isRight);
        const std::vector<float> angles = Steps(0, glm::pi<float>(), isNear ? 8 : 3);
        for (std::size_t at = 1; at < angles.size(); ++at) {
            const auto rim = [&](float angle, float out) {
                return Vec3(0, truck.wheelRadius + (radius + out) * std::sin(angle),
                            axle + (radius + out) * std::cos(angle));
            };
            const Vec3 a = rim(angles[at - 1], 0), b = rim(angles[at], 0);
            const Vec3 outA = rim(angles[at - 1], .04f), outB = rim(angles[at], .04f);
            const auto at_ = [](Vec3 p, float px) { return Vec3(px, p.y, p.z); };
            // The upper face is .36 wide and reaches in from the truck's side; the polygon after
            // it closes the 4 cm edge seen from outside.
            pen.Polygon({at_(outA, x - .36f), at_(outA, x), at_(outB, x), at_(outB, x - .36f)}, outA - a);
            pen.Polygon({at_(a, x), at_(b, x), at_(outB, x), at_(outA, x)}, axis::right);
        }
    }

    void Posts(const TruckDecks& decks) {
        const float x = truck.width / 2;
        pen.Ink(Rgb(0x3a3f46), Surface::Chrome).Slot(0);
        // Three posts, near the front, halfway and near the back of the lower deck. They go 10 cm
        // above the upper deck's height, so that the deck is held between them.
        for (const float z : {decks.front - .1f, (decks.front + decks.back) / 2, decks.back + .15f})
            pen.Box({x - .14f, truck.clearance + .1f, z - .06f}, {x - .04f, decks.upper + .1f, z + .06f});
    }

    void Back() {
        const float x = truck.width / 2, z = -tip;
        pen.Ink(palette::rubber.WithAlpha(.3f), Surface::Chrome).Slot(static_cast<int>(CarSlot::BackBumper));
        pen.Box({0, .42f, z}, {x - .06f, .6f, z + .22f});
        pen.Ink(black).Slot(0).Box({.55f, .62f, z + .02f}, {x - .08f, .86f, z + .2f});
        const auto lens = [&](float from, float to, Color color, CarSlot slot) {
            pen.Ink(color, Surface::Paint).Slot(static_cast<int>(slot)).Box({from, .66f, z}, {to, .82f, z + .04f});
            if (isNear) pen.Ink(color).Halo({(from + to) / 2, .74f, z - .06f}, .22f);
        };
        lens(.6f, .74f, palette::neon, CarSlot::ReverseLights);
        lens(.76f, 1.0f, Rgb(0xc4161c), CarSlot::TailLights);
        // Reaches to .12 from the truck's side, so it has a positive width only if the truck is
        // wider than 2.28.
        lens(1.02f, x - .12f, amber, isRight ? CarSlot::RightIndicators : CarSlot::LeftIndicators);
        if (!spots) return;
        // These repeat the middles of the boxes above, .67 for .6 to .74 and .88 for .76 to 1.0,
        // so they have to be changed along with them.
        spots->reverse = {.67f, .74f, z - .05f};
        spots->tail = {.88f, .74f, z - .05f};
        spots->backIndicator = {x - .14f, .74f, z - .05f};
    }

    MeshBuilder& pen;
    const CarShape& truck;
    const bool isNear, isRight;
    CarLampSpots* spots;
    const float tip = truck.length / 2;
};

}  // namespace

CarShape CabOf(const CarShape& truck) {
    CarShape cab = truck;
    cab.length = truck.cab;
    cab.axleShift = 0;
    // The copied shift is cleared first, so that FrontAxle gives the unshifted place; otherwise
    // the truck's shift would be counted twice. If that place is 1.5 and the truck's axle lies at
    // .3 seen from the cab's middle, the new shift is 1.2.
    cab.axleShift = cab.FrontAxle() - (truck.FrontAxle() - CabOffset(truck));
    return cab;
}

// Distance from the truck's middle to the cab's, with both noses level. A truck 9 long with a cab
// of 2.4 gives 3.3, so the cab runs from 2.1 to 4.5.
float CabOffset(const CarShape& truck) { return (truck.length - truck.cab) / 2; }

// The lower deck clears the tops of the wheels by .12 and starts just behind the cab. For length
// 9, cab 2.4, wheel radius .5 and height 2.4 this gives lower 1.12, upper 2.62, front 2.05 and
// back -4.45.
TruckDecks DecksOf(const CarShape& truck) {
    const float cabBack = truck.length / 2 - truck.cab;
    return {.lower = truck.wheelRadius * 2 + .12f,
            .upper = truck.height + .22f,
            .front = cabBack - .05f,
            .back = -truck.length / 2 + .05f};
}

// `spots` may be null, and for the far mesh nothing is written to it.
SharedMesh CarBodyMesh(const CarShape& shape, CarDetail detail, CarLampSpots* spots) {
    MeshBuilder pen;
    if (!shape.IsTruck()) {
        bool isRight = true;
        pen.Mirrored([&] {
            HalfCar half(pen, shape, detail, std::exchange(isRight, false));
            if (!isRight && detail == CarDetail::Near) half.spots = spots;
            half.Draw();
        });
        return pen.Build();
    }
    const CarShape cab = CabOf(shape);
    const float offset = CabOffset(shape);
    bool isRight = true;
    pen.Mirrored([&] {
        // True on the first call and false after it, so this counts on the pen drawing the right
        // half before the mirrored one.
        const bool right = std::exchange(isRight, false);
        CarLampSpots* own = right && detail == CarDetail::Near ? spots : nullptr;
        pen.At(axis::forward * offset, [&] {
            HalfCar half(pen, cab, detail, right);
            half.spots = own;
            half.Draw();
        });
        HalfFrame(pen, shape, detail, right, own).Draw();
    });
    // The cab's lamps were noted in the cab's own coordinates, as moving the pen doesn't move
    // them. The spots at the back come from HalfFrame, already in the truck's coordinates, and
    // must not be shifted.
    if (spots && detail == CarDetail::Near) {
        spots->head.z += offset;
        spots->frontIndicator.z += offset;
    }
    return pen.Build();
}

Vec3 PlateSpot(const CarShape& shape, float end) {
    const auto onBumper = [end](const CarShape& body) {
        // Halfway up the bumper the padding has its full depth, so the plate lies on the crest and
        // isn't buried in it.
        return CarSkin(body).End(end).At(0, BumperFoot(body) + bumperHeight / 2).position +
               axis::forward * (end * bumperDepth);
    };
    if (!shape.IsTruck()) return onBumper(shape);
    // The middle of the bar that HalfFrame::Back draws from .42 to .6, and 5 mm behind it. Moving
    // that bar means moving this too.
    if (end < 0) return {0, .51f, -shape.length / 2 - .005f};
    return onBumper(CabOf(shape)) + axis::forward * CabOffset(shape);
}

// Heights are measured from the deck's surface at y 0, while z is that of the truck. The mesh
// therefore has to be raised to the deck's height but not moved along.
SharedMesh DeckMesh(const CarShape& truck, bool isUpper, CarDetail detail) {
    const TruckDecks decks = DecksOf(truck);
    const bool isNear = detail == CarDetail::Near;
    const float front = isUpper ? UpperDeckFront(truck) : decks.front, back = decks.back;
    const float x = truck.width / 2 - .06f;
    MeshBuilder pen;
    pen.Mirrored([&] {
        pen.Ink(Rgb(0x5a6068)).Box({.3f, -.07f, back}, {x - .12f, 0, front});
        if (isNear) {
            pen.Ink(Rgb(0x484d54));
            for (float z = back + .2f; z < front - .1f; z += .35f) pen.Flat({.32f, z}, {x - .14f, z + .06f}, .004f);
        }
        pen.Ink(palette::yellow);
        const float rail = .5f;
        pen.Box({x - .1f, -.09f, back}, {x, .02f, front});
        if (!isUpper) return;
        pen.Box({x - .06f, rail - .04f, back}, {x, rail, front});
        // Posts every 1.5 from the back: a deck from -4.45 to 4.25 gets six, the last at 3.1.
        for (float z = back + .05f; z < front; z += 1.5f) pen.Box({x - .05f, 0, z}, {x - .01f, rail, z + .05f});
    });
    return pen.Build();
}

TruckRamp RampOf(const CarShape& truck, bool isUpper) {
    const TruckDecks decks = DecksOf(truck);
    // Steeper than this, a car's wheels spin on the upper one.
    constexpr float lowerLength = 3.6f, upperLength = 10.6f;
    const float length = isUpper ? upperLength : lowerLength, height = isUpper ? decks.upper : decks.lower;
    // The ramp is the long side of the triangle, hence the arcsine: 1.12 over 3.6 is about 18
    // degrees, 2.62 over 10.6 about 14. A deck higher than its ramp is long would give no valid
    // angle.
    return {length, glm::degrees(std::asin(height / length))};
}

Vec3 StowedRamp(const CarShape& truck, bool isUpper) {
    // Just under the deck's plate and its edges; one longer than its deck stands out at the back.
    constexpr float belowTheDeck = .1f, shortOfTheFront = .15f;
    const TruckDecks decks = DecksOf(truck);
    const float front = (isUpper ? UpperDeckFront(truck) : decks.front) - shortOfTheFront;
    // Gives the ramp's front end, measured from the deck's height. With the deck's back at -4.45,
    // a 3.6 ramp ends flush with it and starts at -.85. A 10.6 one would start at 6.15, is held at
    // 4.1 under a front of 4.25, and so sticks out 2.05 behind.
    return {0, -belowTheDeck, std::min(decks.back + RampOf(truck, isUpper).length, front)};
}

// Unlike the lower deck this one runs on over the cab, to .25 short of the truck's nose.
float UpperDeckFront(const CarShape& truck) { return truck.length / 2 - .25f; }

// Two tracks, each from .34 to 1.02 beside the middle. The origin is at the upper end and the ramp
// runs back to -length, which is what StowedRamp's position assumes.
SharedMesh RampMesh(float length, CarDetail detail) {
    constexpr float apart = .68f, halfWidth = .34f;
    MeshBuilder pen;
    pen.Mirrored([&] {
        const float inner = apart - halfWidth, outer = apart + halfWidth;
        pen.Ink(Rgb(0x5a6068)).Box({inner, -.04f, -length}, {outer, 0, 0});
        if (detail != CarDetail::Near) return;
        pen.Ink(Rgb(0x484d54));
        for (float z = -length + .1f; z < -.1f; z += .25f) pen.Flat({inner + .02f, z}, {outer - .02f, z + .05f}, .004f);
        pen.Ink(palette::yellow);
        for (const float x : {inner, outer - .04f}) pen.Box({x, -.04f, -length}, {x + .04f, .05f, 0});
    });
    return pen.Build();
}

}  // namespace forecourt
