#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"

namespace forecourt {

/// How a face takes the light.
enum class Surface : std::uint8_t {
    Matte,
    /// Matte, mottled, and darkened by the scenery's patches of shade.
    Ground,
    /// Matte under warm room light, the same by day and night. Also for signs lit from behind.
    Indoor,
    /// Lit like `Indoor`, and darkened like `Ground`.
    Floor,
    /// Matte; shines in its own colour when the lamps are lit.
    Lamp,
    /// Shines in its own colour by day and night, like a tube on a ceiling.
    Glow,
    /// A dark pane that turns warm when the lamps are lit.
    LitWindow,
    /// Softly lit, and clear of the fog however far it is.
    Cloud,
    /// Shows its material's texture, lit like `Indoor`.
    Picture,
    /// As smooth, metallic and worn as its material says.
    Paint,
    /// Metallic, in its ink's own colour whatever its material's; the ink's alpha is its shine, so that a dull one
    /// is black trim. Worn like `Paint`.
    Chrome,
    /// Glossy and see-through; the ink's alpha is its opacity.
    Glass,
    /// See `MeshBuilder::Halo`.
    Halo,
};

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    std::array<std::uint8_t, 4> color{};
    Surface surface = Surface::Matte;
    /// Which of its renderer's materials it takes.
    std::uint8_t slot = 0;
    /// Which of its renderer's joints it follows, and a second one that it follows by `secondShare` / 255.
    std::uint8_t joint = 0, secondJoint = 0, secondShare = 0;
};

/// Triangles in memory, made by a `MeshBuilder` and never changed after. Needs no window: it goes to the graphics
/// card when it is first drawn.
struct Mesh {
    static constexpr int maxSlots = 32;

    std::vector<Vertex> vertices;
    /// Three to a triangle, clockwise when seen from its front.
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// For each blend shape, how far it moves each vertex at full weight.
    std::vector<std::vector<Vec3>> blendShapes;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace forecourt
