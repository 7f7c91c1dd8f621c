#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/system/Image.h"

namespace forecourt {

/// A picture that can be drawn. It lives in memory, and reaches the graphics card only when it is first seen.
/// Share it as a `TexturePtr`. Its top left corner is (0, 0).
class Texture {
public:
    struct Sampling {
        bool repeats = false;
        /// Keeps smaller copies, so that it does not shimmer when shown small.
        bool hasMipmaps = true;
        /// Blends between pixels.
        bool isSmooth = true;
    };
    /// Rows `first` up to, but without, `end`.
    struct Rows {
        int first = 0, end = 0;
    };

    explicit Texture(Image image) : image(std::move(image)) {}
    Texture(Image image, Sampling sampling) : image(std::move(image)), sampling(sampling) {}

    const Image& GetImage() const { return image; }
    IVec2 Size() const { return {image.width, image.height}; }
    Sampling GetSampling() const { return sampling; }

    /// Replaces the whole picture; the size may change.
    void SetImage(Image replacement) {
        image = std::move(replacement);
        Touch({0, image.height});
    }
    /// Overwrites a part of the picture. `patch` must lie inside it.
    void Write(IVec2 corner, const Image& patch) {
        for (int y = 0; y < patch.height && patch.width > 0; ++y)
            std::copy_n(patch.pixels.begin() + y * patch.width, patch.width, &image.At(corner.x, corner.y + y));
        Touch({corner.y, corner.y + patch.height});
    }

    /// Goes up with every change.
    std::uint64_t Version() const { return version; }
    /// The rows to bring up to date in a copy that was made at version `copied`.
    Rows TakeChangesSince(std::uint64_t copied) const {
        const Rows rows = copied == versionTaken ? changed : Rows{0, image.height};
        versionTaken = version;
        changed = {};
        return rows;
    }

private:
    void Touch(Rows rows) {
        changed = version++ == versionTaken
                      ? rows
                      : Rows{std::min(changed.first, rows.first), std::max(changed.end, rows.end)};
    }

    Image image;
    Sampling sampling;
    std::uint64_t version = 1;
    mutable std::uint64_t versionTaken = 1;
    mutable Rows changed;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace forecourt
