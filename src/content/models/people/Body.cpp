/*
 * Draws a person from the neck down into a mesh, with each vertex tied to one or two joints. The
 * bare figure is worked out once as a stack of rings; trunk, belts, skirt and the foot of the neck
 * are derived from it, so that clothes keep its shape at slightly larger sizes. Limbs are drawn
 * around their own axis and then placed on either side. Shapes drawn through Blended or DrawSkirt
 * get their joints after drawing, while hands and shoes take the joint the pen holds. From afar
 * there are fewer rings and sides, and small parts are left out.
 */
#include "content/models/people/PersonMesh.h"
#include "content/models/people/Shell.h"
#include "content/models/people/Skeleton.h"

namespace forecourt {
namespace {

using namespace skeleton;
using Rings = std::vector<Shell::Ring>;
using Top = Look::Top;

constexpr float beltHeight = 0.97f, collarHeight = 1.425f;
constexpr Color darkLeather = Rgb(0x2e2624), brass = Rgb(0xe8c060);

Shell::Ring Round(float y, float radius, std::optional<Color> ink = {}) { return {y, radius, radius, 0, ink}; }

// The ring's own ink is not kept: the copy has the one given here or none. A negative `by` shrinks
// the ring, and a ring of no width would be opened.
Shell::Ring Grown(Shell::Ring ring, float by, std::optional<Color> ink = {}) {
    return {ring.y, ring.halfWidth + by, ring.halfDepth + by, ring.z, ink};
}

class BodyPainter {
public:
    BodyPainter(MeshBuilder& pen, const Look& look, PersonDetail detail)
        : pen(pen), look(look), isNear(detail == PersonDetail::Near) {}

    void Draw() {
        Blended(hips, beltHeight, chest, 1.16f, [&] { DrawTrunk(); });
        if (isNear) Blended(chest, collarHeight, head, neckHeight + 0.03f, [&] { DrawNeck(); });
        if (look.legs == Look::Legs::Skirt) DrawSkirt();
        for (const Side& side : sides) {
            // Shifts along x only, so that heights inside remain heights on the whole body, which
            // Blended reads from the vertices. The mirrored scale lets one arm and one leg serve
            // both sides.
            const auto onSide = [&](float out, auto draw) {
                pen.At(Compose(side.Mirror({out, 0, 0}), {}, side.Mirror(Vec3(1))), draw);
            };
            // The near arm has rings at the elbow and 0.05 to either side of it. The outer ones
            // lie beyond this zone and follow one joint each; the middle one is shared by halves.
            constexpr float bendZone = 0.04f;
            onSide(shouldersApart, [&] {
                Blended(side.elbow, elbowHeight - bendZone, side.shoulder, elbowHeight + bendZone, [&] { DrawArm(); });
                pen.Joint(side.wrist).At({0, wristHeight, 0}, [&] { DrawHand(); });
            });
            onSide(hipsApart, [&] {
                Blended(side.knee, kneeHeight - bendZone, side.hip, kneeHeight + bendZone, [&] { DrawLeg(); });
                pen.Joint(side.ankle);
                DrawShoe();
            });
        }
    }

private:
    // The share is kept as a byte and so must lie between 0 and 1: a half becomes 127, since the
    // fraction is cut off.
    static void Weigh(Vertex& vertex, Joint first, Joint second, float secondShare) {
        vertex.joint = first;
        vertex.secondJoint = second;
        vertex.secondShare = static_cast<std::uint8_t>(255 * secondShare);
    }

    // Counts the vertices, draws, and hands back those added since. Use the span before drawing
    // more, as the mesh may move its vertices when it grows.
    std::span<Vertex> Drawn(auto draw) {
        const std::size_t before = pen.Vertices().size();
        draw();
        return pen.Vertices().subspan(before);
    }

    /// What `draw` draws follows one joint below a height and another above, so that it bends without a gap.
    void Blended(Joint lower, float lowerY, Joint upper, float upperY, auto draw) {
        for (Vertex& vertex : Drawn(draw)) Weigh(vertex, lower, upper, InverseLerp(lowerY, upperY, vertex.position.y));
    }

