/*
 * Builds a mesh from simple shapes. Most shapes end in `AddVertex`, which applies the current
 * place, ink, slot and joints, and `AddTriangle`, which drops slivers and turns the triangle to
 * face along its normals; thus shapes may list corners either way round. `Halo` and `Append` write
 * their indices themselves, since a halo has no area until it is drawn. Round shapes are lathed
 * upright and then placed with `At`. `Build` hands the mesh over and leaves the builder with an
 * empty one.
 */
#include "engine/render/MeshBuilder.h"

#include <utility>

#include "engine/render/Lettering.h"
#include "engine/system/Log.h"

namespace forecourt {
namespace {

/// What glass is given when its ink is opaque.
constexpr float usualGlassOpacity = .35f;

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + .5f); }

// A vector without length becomes up, so that no division by zero reaches the mesh.
Vec3 Unit(Vec3 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : axis::up;
}

/// The level direction `step` of `steps` round the circle.
Vec3 Around(int step, int steps) {
    // The remainder makes the last step land exactly on the first, with no rounding between them.
    const float angle = static_cast<float>(step % steps) * 2 * pi / static_cast<float>(steps);
    return {std::cos(angle), 0, std::sin(angle)};
}

/// A place at `from` whose y points to `to`.
Mat4 Along(Vec3 from, Vec3 to) {
    const Vec3 up = Unit(to - from);
    // Crossing with an axis that is nearly parallel would give almost nothing, so a steeply
    // sideways `up` takes another one.
    const Vec3 side = Unit(glm::cross(up, std::abs(up.x) < .9f ? axis::right : axis::forward));
    return {Vec4(side, 0), Vec4(up, 0), Vec4(glm::cross(side, up), 0), Vec4(from, 1)};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// 1 for an outline that runs from x towards y, otherwise -1.
float TurnOf(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area < 0 ? -1 : 1;
}

/// Fills an outline with triangles by cutting off one ear after another.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    const float turn = TurnOf(outline);
    std::vector<std::array<Vec2, 3>> triangles;
    // Looks at three neighbours at a time and cuts off the middle one, `tip`, if the triangle is
    // an ear; n points give n - 2 triangles. If a full round finds no ear, as can happen when an
    // outline crosses itself, the loop ends with what it has.
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const std::size_t tip = (i + 1) % outline.size();
        const Vec2 a = outline[i], b = outline[tip], c = outline[(i + 2) % outline.size()];
        const auto isInside = [&](Vec2 p) {
            // Points equal to a corner do not block the ear, so an outline may touch itself at a
            // point. Those on an edge do block it.
            return p != a && p != b && p != c && turn * Cross(b - a, p - a) >= 0 && turn * Cross(c - b, p - b) >= 0 &&
                   turn * Cross(a - c, p - c) >= 0;
        };
        // A tip that bends inwards is no ear. A straight one passes, and its flat triangle is
        // dropped later by `AddTriangle`.
        if (turn * Cross(b - a, c - b) < 0 || std::ranges::any_of(outline, isInside)) {
            ++i;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
        i = 0;
    }
    return triangles;
}

}  // namespace

float Scatter(Vec3 point) {
    // Rounding to 1/64 gives points that differ by a tiny error the same number in nearly all
    // cases: .01 and .02 both fall in cell 1.
    const glm::uvec3 cell(glm::ivec3(glm::round(point * 64.f)));
    std::uint32_t mixed = cell.x * 0x8da6b343u + cell.y * 0xd8163841u + cell.z * 0xcb1ab31fu + 0x9e3779b9u;
    mixed = (mixed ^ mixed >> 16) * 0x7feb352du;
    mixed = (mixed ^ mixed >> 15) * 0x846ca68bu;
    // The upper 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(mixed >> 8) / (1 << 24);
}

