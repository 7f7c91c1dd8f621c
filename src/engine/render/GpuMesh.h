#pragma once

#include <span>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace forecourt {

/// A mesh on the graphics card, with its triangles sorted by the shader that draws them.
class GpuMesh {
public:
    /// Those before `Ground` cast shadows.
    enum class Kind { Matte, Glossy, Picture, Ground, Glass, Halo };
    struct Part {
        Kind kind = Kind::Matte;
        /// Of a picture, since each has a texture of its own.
        int slot = 0;
        int firstTriangle = 0, triangles = 0;
    };
    enum class Use { Rigid, Deformed };

    GpuMesh(const Mesh& mesh, Use use);

    /// Moves the vertices of a mesh that was made to be deformed.
    void Deform(std::span<const Vertex> moved);

    std::span<const Part> Parts() const { return parts; }
    /// All the triangles of the kinds before `end`.
    Part Before(Kind end) const;
    int SlotCount() const { return slotCount; }
    void Draw(const Part& part) const;

private:
    std::vector<std::uint32_t> SortIntoParts(const Mesh& mesh);

    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    std::vector<Part> parts;
    int slotCount = 1;
};

}  // namespace forecourt
