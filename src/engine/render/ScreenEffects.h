#pragma once

#include <optional>

#include "engine/render/Gl.h"

namespace forecourt {

class MeshPainter;
class Shot;

/// What is done to the finished picture of the world. All expect the depth test and blending to be off.
class ScreenEffects {
public:
    ScreenEffects();

    void DrawOutlines(const Shot& shot, MeshPainter& meshes, const gl::Target& picture);
    void Blur(const gl::Target& picture);
    /// Uses each shader once, so that the driver finishes it. This spoils the picture.
    void WarmUp(MeshPainter& meshes, const gl::Target& picture);

private:
    void Trace(const gl::Target& mask, const gl::Target& picture, float width) const;
    /// Draws `source` over all of `target` through a program that looks `reach` pixels of the target to each side.
    void Cover(const gl::Program& program, const gl::Target& source, const gl::Target& target, Vec2 reach) const;

    gl::Program outline, blur;
    gl::VertexArray noVertices;
    std::optional<gl::Target> silhouettes, small, smeared;
};

}  // namespace forecourt
