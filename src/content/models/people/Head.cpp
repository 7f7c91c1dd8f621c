/*
 * Draws the head into a mesh: face, hair, hat and features. Hair, the peak of a hat and a full
 * beard are measured from one set of skull rings, and cheeks, eyes and lips are painted on the
 * face shell made from the same rings. Hair comes before the hat, which hides the edge where
 * covered hair stops. The pen's joint is shared state: it starts as the head and moves on to
 * brows, lids, eyes and mouth, so the order of the features matters. From afar only face, hair,
 * hat, plain eyes and a full beard are drawn.
 */
#include "content/models/people/PersonMesh.h"
#include "content/models/people/Shell.h"
#include "content/models/people/Skeleton.h"

namespace forecourt {
namespace {

using namespace skeleton;
using Rings = std::vector<Shell::Ring>;
using Hair = Look::Hair;
using Hat = Look::Hat;

constexpr float crown = 1.76f, hatLine = 1.682f, eyesApart = 0.045f;
/// Each eye lies in the middle of one flat face, so that it can blink and turn without sinking in.
constexpr float nearCorners[]{-162, -127, -95, -66, -41, -9, 9, 41, 66, 95, 127, 162};
constexpr float farCorners[]{-150, -90, -30, 30, 90, 150};
constexpr Color lashes = Rgb(0x241a1a), white = Rgb(0xfbf8f2);

/// The height of the hair's edge at the forehead, the temple, over the ear and at the nape, and how it stands.
struct Haircut {
    float forehead, temple, ear, nape;
    float thickness;
    /// How much higher the fringe is on one side.
    float sweep = 0;
    /// How much the crown rises.
    float volume = 0;
};

// `ear` also steers other methods: below 1.6 DrawEar leaves the ear out (shaggy, bob, long), and
// below 1.55 DrawHair lets the hair fall straight (bob, long).
Haircut CutOf(Hair hair) {
    switch (hair) {
        case Hair::Short: return {1.7f, 1.61f, 1.642f, 1.55f, 0.014f, 0.014f, 0.008f};
        case Hair::Quiff: return {1.708f, 1.6f, 1.642f, 1.55f, 0.012f, 0, 0.008f};
        case Hair::Cropped: return {1.706f, 1.62f, 1.645f, 1.56f, 0.008f};
        case Hair::Balding: return {1.69f, 1.61f, 1.642f, 1.55f, 0.012f};
        case Hair::Afro: return {1.7f, 1.62f, 1.645f, 1.56f, 0.012f};
        case Hair::Shaggy: return {1.686f, 1.58f, 1.585f, 1.52f, 0.02f, -0.016f, 0.006f};
        case Hair::Bob: return {1.674f, 1.505f, 1.495f, 1.495f, 0.021f};
        case Hair::Long: return {1.7f, 1.45f, 1.42f, 1.35f, 0.02f, 0.022f};
        case Hair::Ponytail: return {1.698f, 1.635f, 1.64f, 1.55f, 0.012f, -0.018f};
        case Hair::Bun: return {1.708f, 1.635f, 1.64f, 1.55f, 0.015f};
    }
    return {};
}

class HeadPainter {
public:
    HeadPainter(MeshBuilder& pen, const Look& look, PersonDetail detail)
        : pen(pen), look(look), isNear(detail == PersonDetail::Near) {}

    void Draw() {
        pen.Joint(head);
        const Shell face = Face();
        face.Draw(pen.Ink(look.skin));
        DrawHair();
        DrawHat();
        if (!isNear) {
            pen.Ink(lashes).Mirrored([&] { face.Paint(pen, Oval({0.04f, eyeHeight}, {0.014f, 0.02f}, 4), 3); });
            if (look.beard == Look::Beard::Full) face.Paint(pen.Ink(look.hairColor), Oblong({-1, 1}, {1, 1.56f}), 3);
            return;
        }
        DrawNose();
        // Sets no joint of its own and so has to run before PaintEye, which leaves the pen on
        // another one than the head.
        DrawBeard(face);
        pen.Mirrored([&] {
            DrawEar();
            DrawGlasses();
            PaintCheek(face);
            PaintEye(face);
        });
        PaintMouth(face);
    }

private:
    Rings Skull() const {
        // Build shapes only the lower face: a third of the change reaches 1.585 and nothing from
        // 1.68 up, so hats of one size go on every head. Face picks these rings by place, so their
        // order must stay.
        const float jaw = (look.isWoman ? -0.008f : 0.002f) + 0.012f * look.build;
        return {{1.468f, 0, 0, 0.03f},
                {1.478f, 0.05f + jaw, 0.06f, 0.032f},
                {1.508f, 0.086f + jaw, 0.094f, 0.016f},
                {1.585f, 0.113f + jaw / 3, 0.117f, 0.002f},
                {1.68f, 0.114f, 0.119f, -0.003f},
                {1.738f, 0.078f, 0.083f, -0.006f},
                {crown, 0, 0, -0.008f}};
    }