    // A shirt is tucked into trousers only; with any other legs it hangs out. This settles the
    // height of the hem, how loosely it sits and whether there is a belt.
    bool IsTuckedIn() const {
        return look.top == Top::Uniform || look.top == Top::Blouse || look.top == Top::Dungarees ||
               (look.top == Top::Shirt && look.legs == Look::Legs::Trousers);
    }
    float Hem() const {
        return IsTuckedIn() ? beltHeight : look.top == Top::Suit || look.top == Top::Coat ? 0.85f : 0.9f;
    }
    /// Of the sleeves and the collar.
    Color ShirtColor() const {
        return look.top == Top::Dungarees || look.top == Top::Waistcoat ? look.underColor : look.topColor;
    }
    float LimbSize() const { return (look.isWoman ? 0.84f : 0.97f) + 0.17f * look.build; }

    /// The bare shape, from the crotch to the foot of the neck.
    Rings Figure() const {
        // Rings run upwards, and other methods pick them by place: [0] is the crotch, [1] the seat
        // and the last the collar, so both shapes must keep that order. Build goes mostly to the
        // belly, and in a man forwards: at 1.08 with build 1 the front moves from 0.098 to 0.204,
        // the back only from -0.098 to -0.132.
        const float b = look.build;
        if (look.isWoman)
            return {{0.77f, 0.06f, 0.06f},
                    {0.86f, 0.168f + 0.02f * b, 0.102f + 0.02f * b, -0.01f},
                    {beltHeight, 0.146f + 0.04f * b, 0.098f + 0.035f * b},
                    {1.08f, 0.122f + 0.05f * b, 0.088f + 0.045f * b, 0.004f},
                    {1.23f, 0.148f + 0.02f * b, 0.116f + 0.02f * b, 0.02f},
                    {1.362f, 0.188f, 0.082f + 0.01f * b},
                    {collarHeight, 0.054f, 0.05f}};
        return {{0.77f, 0.06f, 0.06f},
                {0.86f, 0.166f + 0.022f * b, 0.098f + 0.025f * b},
                {beltHeight, 0.152f + 0.048f * b, 0.1f + 0.055f * b, 0.022f * b},
                {1.08f, 0.146f + 0.056f * b, 0.098f + 0.07f * b, 0.036f * b},
                {1.23f, 0.168f + 0.022f * b, 0.114f + 0.036f * b, 0.004f + 0.014f * b},
                {1.37f, 0.2f, 0.092f + 0.015f * b},
                {collarHeight, 0.066f, 0.06f}};
    }

    Rings TopRings() const {
        const float looseness = IsTuckedIn() ? 0.005f : 0.012f;
        const Color ink = look.top == Top::Dungarees ? look.underColor : look.topColor;
        // The cloth starts with a ring cut at the hem, the only one inked before stripes are
        // added. Figure rings must lie above it, so the one at the belt is not doubled when the
        // top is tucked in. From afar those up to 1.2 are left out as well.
        Rings rings{Grown(RingAt(figure, Hem()), looseness, ink)};
        for (const Shell::Ring& ring : figure)
            if (ring.y > Hem() && (isNear || ring.y > 1.2f)) rings.push_back(Grown(ring, 0.005f));
        if (isNear && look.top == Top::Striped) AddStripes(rings, {0.95f, 1.04f, 1.13f, 1.22f});
        if (isNear && look.top == Top::Tee) AddStripes(rings, {1.23f});
        return rings;
    }

    void AddStripes(Rings& rings, std::initializer_list<float> heights) const {
        constexpr float width = 0.042f;
        // Stripes are cut from this copy, since the rings they replace are erased first. `heights`
        // must rise, as the first one marks where erasing begins. Each stripe becomes two rings,
        // the under colour at its foot and the top colour where it ends: the one at 0.95 runs to
        // 0.992. The shoulder rings above 1.3 stay.
        const Rings plain = rings;
        std::erase_if(rings, [&](auto& ring) { return ring.y > *heights.begin() - 0.01f && ring.y < 1.3f; });
        for (const float y : heights)
            rings.insert(rings.end(), {Grown(RingAt(plain, y), 0, look.underColor),
                                       Grown(RingAt(plain, y + width), 0, look.topColor)});
        std::ranges::sort(rings, {}, &Shell::Ring::y);
    }

