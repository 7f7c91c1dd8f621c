#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace forecourt {

/// A corner of a face. `shade` darkens the ink there.
struct MeshPoint {
    Vec3 position, normal;
    float shade = 1;
    Vec2 uv;
};

/// The transform of something that stands at `position`, turned by `yaw` and `size` times as large.
inline Mat4 Place(Vec3 position, float yaw = 0, float size = 1) { return Compose(position, Yaw(yaw), Vec3(size)); }

/// A number from 0 to 1 that looks random and is always the same for the same point.
float Scatter(Vec3 point);

/// A pen that draws meshes: it has an ink and a place, and every shape is drawn with them.
/// Faces are wound by their normals, so a mirrored place needs no care. What is flat and upright faces +z.
///
///     pen.Ink(0x7a553b).Tube({}, {0, 3, 0}, .2f, .1f).Ink(0x6fa443).Lump({0, 4, 0}, Vec3(1.6f));
class MeshBuilder {
public:
    // The pen

    MeshBuilder& Ink(Color color, Surface surface = Surface::Matte);
    MeshBuilder& Ink(std::uint32_t hex, Surface surface = Surface::Matte) { return Ink(Rgb(hex), surface); }
    /// What follows takes this material of its renderer.
    MeshBuilder& Slot(int slot);
    /// What follows moves with this joint of its renderer, and by `secondShare` with a second one.
    MeshBuilder& Joint(int joint, int secondJoint = 0, float secondShare = 0);

    /// Calls `draw` with the pen's place moved by `local`.
    MeshBuilder& At(const Mat4& local, std::invocable auto&& draw) {
        const Mat4 outer = place;
        SetPlace(outer * local);
        draw();
        return SetPlace(outer);
    }
    MeshBuilder& At(Vec3 offset, std::invocable auto&& draw) { return At(Compose(offset), draw); }
    /// Calls `draw` as it is, and again mirrored in x.
    MeshBuilder& Mirrored(std::invocable auto&& draw) {
        draw();
        return At(Compose({}, {}, {-1, 1, 1}), draw);
    }
    const Mat4& GetPlace() const { return place; }
    MeshBuilder& SetPlace(const Mat4& newPlace);

    // Faces

    MeshBuilder& Triangle(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c);
    MeshBuilder& Quad(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c, const MeshPoint& d);
    /// A flat convex polygon, seen from the side that `outwards` points to.
    MeshBuilder& Polygon(const std::vector<Vec3>& corners, Vec3 outwards);
    /// A level rectangle between two (x, z) corners, seen from above.
    MeshBuilder& Flat(Vec2 from, Vec2 to, float y = 0);
    /// An upright rectangle between two (x, y) corners, seen from +z. `foot` shades its lower edge.
    /// A `Surface::Picture` fills it the right way round.
    MeshBuilder& Wall(Vec2 from, Vec2 to, float z = 0, float foot = 1);
    /// A level disc, seen from above.
    MeshBuilder& Disc(Vec3 centre, float radius, int sides = 12);

    // Solids

    /// Between two opposite corners. `foot` shades its lower edges.
    MeshBuilder& Box(Vec3 from, Vec3 to, float foot = 1);
    /// An (x, y) outline, convex or not, drawn out along z and closed at both ends.
    MeshBuilder& Prism(const std::vector<Vec2>& outline, float fromZ, float toZ);
    /// A smooth surface turned about y. The profile is (radius, height), from the bottom up.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 8);
    /// Open at both ends.
    MeshBuilder& Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
    /// Closed at both ends.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 10);
    MeshBuilder& Ball(Vec3 centre, Vec3 radii, int sides = 8);
    /// An uneven, faceted ball of 8 x `cuts`² triangles, for leaves, rocks and clouds. It is cut off flat at `floor`
    /// of its radius, and `foot` shades its underside.
    MeshBuilder& Lump(Vec3 centre, Vec3 radii, int cuts = 2, float floor = -1, float foot = .68f);

    // Signs and lights

    /// One centred line of capitals, digits and punctuation, read from +z. Small letters are drawn as capitals.
    MeshBuilder& Text(std::string_view text, Vec3 centre, float height);
    static float TextWidth(std::string_view text, float height);
    /// A glow in the ink's colour that always faces the camera. In slot 0 it shows when the lamps are lit;
    /// in any other, when that material has emission.
    MeshBuilder& Halo(Vec3 centre, float radius);

    // Whole meshes

    /// Draws another mesh at the pen's place. It keeps its own inks, slots and joints.
    MeshBuilder& Append(const Mesh& other, const Mat4& local = {});
    /// Adds a blend shape that moves each vertex drawn so far by `offset(vertex)`.
    MeshBuilder& BlendShape(const std::function<Vec3(const Vertex&)>& offset);
    /// The vertices drawn so far, for a last touch such as blending joints by height.
    std::span<Vertex> Vertices() { return mesh.vertices; }
    int TriangleCount() const { return mesh.TriangleCount(); }
    bool IsEmpty() const { return mesh.indices.empty(); }

    /// Hands over what has been drawn. The pen keeps its ink and place, and starts on a new mesh.
    SharedMesh Build();

private:
    std::uint32_t AddVertex(const MeshPoint& point);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Mesh mesh;
    Mat4 place;
    Mat3 normalPlace;
    Color ink;
    /// The surface, slot and joints of the next vertex.
    Vertex blank;
};

}  // namespace forecourt
