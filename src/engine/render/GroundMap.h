#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Gl.h"
#include "engine/render/Scenery.h"

namespace forecourt {

/// One picture of the scenery's patches seen from above: pools of light in its colour, shade and mottling in its
/// alpha. It covers the rectangle round them, and is painted again when they change.
class GroundMap {
public:
    GroundMap() { Paint({}); }

    void Update();
    GLuint GetTexture() const { return texture; }
    /// In world (x, z).
    const Rect& Area() const { return area; }

private:
    struct Source {
        Ref<Scenery> scenery;
        std::size_t patches;
        Mat4 matrix;

        bool operator==(const Source& other) const {
            return scenery.Get() == other.scenery.Get() && patches == other.patches && matrix == other.matrix;
        }
    };

    void Paint(const std::vector<Scenery::Patch>& patches);

    std::vector<Source> sources;
    gl::Texture texture;
    Rect area;
};

}  // namespace forecourt
