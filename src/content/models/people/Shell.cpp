/*
 * Turns rows of points into a smooth skin and cuts flat outlines to fit its front. The ring
 * constructors sample ellipses into rows and pass them to the first constructor, which gives every
 * point a normal. `Draw` and `Paint` both take their faces from `Band`, so paint is cut against
 * the very faces that are drawn. `Stroke` breaks a path into four-cornered pieces for `Paint`.
 */
#include "content/models/people/Shell.h"

namespace forecourt {
namespace {

Shell::Rows PointsOf(const std::vector<Shell::Ring>& rings, std::span<const float> degrees) {
    Shell::Rows rows;
    for (const Shell::Ring& ring : rings) {
        rows.emplace_back();
        for (const float angle : degrees) rows.back().push_back(ring.At(angle));
    }
    return rows;
}

// The half step puts a side, not a corner, at the front: 4 sides give 45, 135, 225 and 315
// degrees.
std::vector<float> EvenlyRound(int sides) {
    std::vector<float> degrees;
    for (int i = 0; i < sides; ++i) degrees.push_back((i + 0.5f) * 360 / sides);
    return degrees;
}

// Zero for a vector too short to have a direction, where normalising would divide by nothing.
// Callers compare with `Vec3()` to find such faces.
Vec3 Unit(Vec3 v) { return glm::length(v) > 1e-8f ? glm::normalize(v) : Vec3(); }

/// Zero for a triangle without area.
Vec3 Facing(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
    return Unit(glm::cross(b.position - a.position, c.position - a.position));
}

// Right for convex outlines only, as all triangles start at the first corner. Fewer than three
// corners draw nothing.
void DrawFan(MeshBuilder& pen, const std::vector<MeshPoint>& corners) {
    for (std::size_t i = 2; i < corners.size(); ++i)
        if (Facing(corners[0], corners[i - 1], corners[i]) != Vec3())
            pen.Triangle(corners[0], corners[i - 1], corners[i]);
}

/// The part of an outline that lies to the left of the line from `from` to `to`.
std::vector<Vec2> LeftOf(const std::vector<Vec2>& outline, Vec2 from, Vec2 to) {
    // Positive to the left of the line, negative to the right, and in proportion to the distance
    // from it.
    const auto side = [&](Vec2 p) { return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x); };
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (side(a) >= 0) kept.push_back(a);
        // The edge is cut where it crosses the line: sides of 3 and -1 put the cut at 3/4 of the
        // way. A corner exactly on the line was kept above and causes no second cut.
        if (side(a) * side(b) < 0) kept.push_back(Lerp(a, b, side(a) / (side(a) - side(b))));
    }
    return kept;
}

/// The point of a flat face that lies behind `spot`.
MeshPoint Behind(const std::vector<MeshPoint>& face, Vec2 spot) {
    const MeshPoint &a = face[0], &b = face[1], &c = face[2];
    const glm::mat2 edges(Vec2(b.position - a.position), Vec2(c.position - a.position));
    // Solves in x and y for how far `spot` lies along two edges, then applies those shares to
    // depth and normal. A face seen edge-on has no inverse, so `Paint` leaves such faces out
    // first.
    const Vec2 shares = glm::inverse(edges) * (spot - Vec2(a.position));
    const auto blend = [&](Vec3 MeshPoint::* field) {
        return a.*field + (b.*field - a.*field) * shares.x + (c.*field - a.*field) * shares.y;
    };
    return {blend(&MeshPoint::position), Unit(blend(&MeshPoint::normal))};
}

}  // namespace

Vec3 Shell::Ring::At(float degrees) const {
    return {halfWidth * std::sin(glm::radians(degrees)), y, z + halfDepth * std::cos(glm::radians(degrees))};
}

// Takes at least one row, and as many points in each row as in the first.
Shell::Shell(const Rows& points, bool isClosed) : inks(points.size()) {
    const std::size_t columns = points.front().size();
    for (const auto& row : points) {
        rows.emplace_back();
        for (const Vec3& point : row) rows.back().push_back({point});
    }
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
        for (std::size_t column = 0; column < (isClosed ? columns : columns - 1); ++column) {
            const std::size_t next = (column + 1) % columns;
            MeshPoint &a = rows[row][column], &b = rows[row][next], &c = rows[row + 1][next],
                      &d = rows[row + 1][column];
            // The cross product of the diagonals still gives a direction when one side has shrunk
            // to a point, as at the tip of a skull. Between two equal rows it is zero, so each of
            // them keeps the normal of its own side, which makes the crease.
            const Vec3 normal = Unit(glm::cross(c.position - a.position, d.position - b.position));
            for (MeshPoint* corner : {&a, &b, &c, &d}) corner->normal += normal;
        }
    for (auto& row : rows) {
        for (MeshPoint& point : row) point.normal = Unit(point.normal);
        // Repeated only once the normals are done, so both ends of the seam have the same one and
        // `Band` need not wrap round.
        if (isClosed) row.push_back(row.front());
    }
}