    std::span<const float> Corners() const { return isNear ? std::span<const float>(nearCorners) : farCorners; }

    Shell Face() const {
        // From afar the face reaches down to 1.41, since the body has no neck at that distance.
        // Hair closes the top of the head, so the crown ring is dropped unless the head is
        // balding, and from afar the ring at 1.68 is then moved up to 1.71 as well.
        Rings rings = isNear ? skull : Rings{{1.41f, 0.045f, 0.045f}, skull[2], skull[4], skull[6]};
        if (look.hair != Hair::Balding) rings.pop_back();
        if (!isNear && look.hair != Hair::Balding) rings.back() = {1.71f, 0.112f, 0.116f};
        return {rings, Corners()};
    }

    // `off` is the distance out from the skull; a negative one sinks the point beneath the skin,
    // which hides an edge.
    Vec3 OnSkull(float degrees, float y, float off) const {
        const Shell::Ring ring = RingAt(skull, y);
        return Shell::Ring{y, ring.halfWidth + off, ring.halfDepth + off, ring.z}.At(degrees);
    }

    // Expects degrees from -180 to 180 with 0 in front; the sign matters to the sweep alone. Short
    // hair at 20 degrees gives 1.7 + 0.014 * 20 / 45 - 0.018 * (20 / 55)^3, about 1.705, and at
    // -20 about 1.693. Behind the ear, at 125, the edge is 35 / 45 of the way to the nape, about
    // 1.57.
    float Hairline(float degrees) const {
        const Haircut cut = CutOf(look.hair);
        const float round = std::abs(degrees);
        if (round < 60) return cut.forehead + cut.sweep * degrees / 45 - 0.018f * std::pow(round / 55, 3.f);
        if (round < 85) return cut.temple;
        return round < 115 ? cut.ear : Lerp(cut.ear, cut.nape, (round - 90) / 45);
    }

    void DrawHair() {
        const bool isBalding = look.hair == Hair::Balding, isCovered = look.hat != Hat::None;
        const Haircut cut = CutOf(look.hair);
        std::vector<float> columns{-160, -125, -92, -66, -54, -20, 20, 54, 66, 92, 125, 160};
        if (!isNear) columns.assign(std::begin(farCorners), std::end(farCorners));
        // Replaces either set above: these run round the back only, from one temple to the other,
        // and the shell is left open in front. DeltaAngle turns 294 into -66 for Hairline.
        if (isBalding) columns = {66, 92, 125, 160, 200, 235, 268, 294};
        const float thickness = isCovered ? 0.007f : cut.thickness;
        const float top = isBalding || isCovered ? hatLine + 0.006f : crown;

        std::vector<float> heights{0, 1.6f, 1.68f, 1.738f, crown};
        if (!isNear) heights = {0, 1.715f, crown};
        Shell::Rows rows(heights.size() + 1);
        for (const float degrees : columns) {
            // Capped at the top because std::clamp below needs its low bound not to exceed the
            // high one.
            const float edge = std::min(Hairline(DeltaAngle(0, degrees)), top);
            auto row = rows.begin();
            // The first row is tucked into the skull, which gives the hair an underside. It stays
            // at 1.498 or higher, since long hair ends below the skull, where there is nothing to
            // tuck it into.
            row++->push_back(OnSkull(degrees, std::max(edge, 1.5f) - 0.002f, -0.006f));
            for (const float height : heights) {
                // The 0 becomes the edge itself. Other heights under the edge fall onto it too, so
                // that every column has the same number of points: with an edge at 1.7, the
                // heights 1.6 and 1.68 give strips of no height.
                const float y = std::clamp(height, edge, top);
                // Hair that is longer than the skull is wide falls straight.
                const float along = cut.ear < 1.55f ? std::max(y, 1.56f) : y;
                // Comparing floats exactly works here, as std::clamp returns one of its arguments
                // unchanged. At the crown the hair closes to a point; at a lower top it thins out
                // to 0.002.
                const float off = y == crown ? 0 : y == top ? 0.002f : thickness + (isNear ? 0 : 0.008f);
                Vec3 point = OnSkull(degrees, along, off);
                // At the crown `off` is 0, so the thickness is added upwards instead: short hair
                // rises by 0.014 + 0.008 to 1.782.
                point.y = y + (top == crown ? (cut.thickness + cut.volume) * InverseLerp(1.69f, 1.745f, y) : 0);
                row++->push_back(point);
            }
        }
        Shell(rows, !isBalding).Draw(pen.Ink(look.hairColor));
        DrawLocks();
    }