MeshBuilder& MeshBuilder::Ink(Color color, Surface surface) {
    // An alpha of exactly 1 counts as not given; .8 would be kept.
    ink = surface == Surface::Glass && color.a == 1 ? color.WithAlpha(usualGlassOpacity) : color;
    blank.surface = surface;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(int slot) {
    if (slot < 0 || slot >= Mesh::maxSlots) Log::Fatal("A mesh has no material slot {}", slot);
    blank.slot = static_cast<std::uint8_t>(slot);
    return *this;
}

MeshBuilder& MeshBuilder::Joint(int joint, int secondJoint, float secondShare) {
    blank.joint = static_cast<std::uint8_t>(joint);
    blank.secondJoint = static_cast<std::uint8_t>(secondJoint);
    // Kept in 255ths: .25 becomes 64.
    blank.secondShare = ToByte(secondShare);
    return *this;
}

MeshBuilder& MeshBuilder::SetPlace(const Mat4& newPlace) {
    place = newPlace;
    // Under uneven scale, normals need the inverse transpose to stay square to their face.
    // Stretched by 2 along x, the normal (1, 1, 0) becomes (.5, 1, 0) before it is made unit
    // length. The place is inverted, so no axis may have a scale of 0.
    normalPlace = glm::transpose(glm::inverse(Mat3(place)));
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(const MeshPoint& point) {
    // The blank vertex carries the surface, slot and joints that were set last, so those settings
    // affect later shapes and not earlier ones.
    Vertex& vertex = mesh.vertices.emplace_back(blank);
    vertex.position = place * Vec4(point.position, 1);
    vertex.normal = Unit(normalPlace * point.normal);
    vertex.uv = point.uv;
    const Color color = ink.Shaded(point.shade);
    vertex.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float leastArea = 1e-8f;
    const Vertex &first = mesh.vertices[a], &second = mesh.vertices[b], &third = mesh.vertices[c];
    const Vec3 face = glm::cross(second.position - first.position, third.position - first.position);
    // Written as a negation so that a NaN is dropped as well. Squares are compared to save a root.
    // The vertices stay behind unused.
    if (!(glm::dot(face, face) > leastArea * leastArea)) return;
    // Checked after the place was applied, so this also rights the triangles of a mirrored place.
    if (glm::dot(face, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Triangle(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
    const std::uint32_t corners[] = {AddVertex(a), AddVertex(b), AddVertex(c)};
    AddTriangle(corners[0], corners[1], corners[2]);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c, const MeshPoint& d) {
    const std::uint32_t corners[] = {AddVertex(a), AddVertex(b), AddVertex(c), AddVertex(d)};
    // Split along a-c, so the corners must go round the rim in order.
    AddTriangle(corners[0], corners[1], corners[2]);
    AddTriangle(corners[0], corners[2], corners[3]);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& corners, Vec3 outwards) {
    Vec3 normal;
    // The sum over the fan gives the normal even if the first corners lie in a line. The fan suits
    // convex outlines; `outwards` merely picks the side.
    for (std::size_t i = 2; i < corners.size(); ++i)
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (glm::dot(normal, outwards) < 0) normal = -normal;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec3 corner : corners) AddVertex({corner, normal});
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
    return *this;
}

MeshBuilder& MeshBuilder::Flat(Vec2 from, Vec2 to, float y) {
    // Any two opposite corners will do. In the uv, v runs from 0 at the far edge, high z, to 1 at
    // the near one.
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    return Quad({{low.x, y, low.y}, axis::up, 1, {0, 1}}, {{high.x, y, low.y}, axis::up, 1, {1, 1}},
                {{high.x, y, high.y}, axis::up, 1, {1, 0}}, {{low.x, y, high.y}, axis::up, 1, {0, 0}});
}

MeshBuilder& MeshBuilder::Wall(Vec2 from, Vec2 to, float z, float foot) {
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    // Seen from the front, high x is on the left, so u is 0 there, and v is 0 at the top. The
    // shade goes from `foot` at the bottom to 1.
    return Quad({{low, z}, axis::forward, foot, {1, 1}}, {{high.x, low.y, z}, axis::forward, foot, {0, 1}},
                {{high, z}, axis::forward, 1, {0, 0}}, {{low.x, high.y, z}, axis::forward, 1, {1, 0}});
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, float radius, int sides) {
    std::vector<Vec3> rim;
    for (int side = 0; side < sides; ++side) rim.push_back(centre + Around(side, sides) * radius);
    return Polygon(rim, axis::up);
}

MeshBuilder& MeshBuilder::Box(Vec3 from, Vec3 to, float foot) {
    const Vec3 low = glm::min(from, to), high = glm::max(from, to);
    for (int along = 0; along < 3; ++along)
        for (float end : {0.f, 1.f}) {
            // `along` is the axis the face looks along, and u and v run over the other two. Faces
            // share no vertices, which keeps the edges sharp, and the shade follows the height, so
            // the underside is all `foot`.
            const auto corner = [&](float u, float v) {
                Vec3 share, normal;
                share[along] = end;
                share[(along + 1) % 3] = u;
                share[(along + 2) % 3] = v;
                normal[along] = end * 2 - 1;
                return MeshPoint{glm::mix(low, high, share), normal, Lerp(foot, 1.f, share.y)};
            };
            Quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
        }
    return *this;
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& outline, float fromZ, float toZ) {
    const float back = std::min(fromZ, toZ), front = std::max(fromZ, toZ), turn = TurnOf(outline);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The edge turned by a right angle; `turn` makes it point outwards whichever way the
        // outline runs. In the square (0,0), (1,0), (1,1), (0,1) the first edge gives (0, -1).
        const Vec3 normal = Vec3(b.y - a.y, a.x - b.x, 0) * turn;
        Quad({{a, back}, normal}, {{b, back}, normal}, {{b, front}, normal}, {{a, front}, normal});
    }
    for (const auto& [a, b, c] : Triangulate(outline))
        for (const auto& [z, normal] : {std::pair{back, axis::back}, {front, axis::forward}})
            Triangle({{a, z}, normal}, {{b, z}, normal}, {{c, z}, normal});
    return *this;
}

// Turns a profile of (radius, height) points round the y axis. The normal is square to the line
// between a point's neighbours, so the sides look smooth. It points outwards if the profile runs
// upwards, and inwards if it runs down.
MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    const int rings = static_cast<int>(profile.size());
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int side = 0; side < sides; ++side) {
        const Vec3 out = Around(side, sides);
        for (int ring = 0; ring < rings; ++ring) {
            const Vec2 slope = profile[std::min(ring + 1, rings - 1)] - profile[std::max(ring - 1, 0)];
            AddVertex({out * profile[ring].x + axis::up * profile[ring].y, out * slope.y - axis::up * slope.x});
        }
    }
    // Vertices are stored side by side in columns of `rings`, and the remainder joins the last
    // column to the first: with 2 rings and 6 sides, `at(1, 6)` is `first + 1`. Where the radius
    // is 0, one triangle of the pair has no area and is dropped.
    const auto at = [&](int ring, int side) { return first + side % sides * rings + ring; };
    for (int ring = 1; ring < rings; ++ring)
        for (int side = 0; side < sides; ++side) {
            AddTriangle(at(ring - 1, side), at(ring, side), at(ring, side + 1));
            AddTriangle(at(ring - 1, side), at(ring, side + 1), at(ring - 1, side + 1));
        }
    return *this;
}

MeshBuilder& MeshBuilder::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return At(Along(from, to), [&] { Lathe({{fromRadius, 0}, {toRadius, glm::distance(from, to)}}, sides); });
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    const float length = glm::distance(from, to);
    At(Along(from, to), [&] {
        Disc(axis::up * length, radius, sides);
        // `Disc` faces up, so the lower lid is made in a place that is upside down.
        At(Compose({}, {}, {1, -1, 1}), [&] { Disc({}, radius, sides); });
    });
    return Tube(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Ball(Vec3 centre, Vec3 radii, int sides) {
    // 8 sides give 5 steps: four rings, 36 degrees apart, between the two poles. The arc runs from
    // the bottom up, as `Lathe` needs for normals that point outwards.
    const int steps = sides / 2 + 1;
    std::vector<Vec2> arc{{0, -1}};
    for (int step = 1; step < steps; ++step) {
        const float angle = pi * static_cast<float>(step) / static_cast<float>(steps);
        arc.emplace_back(std::sin(angle), -std::cos(angle));
    }
    arc.emplace_back(0, 1);
    return At(Compose(centre, {}, radii), [&] { Lathe(arc, sides); });
}

// Cuts each face of an octahedron into `cuts` * `cuts` triangles, pushes the corners out to a ball
// and nudges them: 2 cuts give 8 * 4 = 32 triangles.
MeshBuilder& MeshBuilder::Lump(Vec3 centre, Vec3 radii, int cuts, float floor, float foot) {
    constexpr float unevenness = .26f, facetedness = .7f;
    for (int octant = 0; octant < 8; ++octant) {
        const Vec3 signs(octant & 1 ? 1 : -1, octant & 2 ? 1 : -1, octant & 4 ? 1 : -1);
        const auto corner = [&](int i, int j) {
            Vec3 out = Unit(Vec3(i, cuts - i - j, j) * signs);
            // The nudge depends on nothing but the position, so triangles that meet in a corner
            // move it alike and leave no crack. It also makes lumps at different centres differ.
            const Vec3 nudge(Scatter(out + centre), Scatter(out * 2.f + centre), Scatter(out * 3.f + centre));
            out = Unit(out + (nudge - .5f) * unevenness);
            // `floor` is a share of the radius: 0 cuts the lump off level with its centre, -1
            // leaves it nearly whole.
            return MeshPoint{centre + radii * Vec3(out.x, std::max(out.y, floor), out.z), out,
                             Lerp(foot, 1.f, out.y * .5f + .5f)};
        };
        const auto facet = [&](MeshPoint a, MeshPoint b, MeshPoint c) {
            const Vec3 flat = Unit(a.normal + b.normal + c.normal);
            for (MeshPoint* point : {&a, &b, &c}) point->normal = Lerp(point->normal, flat, facetedness);
            Triangle(a, b, c);
        };
        for (int i = 0; i < cuts; ++i)
            for (int j = 0; i + j < cuts; ++j) {
                facet(corner(i, j), corner(i + 1, j), corner(i, j + 1));
                // The triangles that stand on their heads, one fewer in each row than the upright
                // ones.
                if (i + j < cuts - 1) facet(corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1));
            }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Text(std::string_view text, Vec3 centre, float height) {
    const float halfThickness = height * .092f;
    // Whoever looks at +z from its front has -x to the right.
    const auto corner = [&](Vec2 point) { return MeshPoint{centre + Vec3(-point.x, point.y, 0), axis::forward}; };
    for (const Stroke& stroke : StrokesOf(text)) {
        const Vec2 from = stroke.from * height, to = stroke.to * height;
        const bool isDot = from == to;
        const Vec2 way = (isDot ? Vec2(1, 0) : glm::normalize(to - from)) * halfThickness;
        // Lines reach a little past their ends to fill the notch where two meet. A dot has no
        // direction and becomes a square, 2 * .092 of the height wide.
        const Vec2 along = way * (isDot ? 1 : .6f), across(-way.y, way.x);
        Quad(corner(from - along - across), corner(to + along - across), corner(to + along + across),
             corner(from - along + across));
    }
    return *this;
}

float MeshBuilder::TextWidth(std::string_view text, float height) { return LetteringWidth(text) * height; }

MeshBuilder& MeshBuilder::Halo(Vec3 centre, float radius) {
    // All four corners lie at the centre; they are spread by their uv once the camera is known.
    const float reach = radius * glm::length(Vec3(place[0]));
    // Borrowed for these four vertices and put back below, so that the shapes that follow keep
    // their surface.
    const Surface surface = std::exchange(blank.surface, Surface::Halo);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        AddVertex({centre, axis::up, 1, corner * reach});
    // Pushed directly, since `AddTriangle` would drop triangles whose corners coincide.
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
    blank.surface = surface;
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& other, const Mat4& local) {
    return At(local, [&] {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const float size = glm::length(Vec3(place[0]));
        // The copied vertices keep their own colour, surface, slot and joints; the builder's
        // current settings do not touch them. Blend shapes are not brought along.
        for (Vertex vertex : other.vertices) {
            vertex.position = place * Vec4(vertex.position, 1);
            vertex.normal = Unit(normalPlace * vertex.normal);
            // A halo's uv holds its reach, which has to grow with the place. The scale is read off
            // the x axis, so it should be even.
            if (vertex.surface == Surface::Halo) vertex.uv *= size;
            mesh.vertices.push_back(vertex);
        }
        // Mirroring turns triangles inside out, so their corners are then taken in reverse, 2, 1,
        // 0.
        const bool isMirrored = glm::determinant(Mat3(place)) < 0;
        for (std::size_t i = 0; i < other.indices.size(); i += 3)
            for (std::size_t corner : {0, 1, 2})
                mesh.indices.push_back(first + other.indices[i + (isMirrored ? 2 - corner : corner)]);
    });
}

MeshBuilder& MeshBuilder::BlendShape(const std::function<Vec3(const Vertex&)>& offset) {
    // Covers the vertices made so far, matched by their position in the list, so it belongs after
    // the last shape.
    std::ranges::transform(mesh.vertices, std::back_inserter(mesh.blendShapes.emplace_back()), offset);
    return *this;
}

SharedMesh MeshBuilder::Build() {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    for (const Vertex& vertex : mesh.vertices) {
        // A halo's corners all lie at its centre, so the box must be widened by its reach on every
        // side.
        const float reach = vertex.surface == Surface::Halo ? std::abs(vertex.uv.x) : 0;
        mesh.bounds.Include(Bounds{vertex.position - reach, vertex.position + reach});
    }
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    // Place, ink, slot and joints stay set for the next mesh.
    return std::make_shared<const Mesh>(std::exchange(mesh, {}));
}

}  // namespace forecourt
