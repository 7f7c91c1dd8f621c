/*
 * Gives each drawn picture a GL texture of its own and refreshes it at the moment it is bound.
 * `Bind` finds or makes the copy and compares versions; when they differ, `Update` sends rows to
 * the texture that was just bound, so the binding has to come first. `Sweep` drops the copies
 * whose picture has expired.
 */
#include "engine/render/TextureUploads.h"

namespace forecourt {
namespace {

void Apply(Texture::Sampling sampling) {
    const GLint near = sampling.isSmooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : near);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void TextureUploads::Bind(const TexturePtr& texture, int unit) {
    const TexturePtr& shown = texture && !texture->GetImage().pixels.empty() ? texture : white;
    Copy& copy = copies[shown];
    gl::Bind(copy.name, unit);
    // A new copy has version 0 and a picture starts at 1, so the first bind uploads.
    if (copy.version != shown->Version()) Update(copy, *shown);
}

void TextureUploads::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

void TextureUploads::Update(Copy& copy, const Texture& texture) {
    const Image& image = texture.GetImage();
    const auto [first, end] = texture.TakeChangesSince(copy.version);
    if (copy.size == texture.Size()) {
        // The rows can outrun the picture: 32 rows replaced by 64 and then by 32 again leave `end`
        // at 64, which is cut to 32 here.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, std::min(end, image.height) - first, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data() + first * image.width);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        Apply(texture.GetSampling());
    }
    if (texture.GetSampling().hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    copy.size = texture.Size();
    copy.version = texture.Version();
}

}  // namespace forecourt
