#pragma once

#include <deque>

#include "engine/render/Gl.h"
#include "engine/render/Overlays.h"

namespace forecourt {

class TextureUploads;

/// Draws overlays into the bound framebuffer, which holds colours as they are shown. It needs the GL context for as
/// long as it lives, and leaves blending and face culling off, depth testing and writing on.
class OverlayPainter {
public:
    explicit OverlayPainter(TextureUploads& textures);

    /// Against the depth that the scene has left.
    /// Those held before the camera, or the others.
    void PaintWorld(const Overlays& overlays, bool held, const Mat4& worldToClip);
    void PaintScreen(const Overlays& overlays);

private:
    struct Program {
        explicit Program(const char* shading);

        gl::Program program;
        GLint toClip = program.Uniform("toClip");
    };

    void Paint(const Overlay& overlay, const Mat4& toClip, bool isDepthTested);

    TextureUploads& textures;
    /// One for each `Overlay::Shading`.
    std::deque<Program> programs;
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer, indexBuffer;
};

}  // namespace forecourt