    /// What stands away from the skull.
    void DrawLocks() {
        // No ink is set here: the pen still holds the hair colour from DrawHair.
        const int sideCount = isNear ? 6 : 3;
        const auto lock = [&](Vec3 root, Vec3 tip, Vec2 radii) {
            pen.At(Compose(root, Quat(axis::up, Direction(tip - root))), [&] {
                const float length = glm::distance(root, tip);
                const Vec2 slim = radii * 0.8f;
                Shell({{0, 0, 0}, {length * 0.22f, radii.x, radii.y}, {length * 0.65f, slim.x, slim.y}, {length, 0, 0}},
                      sideCount)
                    .Draw(pen);
            });
        };
        if (look.hair == Hair::Ponytail) lock({0, 1.7f, -0.125f}, {0, 1.43f, -0.185f}, {0.048f, 0.045f});
        if (look.hair == Hair::Afro) pen.Ball({0, 1.722f, -0.042f}, {0.163f, 0.128f, 0.152f}, isNear ? 10 : 5);
        if (look.hair == Hair::Bun) pen.Ball({0, 1.775f, -0.075f}, {0.066f, 0.058f, 0.064f}, isNear ? 7 : 4);
        if (look.hair == Hair::Quiff && isNear) lock({-0.09f, 1.722f, 0.07f}, {0.1f, 1.765f, 0.095f}, {0.04f, 0.052f});
    }

    void DrawHat() {
        const auto ring = [](float y, float radius, std::optional<Color> ink = {}, float z = -0.003f) {
            return Shell::Ring{y, radius, radius * 1.05f, z, ink};
        };
        const auto draw = [&](const Rings& rings) { Shell(rings, isNear ? 10 : 5).Draw(pen); };
        const Color ink = look.hatColor, shaded = ink.Shaded(0.8f);
        // Five sides cut further into the circle than ten do, so the hat is wider from afar: its
        // flats lie at 0.15 * cos 36, about 0.121, against 0.135 * cos 18, about 0.128.
        const float fit = isNear ? 0.135f : 0.15f;
        switch (look.hat) {
            case Hat::None: return;
            case Hat::Cap:
                draw({ring(hatLine, fit, ink), ring(1.735f, 0.116f), ring(1.775f, 0.066f), ring(1.785f, 0)});
                DrawPeak(shaded, 0.1f);
                if (isNear) pen.Ink(white).Ball({0, 1.728f, 0.113f}, {0.028f, 0.018f, 0.008f}, 5);
                return;
            case Hat::FlatCap:
                draw({ring(hatLine, fit, shaded), ring(1.715f, 0.146f, ink, 0.015f), ring(1.762f, 0.1f, {}, -0.01f),
                      ring(1.775f, 0)});
                return DrawPeak(shaded, 0.06f);
            case Hat::Beanie:
                return draw({ring(hatLine - 0.008f, fit, shaded), ring(1.718f, fit + 0.002f, ink),
                             ring(1.775f, 0.092f, {}, -0.012f), ring(1.81f, 0, {}, -0.03f)});
            case Hat::Brimmed:
                // The rings follow the surface rather than rise: out along the shaded underside,
                // back over the top of the brim, whose outer ring comes twice to change colour,
                // then up the accent band.
                return draw({ring(hatLine, 0.1f, shaded), ring(1.7f, 0.225f), ring(1.7f, 0.225f, ink),
                             ring(1.696f, fit, look.accent), ring(1.725f, 0.122f, ink), ring(1.795f, 0.1f),
                             ring(1.8f, 0)});
            case Hat::Peaked:
                draw({ring(hatLine, fit, white), ring(1.712f, fit, ink), ring(1.762f, 0.158f, {}, 0.008f),
                      ring(1.79f, 0)});
                if (isNear) pen.Ink(look.accent).Ball({0, 1.732f, 0.142f}, {0.017f, 0.021f, 0.01f}, 5);
                return DrawPeak(lashes, 0.07f);
        }
    }

