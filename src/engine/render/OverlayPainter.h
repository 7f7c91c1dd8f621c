#pragma once

#include <array>

#include "engine/render/Overlays.h"

namespace forecourt {

class TextureUploads;

/// Draws overlays into the bound framebuffer, which holds colours as they are shown. It needs the GL context for as
/// long as it lives, and leaves blending and face culling off, depth testing and writing on.
class OverlayPainter {
public:
    explicit OverlayPainter(TextureUploads& textures);
    OverlayPainter(const OverlayPainter&) = delete;
    ~OverlayPainter();

    /// Against the depth that the scene has left.
    void PaintWorld(const Overlays& overlays);
    void PaintScreen(const Overlays& overlays);

private:
    struct Program {
        unsigned name = 0;
        int toClip = 0;
    };

    void Paint(const Overlay& overlay, const Mat4& toClip, bool isDepthTested);

    TextureUploads& textures;
    std::array<Program, static_cast<std::size_t>(Overlay::Shading::Arc) + 1> programs;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
};

}  // namespace forecourt