    void DrawTrunk() {
        const int sideCount = isNear ? 10 : 6;
        pen.Ink(look.legsColor);
        if (look.legs != Look::Legs::Skirt) {
            // Reaches 0.02 above the hem, so that no gap opens under the top. From afar only the
            // last two rings stay, which leaves the seat open below. A skirt needs no seat, as
            // DrawSkirt reaches up to the belt itself.
            Rings seat{Round(figure[0].y, 0), figure[0], figure[0], figure[1], RingAt(figure, Hem() + 0.02f)};
            if (!isNear) seat.erase(seat.begin(), seat.end() - 2);
            Shell(seat, sideCount).Draw(pen);
        }
        const Shell top(TopRings(), sideCount);
        top.Draw(pen);
        PaintTop(top);
        if (look.toolBelt) DrawToolBelt();
        if (!isNear) return;
        if (IsTuckedIn() && look.top != Top::Dungarees) DrawBelt();
        if (look.top == Top::Hoodie)
            pen.Ink(look.topColor.Shaded(0.9f)).Ball({0, 1.4f, -0.085f}, {0.125f, 0.075f, 0.075f}, 6);
    }

    void DrawBelt() {
        // Stands off by 0.01, between the top's 0.005 and the tool belt's 0.018, so that each
        // layer clears the one beneath.
        const auto at = [&](float y) { return Grown(RingAt(figure, y), 0.01f); };
        const Shell belt({at(beltHeight - 0.022f), at(beltHeight + 0.014f)}, 10);
        belt.Draw(pen.Ink(look.top == Top::Blouse ? look.accent : darkLeather));
        belt.Paint(pen.Ink(brass), Oblong({-0.02f, beltHeight - 0.018f}, {0.02f, beltHeight + 0.01f}));
    }

    void DrawToolBelt() {
        constexpr float height = beltHeight - 0.05f, pouchTop = height + 0.01f, pouchBottom = height - 0.14f;
        const auto at = [&](float y) { return Grown(RingAt(figure, y), 0.018f); };
        const Shell belt({at(height - 0.03f), at(height + 0.025f)}, isNear ? 10 : 6);
        belt.Draw(pen.Ink(darkLeather.Shaded(1.6f)));
        if (isNear) belt.Paint(pen.Ink(brass), Oblong({-0.025f, height - 0.024f}, {0.025f, height + 0.02f}));
        const float side = RingAt(figure, height).halfWidth + 0.015f;
        pen.Ink(darkLeather.Shaded(1.9f));
        pen.Mirrored([&] { pen.Box({side - 0.03f, pouchBottom, -0.06f}, {side + 0.035f, pouchTop, 0.05f}); });
        pen.Ink(Rgb(0xd8433a)).Box({-side - 0.02f, pouchBottom - 0.1f, -0.09f}, {-side + 0.02f, pouchTop, -0.065f});
    }