    void DrawPeak(Color ink, float length) {
        // Two rows run out along the underside and two back over the top, to a root 0.018 higher.
        // The tip goes forward with the cosine: for a length of 0.1 that is 0.116 in the middle
        // and about 0.05 at 70 degrees.
        Shell::Rows rows(4);
        for (const float degrees : isNear ? std::vector<float>{-70, -38, 0, 38, 70} : std::vector<float>{-60, 0, 60}) {
            const Vec3 root = OnSkull(degrees, hatLine - 0.003f, 0);
            const Vec3 tip = root + Vec3(root.x * 0.12f, -0.012f, 0.016f + length * std::cos(glm::radians(degrees)));
            rows[0].push_back(root);
            rows[1].push_back(tip);
            rows[2].push_back(tip);
            rows[3].push_back(root + Vec3(0, 0.018f, 0));
        }
        Shell(rows, false).Draw(pen.Ink(ink));
    }

    Color Flushed(float share) const { return Lerp(look.skin, look.skin * Rgb(0xff9890), share); }

    void DrawNose() {
        const float size = look.isWoman ? 0.78f : look.isOld ? 1.18f : 1;
        pen.Ink(Flushed(0.18f)).At(Place({0, 1.578f, 0.112f}, 0, size), [&] {
            Shell({{-0.015f, 0, 0, 0.004f},
                   {-0.007f, 0.02f, 0.022f, 0.004f},
                   {0.008f, 0.016f, 0.024f, 0.003f},
                   {0.046f, 0, 0, 0.002f}},
                  6)
                .Draw(pen);
        });
    }

    void DrawEar() {
        if (CutOf(look.hair).ear < 1.6f) return;
        pen.Joint(head).Ink(Flushed(0.12f)).At(Compose({0.117f, 1.604f, -0.006f}, Yaw(-25)), [&] {
            Shell({{-0.03f, 0, 0}, {-0.014f, 0.011f, 0.02f}, {0.016f, 0.013f, 0.026f}, {0.03f, 0, 0}}, 4).Draw(pen);
        });
    }

    void PaintCheek(const Shell& face) {
        pen.Joint(head);
        if (look.isWoman) face.Paint(pen.Ink(Flushed(0.26f)), Oval({0.066f, 1.57f}, {0.018f, 0.012f}, 6));
        if (look.isOld) face.Stroke(pen.Ink(look.skin.Shaded(0.86f)), {{0.034f, 1.594f}, {0.062f, 1.592f}}, 0.003f);
    }

    void PaintEye(const Shell& face) {
        const Vec2 centre{eyesApart, eyeHeight};
        const Color brow = look.hairColor.Shaded(look.isOld ? 0.8f : 0.72f);
        face.Stroke(pen.Joint(brows).Ink(brow),
                    {{0.023f, browHeight}, {0.047f, browHeight + 0.005f}, {0.07f, browHeight - 0.002f}},
                    look.isWoman ? 0.0055f : 0.01f, 1.5f);
        if (look.glasses == Look::Glasses::Dark) return;

        const Vec2 size{0.021f, look.isOld ? 0.0155f : 0.018f};
        const Vec2 lash = look.isWoman ? Vec2(0.0025f, 0.0045f) : Vec2(0.001f, 0.003f);
        face.Paint(pen.Joint(lids).Ink(lashes), Oval(centre + lash, size + Vec2(lash.x, 0)), 0.7f);
        // The pen is still on the lids, so lashes and white move together, while iris, pupil and
        // glint follow the eyes. The coats rise from 0.7 to 2.8, so that each shape lies over the
        // one before; of the lashes only a rim along the top and outer side shows.
        face.Paint(pen.Ink(white), Oval(centre, size), 1.3f);
        const Vec2 pupil = centre + Vec2(-0.0015f, 0.002f);
        face.Paint(pen.Joint(eyes).Ink(look.eyes), Oval(pupil, {0.0142f, size.y - 0.0005f}), 2);
        face.Paint(pen.Ink(lashes), Oval(pupil, {0.0085f, 0.0105f}, 6), 2.4f);
        face.Paint(pen.Ink(white), Oval(pupil + Vec2(0, 0.007f), Vec2(0.004f), 4), 2.8f);
    }

    void PaintMouth(const Shell& face) {
        const Color lips =
            look.isWoman ? Lerp(look.skin.Shaded(0.7f), Rgb(0xc03040), 0.7f) : Flushed(0.7f).Shaded(0.58f);
        const float y = mouthHeight;
        face.Stroke(pen.Joint(head).Ink(lips), {{-0.034f, y + 0.009f}, {-0.017f, y}, {0.017f, y}, {0.034f, y + 0.009f}},
                    look.isWoman ? 0.008f : 0.0055f, 2);
        // The face slopes back to the chin, so what closes towards the lips must start well clear of it.
        const float z = RingAt(skull, y).At(9).z + 0.0035f;
        const auto flat = [&](std::initializer_list<Vec2> outline, float lift) {
            std::vector<Vec3> corners;
            for (const Vec2& point : outline) corners.push_back({point.x, y + point.y, z + lift});
            pen.Polygon(corners, axis::forward);
        };
        pen.Joint(mouth).Ink(0x5c1f22);
        flat({{-0.026f, 0.002f},
              {-0.019f, -0.014f},
              {-0.007f, -0.021f},
              {0.007f, -0.021f},
              {0.019f, -0.014f},
              {0.026f, 0.002f}},
             0);
        pen.Ink(white);
        // Lifted by 0.0006, so that the teeth come in front of the dark opening.
        flat({{-0.021f, 0}, {-0.018f, -0.006f}, {0.018f, -0.006f}, {0.021f, 0}}, 0.0006f);
    }

