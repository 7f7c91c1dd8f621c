#pragma once

#include <map>

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace forecourt {

/// The graphics card's copies of the textures that have been drawn. It needs the GL context for as long as it lives.
class TextureUploads {
public:
    /// Brings the copy up to date and binds it. No texture, or an empty one, is plain white.
    void Bind(const TexturePtr& texture, int unit);
    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Copy {
        gl::Texture name;
        IVec2 size;
        std::uint64_t version = 0;
    };

    static void Update(Copy& copy, const Texture& texture);

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies;
    TexturePtr white = std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 255}));
};

}  // namespace forecourt