    /// The large shapes show from afar; pockets and buttons only close by.
    void PaintTop(const Shell& top) {
        // The coat ranks what overlaps: broad shapes take 1 and trim takes 2, so that a suit's tie
        // lies over its opening.
        const auto paint = [&](Color ink, const std::vector<Vec2>& outline, float coat = 1) {
            top.Paint(pen.Ink(ink), outline, coat);
        };
        const auto trim = [&](Color ink, const std::vector<Vec2>& outline, float coat = 2) {
            if (isNear) paint(ink, outline, coat);
        };
        const auto trimBothSides = [&](Color ink, const std::vector<Vec2>& outline, float coat = 2) {
            pen.Mirrored([&] { trim(ink, outline, coat); });
        };
        const auto buttons = [&](Color ink, std::initializer_list<float> heights) {
            for (const float y : heights) trim(ink, Oval({0, y}, Vec2(0.009f), 4));
        };
        const auto opening = [&](Color ink, float downTo, float halfWidth) {
            paint(ink, {{0, downTo}, {halfWidth, collarHeight}, {-halfWidth, collarHeight}});
        };
        const auto lapels = [&](float x, float downTo) {
            trimBothSides(look.topColor.Shaded(0.78f), {{x, downTo}, {0.105f, 1.35f}, {0.056f, 1.41f}});
        };
        const std::vector<Vec2> tie{{0, 1.12f}, {0.021f, 1.16f}, {0.009f, 1.42f}, {-0.009f, 1.42f}, {-0.021f, 1.16f}};
        const std::vector<Vec2> collarTip{{0.004f, 1.408f}, {0.042f, 1.362f}, {0.07f, 1.412f}, {0.03f, 1.424f}};
        const Color seam = look.topColor.Shaded(0.8f);

        switch (look.top) {
            case Top::Tee:
            case Top::Striped:
                // The rings have stripes only close by, so one painted band stands in for them
                // from afar. Reaching from -1 to 1, it is far wider than the body and runs right
                // across.
                if (!isNear) paint(look.underColor, Oblong({-1, 1.23f}, {1, 1.27f}), 3);
                break;
            case Top::Shirt:
                trim(look.skin, {{0, 1.37f}, {0.03f, collarHeight}, {-0.03f, collarHeight}}, 1);
                trimBothSides(look.underColor, collarTip);
                trim(seam, Oblong({0.06f, 1.235f}, {0.125f, 1.3f}));
                buttons(look.underColor, {1.03f, 1.13f, 1.22f, 1.31f});
                break;
            case Top::Hoodie:
                trim(seam, {{-0.11f, 0.98f}, {0.11f, 0.98f}, {0.07f, 1.078f}, {-0.07f, 1.078f}});
                trimBothSides(look.underColor, Oblong({0.024f, 1.27f}, {0.033f, 1.41f}));
                break;
            case Top::Coat:
                trim(look.accent, {{0.075f, 1.09f}, {0.135f, 1.1f}, {0.13f, 1.17f}, {0.07f, 1.16f}});
                [[fallthrough]];
            case Top::Jacket:
                // Begins at 0.8, below the hem of a jacket (0.9) and of a coat (0.85), so that the
                // front is open right down to the edge.
                paint(look.underColor,
                      {{-0.03f, 0.8f}, {0.03f, 0.8f}, {0.052f, collarHeight}, {-0.052f, collarHeight}});
                if (look.isWoman) trim(look.skin, {{0, 1.34f}, {0.045f, collarHeight}, {-0.045f, collarHeight}});
                lapels(0.042f, 1.16f);
                trimBothSides(seam, Oblong({0.075f, 1}, {0.13f, 1.015f}));
                break;
            case Top::Suit:
                opening(look.underColor, 1.09f, 0.062f);
                trim(look.accent, tie);
                lapels(0, 1.085f);
                trim(look.underColor, {{0.095f, 1.265f}, {0.135f, 1.265f}, {0.11f, 1.29f}});
                buttons(darkLeather, {0.99f, 1.05f});
                break;
            case Top::Waistcoat:
                opening(look.underColor, 1.17f, 0.085f);
                trimBothSides(look.accent, {{-0.004f, 1.385f}, {0.042f, 1.366f}, {0.042f, 1.404f}});
                buttons(brass, {0.95f, 1.03f, 1.11f});
                break;
            case Top::Dungarees:
                paint(look.topColor, {{-0.15f, 0.9f}, {0.15f, 0.9f}, {0.09f, 1.26f}, {-0.09f, 1.26f}});
                trim(seam, Oblong({-0.045f, 1.12f}, {0.045f, 1.2f}));
                trimBothSides(look.topColor, Oblong({0.06f, 1.25f}, {0.092f, collarHeight}), 1);
                trimBothSides(brass, Oval({0.074f, 1.248f}, Vec2(0.012f), 4));
                if (isNear) PaintBraces();
                break;
            case Top::Uniform:
                paint(look.underColor, tie);
                trimBothSides(seam, collarTip);
                trimBothSides(look.underColor, Oblong({0.055f, 1.24f}, {0.115f, 1.258f}));
                trim(look.accent,
                     {{-0.085f, 1.275f}, {-0.066f, 1.295f}, {-0.066f, 1.322f}, {-0.104f, 1.322f}, {-0.104f, 1.295f}});
                break;
            case Top::Blouse:
                paint(look.skin, Oval({0, collarHeight}, {0.075f, 0.105f}));
                if (isNear)
                    top.Stroke(pen.Ink(look.accent),
                               {{-0.05f, 1.41f}, {-0.03f, 1.365f}, {0, 1.35f}, {0.03f, 1.365f}, {0.05f, 1.41f}}, 0.008f,
                               2);
                break;
        }
    }

    /// The straps of dungarees, crossing on the back.
    void PaintBraces() {
        // Paints the back as though it were the front: z is negated in the rings and the pen is
        // turned half round, which brings them in line with the top again. A ring at z 0.02
        // becomes -0.02 and, once turned, 0.02. The mirrored straps cross where x is 0, at a
        // height of about 1.15.
        Rings turned = TopRings();
        for (Shell::Ring& ring : turned) ring.z = -ring.z;
        const Shell back(turned, 10);
        pen.Ink(look.topColor).At(Place({}, 180), [&] {
            pen.Mirrored([&] { back.Stroke(pen, {{-0.06f, 0.95f}, {0.082f, collarHeight}}, 0.032f); });
        });
    }