    void DrawBeard(const Shell& face) {
        if (look.beard == Look::Beard::None) return;
        if (look.beard == Look::Beard::Stubble) {
            pen.Ink(Lerp(look.skin, look.hairColor, 0.24f));
            return face.Paint(pen, {{-1, 1.4f}, {1, 1.4f}, {1, 1.562f}, {-1, 1.562f}}, 0.8f);
        }
        pen.Ink(look.hairColor).Mirrored([&] {
            pen.At(Compose({-0.003f, 1.558f, 0.119f}, Euler({0, 17, -103})),
                   [&] { Shell({{0, 0.005f, 0.006f}, {0.022f, 0.013f, 0.012f}, {0.056f, 0, 0}}, 4).Draw(pen); });
        });
        if (look.beard != Look::Beard::Full) return;

        Shell::Rows rows(4);
        for (const float degrees : {-88, -66, -42, -16, 16, 42, 66, 88}) {
            // `back` runs from 0.18 beside the chin to 1 near the ears, lifting the beard's edge
            // from 1.516 through about 1.56 at 42 degrees to 1.615. The last row sinks 0.002 into
            // the skin, which closes the gap behind the hair.
            const float back = std::abs(degrees) / 88, edge = back < 0.2f ? 1.516f : 1.51f + 0.105f * back;
            const Vec3 jaw = OnSkull(degrees, 1.5f, 0.016f);
            rows[0].push_back({jaw.x * 0.3f, 1.435f + 0.03f * back, 0.06f});
            rows[1].push_back(jaw + Vec3(0, -0.05f + 0.05f * back, 0));
            rows[2].push_back(OnSkull(degrees, edge - 0.014f - 0.02f * back, 0.015f));
            rows[3].push_back(OnSkull(degrees, edge, -0.002f));
        }
        Shell(rows, false).Draw(pen);
    }

    void DrawGlasses() {
        if (look.glasses == Look::Glasses::None) return;
        constexpr float rim = 0.0045f;
        const Vec2 size{0.034f, 0.028f};
        pen.Joint(head).Ink(look.isWoman ? look.accent : lashes);
        const Vec3 hinge{0.084f, eyeHeight + 0.008f, 0.112f}, temple{0.119f, eyeHeight + 0.012f, 0.045f};
        pen.Tube(hinge, temple, 0.003f, 0.003f, 3)
            .Tube(temple, {0.122f, eyeHeight + 0.012f, -0.01f}, 0.003f, 0.003f, 3);
        // Half of the bridge; the halves of both sides join at x = 0.
        pen.Wall({0, eyeHeight + 0.005f}, {0.018f, eyeHeight + 0.01f}, 0.131f);
        pen.At(Place({eyesApart + 0.004f, eyeHeight, 0.122f}, 16), [&] {
            // Both ovals have the same number of corners, so index i matches in each. A stretch of
            // rim is two triangles; a dark lens takes one, from the outer edge to the centre, and
            // so fills the whole oval.
            const auto outer = Oval({}, size + rim / 2), inner = Oval({}, size - rim / 2);
            for (std::size_t i = 0; i < outer.size(); ++i) {
                const std::size_t next = (i + 1) % outer.size();
                const bool isDark = look.glasses == Look::Glasses::Dark;
                pen.Polygon({{outer[i], 0}, {outer[next], 0}, {isDark ? Vec2() : inner[next], 0}}, axis::forward);
                if (!isDark) pen.Polygon({{outer[i], 0}, {inner[next], 0}, {inner[i], 0}}, axis::forward);
            }
        });
    }

    MeshBuilder& pen;
    const Look& look;
    const bool isNear;
    // Skull reads `look`, so this must be declared after it.
    const Rings skull = Skull();
};

}  // namespace

void DrawHead(MeshBuilder& pen, const Look& look, PersonDetail detail) { HeadPainter(pen, look, detail).Draw(); }

}  // namespace forecourt
