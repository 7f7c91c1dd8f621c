#pragma once

#include <span>
#include <vector>

#include "engine/render/MeshUploads.h"
#include "engine/render/Shot.h"

namespace forecourt {

class LineRenderer;
struct Lighting;

/// Draws all that is made of soft, flat blobs: sun, moon and stars, contact shadows, lines and particles.
/// They are added, and then painted in that order with one call.
class SpritePainter {
public:
    explicit SpritePainter(MeshUploads& uploads);

    void AddHeavens(const Shot& shot, const Lighting& lighting);
    void AddContactShadows(std::span<const Subject> subjects);
    void AddLines(const Shot& shot);
    void AddParticles(const Shot& shot, const Lighting& lighting);
    /// Expects premultiplied blending to be on.
    void Paint(const Mat4& worldToClip);
    /// Paints a speck, so that the driver finishes the shader.
    void WarmUp();

private:
    /// A rectangle of half size `core`, grown all round by `radius`.
    struct Sprite {
        Vec3 centre, right, up;
        float radius;
        /// Premultiplied: with no alpha it only adds light.
        Vec4 color;
        /// The share of the radius over which it fades out.
        float softness = 1;
        Vec2 core;
    };
    struct Corner {
        Vec3 position;
        Vec2 offset;
        Vec4 color;
        Vec3 shape;
    };

    void Add(const Sprite& sprite);
    void AddStretch(const Shot& shot, const LineRenderer& line, Vec3 from, Vec3 to);

    MeshUploads& uploads;
    gl::Program program;
    gl::VertexArray layout;
    gl::Buffer buffer;
    std::vector<Corner> corners;
};

}  // namespace forecourt
