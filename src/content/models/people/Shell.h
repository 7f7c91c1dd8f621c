#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace forecourt {

/// A smooth skin over rows of points, and a surface to paint on: a sleeve, a skull, a hat.
class Shell {
public:
    /// A level ellipse. The same ring twice makes a crease.
    struct Ring {
        float y, halfWidth, halfDepth;
        /// Of its centre.
        float z = 0;
        /// The colour from here up.
        std::optional<Color> ink;

        /// At so many degrees from the front towards +x.
        Vec3 At(float degrees) const;
    };
    using Rows = std::vector<std::vector<Vec3>>;

    /// Rows run from the bottom up, and each goes round from the front towards +x.
    Shell(const Rows& points, bool isClosed);
    /// Has a corner at each of `degrees`.
    Shell(const std::vector<Ring>& rings, std::span<const float> degrees);
    /// Has a flat side to the front.
    Shell(const std::vector<Ring>& rings, int sides);

    void Draw(MeshBuilder& pen) const;
    /// Lays a convex (x, y) outline on its front, over whatever was painted in a lower `coat`.
    void Paint(MeshBuilder& pen, const std::vector<Vec2>& outline, float coat = 1) const;
    /// Paints a line that is `width` across.
    void Stroke(MeshBuilder& pen, const std::vector<Vec2>& path, float width, float coat = 1) const;

private:
    using Face = std::vector<MeshPoint>;
    /// The flat faces between a row and the next.
    std::vector<Face> Band(std::size_t row) const;

    std::vector<std::vector<MeshPoint>> rows;
    std::vector<std::optional<Color>> inks;
};

/// The ring at that height, between the two nearest of `rings`.
Shell::Ring RingAt(std::span<const Shell::Ring> rings, float y);

std::vector<Vec2> Oval(Vec2 centre, Vec2 radii, int corners = 8);
std::vector<Vec2> Oblong(Vec2 from, Vec2 to);

}  // namespace forecourt