Shell::Shell(const std::vector<Ring>& rings, std::span<const float> degrees) : Shell(PointsOf(rings, degrees), true) {
    std::ranges::transform(rings, inks.begin(), &Ring::ink);
}

Shell::Shell(const std::vector<Ring>& rings, int sides) : Shell(rings, EvenlyRound(sides)) {}

std::vector<Shell::Face> Shell::Band(std::size_t row) const {
    constexpr float flatEnough = 0.0005f;
    std::vector<Face> faces;
    for (std::size_t i = 0; i + 1 < rows[row].size(); ++i) {
        Face quad{rows[row][i], rows[row][i + 1], rows[row + 1][i + 1], rows[row + 1][i]};
        // Both halves fold alike, so that paint which is mirrored still lies on the surface.
        if (quad[0].position.x + quad[1].position.x < 0) std::ranges::rotate(quad, quad.begin() + 1);
        const Vec3 first = Facing(quad[0], quad[1], quad[2]), second = Facing(quad[0], quad[2], quad[3]);
        // How far the fourth corner lies off the plane of the other three. Below 0.0005 the quad
        // stays whole; otherwise it becomes two triangles, and a half without area is dropped.
        const float twist = std::abs(glm::dot(first, quad[3].position - quad[0].position));
        if (first != Vec3() && second != Vec3() && twist < flatEnough) {
            faces.push_back(quad);
            continue;
        }
        if (first != Vec3()) faces.push_back({quad[0], quad[1], quad[2]});
        if (second != Vec3()) faces.push_back({quad[0], quad[2], quad[3]});
    }
    return faces;
}

void Shell::Draw(MeshBuilder& pen) const {
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        // A ring without ink goes on in the pen's current colour, which for the lowest rings may
        // be the caller's.
        if (inks[row]) pen.Ink(*inks[row]);
        for (const Face& face : Band(row))
            face.size() == 4 ? pen.Quad(face[0], face[1], face[2], face[3]) : pen.Triangle(face[0], face[1], face[2]);
    }
}

void Shell::Paint(MeshBuilder& pen, const std::vector<Vec2>& outline, float coat) const {
    constexpr float coatThickness = 0.0014f, edgeOn = 0.02f;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
        for (const Face& face : Band(row)) {
            // Leaves out faces that look backwards or sideways. Those that remain run
            // anticlockwise in x and y, which `LeftOf` relies on to keep the inside.
            if (Facing(face[0], face[1], face[2]).z < edgeOn) continue;
            std::vector<Vec2> piece = outline;
            // Cutting along each side in turn leaves the overlap of outline and face, or nothing.
            // It keeps the outline's direction, so outlines should run anticlockwise as well, as
            // those of `Oval` do.
            for (std::size_t i = 0; i < face.size(); ++i)
                piece = LeftOf(piece, Vec2(face[i].position), Vec2(face[(i + 1) % face.size()].position));
            Face corners;
            for (const Vec2& spot : piece) {
                corners.push_back(Behind(face, spot));
                // Each coat lies 0.0014 further out along the normal, so coat 2, at 0.0028, covers
                // coat 1.
                corners.back().position += corners.back().normal * coatThickness * coat;
            }
            DrawFan(pen, corners);
        }
}

void Shell::Stroke(MeshBuilder& pen, const std::vector<Vec2>& path, float width, float coat) const {
    // Half the width, at right angles to the line from the point before to the point after.
    // Neighbouring pieces share this edge, so a bend has no gap. Those two points must differ, or
    // there is no direction.
    const auto across = [&](std::size_t i) {
        const Vec2 along = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        return Vec2(-along.y, along.x) * width / 2.f;
    };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 from = path[i], to = path[i + 1];
        Paint(pen, {from - across(i), to - across(i + 1), to + across(i + 1), from + across(i)}, coat);
    }
}

Shell::Ring RingAt(std::span<const Shell::Ring> rings, float y) {
    // The search leaves out both end rings, so there is a ring on either side of the result even
    // for a height beyond them. It needs two or more rings, sorted upwards. With rings at 0, 1 and
    // 2, a height of 1 gives the pair 1 and 2 with a share of 0.
    const auto above = std::ranges::upper_bound(rings.begin() + 1, rings.end() - 1, y, {}, &Shell::Ring::y);
    const Shell::Ring &a = above[-1], &b = *above;
    const float share = InverseLerp(a.y, b.y, y);
    return {y, Lerp(a.halfWidth, b.halfWidth, share), Lerp(a.halfDepth, b.halfDepth, share), Lerp(a.z, b.z, share)};
}

std::vector<Vec2> Oval(Vec2 centre, Vec2 radii, int corners) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        // The half step gives 8 corners flat sides at the top, bottom, left and right.
        const float angle = 2 * pi * (i + 0.5f) / corners;
        outline.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

std::vector<Vec2> Oblong(Vec2 from, Vec2 to) { return {from, {to.x, from.y}, to, {from.x, to.y}}; }

}  // namespace forecourt
