#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/canvas/text/Fonts.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace forecourt {

/// Pictures of the glyphs that have been painted, at the sizes they were seen at: `PerRun<GlyphAtlas>()`.
/// When it is full its oldest page is forgotten; a draw list that uses that page keeps it alive.
class GlyphAtlas {
public:
    static constexpr int pageSize = 1024, maxPages = 4;
    /// Larger glyphs are stretched from this size.
    static constexpr float maxPixelSize = 256;
    /// A glyph is drawn for so many pen positions within a pixel, which keeps small text evenly spaced.
    static constexpr int phases = 3;

    struct Entry {
        /// Null for a glyph without ink.
        TexturePtr page;
        Rect uv;
        /// In pixels from the pen.
        Rect bounds;
    };

    GlyphAtlas();

    /// `pixelSize` counts to the half. The entry lasts until the next call.
    const Entry& Get(Face face, int glyph, float pixelSize, int phase);
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };

    FT_FaceRec_* Open(Face face);
    /// Finds room on the newest page.
    IVec2 Reserve(IVec2 size);
    void AddPage();

    std::shared_ptr<FT_LibraryRec_> library;
    std::array<FT_FaceRec_*, faceCount> faces{};
    std::unordered_map<std::uint64_t, Entry> entries;
    std::deque<TexturePtr> pages;
    std::vector<Shelf> shelves;
};

}  // namespace forecourt