    void DrawNeck() {
        const float radius = look.isWoman ? 0.041f : 0.052f;
        const Shell::Ring base = Grown(figure.back(), 0.005f);
        // The first ring is grown as much as the last one of the top, so that the two meet. The
        // highest lies 0.02 above the end of the blend in Draw and so follows the head alone.
        Rings rings{base, Round(collarHeight + 0.012f, radius), Round(neckHeight + 0.05f, radius)};
        const bool isBare = look.isWoman && (look.top == Top::Blouse || look.top == Top::Jacket);
        rings[0].ink = isBare ? look.skin : look.top == Top::Suit ? look.underColor : ShirtColor().Shaded(0.9f);
        rings[1].ink = look.skin.Shaded(0.9f);
        Shell(rings, 10).Draw(pen);
    }

    /// Its hem follows the thighs, each half its own.
    void DrawSkirt() {
        constexpr float hem = 0.52f, looseness = 0.004f;
        const Color ink = look.legsColor;
        const Shell::Ring seat = Grown(figure[1], looseness + 0.004f);
        Shell::Ring bottom = Grown(seat, 0.025f, ink), lining = Grown(seat, -0.08f, ink.Shaded(0.6f));
        bottom.y = hem;
        lining.y = hem + 0.03f;
        Rings rings{bottom, seat, Grown(RingAt(figure, beltHeight), looseness)};
        // Close by, the skirt turns in at the hem: it starts from a darker, narrower ring 0.03
        // higher, goes out to the bottom edge and then up.
        if (isNear) rings.insert(rings.begin(), {lining, bottom});
        // Down to 0.92 the skirt follows the hips, and from 0.65 down the thigh on its own side.
        // The seat ring at 0.86 gets (0.92 - 0.86) / 0.27, about 22 percent, from the thigh.
        // Blended would not do here, as the second joint depends on x.
        for (Vertex& vertex : Drawn([&] { Shell(rings, isNear ? 10 : 6).Draw(pen); }))
            Weigh(vertex, hips, vertex.position.x < 0 ? leftHip : rightHip,
                  InverseLerp(0.92f, 0.65f, vertex.position.y));
    }

    /// A limb that is clothed from `cuff` up. The cloth stands off the skin, so its edge shows.
    void DrawClothed(const Rings& limb, float cuff, Color cloth, Color cuffColor, int sideCount) {
        // Rings within `tooClose` of the cuff give way to the edge rings, which would otherwise
        // lie almost on them: a rolled sleeve ends 0.055 below the elbow and takes the place of
        // the ring at 0.05.
        constexpr float looseness = 0.007f, tooClose = 0.015f;
        Rings rings;
        for (const Shell::Ring& ring : limb)
            if (ring.y < cuff - tooClose) rings.push_back(Grown(ring, 0, look.skin));
        const Shell::Ring edge = RingAt(limb, cuff);
        if (isNear) rings.insert(rings.end(), {edge, Grown(edge, 0, cuffColor), Grown(edge, looseness)});
        rings.push_back(Grown(edge, looseness, cloth));
        // A ring of no width closes the end of the limb and stays as it is, since growing it would
        // leave a hole.
        for (const Shell::Ring& ring : limb)
            if (ring.y > cuff + tooClose) rings.push_back(ring.halfWidth > 0 ? Grown(ring, looseness) : ring);
        Shell(rings, sideCount).Draw(pen);
    }

    void DrawArm() {
        const float size = LimbSize();
        const auto at = [size](float y, float radius) { return Round(y, radius * size); };
        const Rings near{
            at(wristHeight - 0.012f, 0.025f), at(elbowHeight - 0.05f, 0.04f),     at(elbowHeight, 0.04f),
            at(elbowHeight + 0.05f, 0.043f),  at(shoulderHeight - 0.025f, 0.05f), at(shoulderHeight + 0.016f, 0.033f),
            at(shoulderHeight + 0.034f, 0)};
        // The first ring reaches 0.1 below the wrist because DrawHand draws nothing from afar: the
        // skin that shows under the cuff is the hand.
        const Rings far{at(wristHeight - 0.1f, 0.03f), at(elbowHeight, 0.05f), at(shoulderHeight + 0.015f, 0.05f)};
        const float longCuff = isNear ? wristHeight + 0.015f : wristHeight - 0.01f;
        const float cuff = look.sleeves == Look::Sleeves::Long                ? longCuff
                           : look.sleeves == Look::Sleeves::Rolled || !isNear ? elbowHeight - (isNear ? 0.055f : 0)
                                                                              : elbowHeight + 0.12f;
        pen.Ink(look.skin);
        DrawClothed(isNear ? near : far, cuff, ShirtColor(), ShirtColor().Shaded(0.75f), isNear ? 6 : 3);
    }

    void DrawHand() {
        if (!isNear) return;
        pen.Ink(look.skin).At(Place({}, 0, look.isWoman ? 0.92f : 1.06f), [&] {
            Shell({{-0.092f, 0, 0.02f}, {-0.075f, 0.019f, 0.048f}, {-0.03f, 0.023f, 0.043f}, {0.022f, 0.019f, 0.021f}},
                  6)
                .Draw(pen);
            const auto finger = [&](Vec3 root, Vec3 tip, float radius) {
                // Turns the up axis towards the tip, so that the rings are laid out along the
                // finger. Root and tip must differ, or there is no direction.
                pen.At(Compose(root, Quat(axis::up, Direction(tip - root))), [&] {
                    const float length = glm::distance(root, tip);
                    Shell({Round(0, radius), Round(length - 0.008f, radius * 0.9f), Round(length, 0)}, 4).Draw(pen);
                });
            };
            // Fingers shorten with their distance from z = 0.004: the one at 0.01 reaches down to
            // about -0.141, the one at -0.029 only to about -0.129.
            for (const float z : {-0.029f, -0.01f, 0.01f, 0.029f})
                finger({0.002f, -0.066f, z}, {-0.024f, -0.144f + std::abs(z - 0.004f) * 0.45f, z * 1.08f}, 0.0135f);
            finger({-0.004f, -0.022f, 0.022f}, {-0.026f, -0.078f, 0.066f}, 0.015f);
        });
    }

    void DrawLeg() {
        const bool isDraped = look.legs == Look::Legs::Skirt;
        const float size = LimbSize(), seat = (isDraped ? 0.058f : 0.074f) + 0.016f * look.build;
        const auto at = [size](float y, float radius) { return Round(y, radius * size); };
        const bool isBare = look.legs != Look::Legs::Trousers;
        const Rings near{at(ankleHeight - 0.01f, isBare ? 0.036f : 0.044f),
                         at(kneeHeight - 0.07f, 0.058f),
                         at(kneeHeight, 0.058f),
                         at(kneeHeight + 0.06f, 0.064f),
                         {hipHeight - 0.04f, seat, seat + 0.012f},
                         Round(hipHeight + 0.06f, 0)};
        const Rings far{at(ankleHeight - 0.03f, 0.055f), at(kneeHeight, 0.072f), Round(hipHeight, seat + 0.01f)};
        const Rings& leg = isNear ? near : far;
        const int sideCount = isNear ? 7 : 4;
        pen.Ink(look.skin);
        // Trousers start 0.012 above the lowest ring, less than the 0.015 that DrawClothed needs
        // to count a ring as skin, so no skin is drawn. Other legs are clothed from the knee or
        // just above it, under a skirt too.
        const float cuff = isBare ? kneeHeight + (isNear ? 0.07f : 0) : leg.front().y + 0.012f;
        DrawClothed(leg, cuff, look.legsColor, look.legsColor.Shaded(0.7f), sideCount);
    }

    void DrawShoe() {
        const float width = look.isWoman ? 0.047f : 0.055f, length = look.isWoman ? 0.118f : 0.13f, middle = 0.048f;
        if (!isNear) {
            Shell({{0, width * 1.3f, length * 1.3f, middle, look.shoes}, Round(0.13f, 0)}, 4).Draw(pen);
            return;
        }
        const bool isTrainer = std::max({look.shoes.r, look.shoes.g, look.shoes.b}) > 0.5f;
        // The angles pair up to 360, such as 62 and 298, so that the shoe is the same on both
        // sides.
        constexpr float corners[]{22, 62, 115, 160, 200, 245, 298, 338};
        // The ring without size closes the sole from below.
        Shell({{0, 0, 0, middle, isTrainer ? Rgb(0xf4f0e6) : darkLeather},
               {0, width, length, middle},
               {0.02f, width + 0.002f, length + 0.002f, middle, look.shoes},
               {0.058f, width - 0.005f, length - 0.016f, middle - 0.008f},
               {0.098f, 0.036f, 0.046f}},
              corners)
            .Draw(pen);
    }

    MeshBuilder& pen;
    const Look& look;
    const bool isNear;
    // Must come after `look`: members are initialised in the order they are declared, and Figure
    // reads it.
    const Rings figure = Figure();
};

}  // namespace

void DrawBody(MeshBuilder& pen, const Look& look, PersonDetail detail) { BodyPainter(pen, look, detail).Draw(); }

}  // namespace forecourt
