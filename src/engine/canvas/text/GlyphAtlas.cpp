/*
 * Draws glyphs with FreeType and packs them into square texture pages. Get looks a glyph up by
 * face, index, size and phase; if it is new, it is drawn as an outline or a colour picture, given
 * a place by Reserve and written to the newest page. A page is filled with shelves, rows of equal
 * height, from the top down. Only the newest page has shelves, so room left on older pages is not
 * used again.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include <utility>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/system/PerRun.h"
#include "engine/system/StartupError.h"

namespace forecourt {
namespace {

// FreeType measures outlines in 64ths of a pixel.
constexpr int subpixels = 64;
constexpr int shelfStep = 8;
/// A clear pixel round each glyph lets it be stretched and turned with smooth edges.
constexpr int margin = 1;
// White rather than black, so that filtering at the edge of white ink fades the alpha and leaves
// the colour alone.
constexpr Pixel clear{255, 255, 255, 0};
// A share of the pixel size: at 32 pixels, strokes gain 0.96 of a pixel.
constexpr float thickening = 0.03f;

struct Bitmap {
    Image image;
    /// From the pen.
    Vec2 corner;
};

// A glyph without ink, such as a space, yields an empty image, which Get takes as nothing to
// place.
Image WithMargin(IVec2 size, auto pixelAt) {
    if (size.x == 0 || size.y == 0) return {};
    Image image(size.x + 2 * margin, size.y + 2 * margin, clear);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) image.At(x + margin, y + margin) = pixelAt(x, y);
    return image;
}

Bitmap DrawOutline(FT_Face font, Face face, int glyph, float pixelSize, float shift) {
    // Only the text faces carry hints that sharpen lines without changing widths.
    const int hinting = face <= Face::BoldItalic ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // With a resolution of zero FreeType assumes 72 dots per inch, where a point is a pixel.
    // Embedded bitmaps are refused because the steps below need an outline.
    if (FT_Set_Char_Size(font, 0, std::lround(pixelSize * subpixels), 0, 0) ||
        FT_Load_Glyph(font, glyph, FT_LOAD_NO_BITMAP | hinting))
        return {};
    const FT_GlyphSlot slot = font->glyph;
    if (face == Face::EastAsianBold)
        FT_Outline_Embolden(&slot->outline, std::lround(pixelSize * thickening * subpixels));
    // The shift must precede rendering to change the smoothing: phase 1 of 3 moves the outline by
    // 21 of 64 parts.
    FT_Outline_Translate(&slot->outline, std::lround(shift * subpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& ink = slot->bitmap;
    const auto pixelAt = [&](int x, int y) { return Pixel{255, 255, 255, ink.buffer[y * ink.pitch + x]}; };
    // FreeType counts bitmap_top upwards from the baseline, while y runs downwards here.
    return {WithMargin({ink.width, ink.rows}, pixelAt), Vec2(slot->bitmap_left - margin, -slot->bitmap_top - margin)};
}

/// The mean of an area of a premultiplied BGRA bitmap.
Pixel Mean(const FT_Bitmap& picture, const Rect& area) {
    // The last areas can reach past the picture. What lies outside adds nothing, yet still counts
    // in the area divided by below, so it acts as transparent.
    const IVec2 end = glm::min(IVec2(glm::ceil(area.max)), IVec2(picture.width, picture.rows));
    Vec4 sum;
    for (int y = static_cast<int>(area.min.y); y < end.y; ++y) {
        for (int x = static_cast<int>(area.min.x); x < end.x; ++x) {
            // A pixel weighs as much as the area covers of it: an area from 0 to 2.5 takes pixel 2
            // by half.
            const Vec2 shared = area.Intersection(Rect::At(Vec2(x, y), Vec2(1))).Size();
            const unsigned char* bgra = picture.buffer + y * picture.pitch + x * 4;
            sum += Vec4(bgra[2], bgra[1], bgra[0], bgra[3]) * shared.x * shared.y;
        }
    }
    if (sum.a <= 0) return clear;
    // Dividing by alpha undoes the premultiplying: red 128 at alpha 128 becomes 255. The minimum
    // keeps the rounding from passing 255.
    const Vec4 mean(Vec3(sum) / sum.a * 255.f, sum.a / (area.Size().x * area.Size().y));
    const glm::u8vec4 bytes(glm::min(mean + 0.5f, Vec4(255)));
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

/// Colour pictures come in one size only.
Bitmap DrawPicture(FT_Face font, int glyph, float pixelSize) {
    if (FT_Select_Size(font, 0) || FT_Load_Glyph(font, glyph, FT_LOAD_COLOR)) return {};
    const FT_GlyphSlot slot = font->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    // A picture made for 128 pixels and wanted at 32 gives 0.25, so each new pixel averages 4 by 4
    // old ones.
    const float scale = pixelSize / font->size->metrics.y_ppem;
    const IVec2 size = glm::ceil(Vec2(slot->bitmap.width, slot->bitmap.rows) * scale);
    const auto pixelAt = [&](int x, int y) {
        return Mean(slot->bitmap, Rect::At(Vec2(x, y) / scale, Vec2(1 / scale)));
    };
    return {WithMargin(size, pixelAt), glm::round(Vec2(slot->bitmap_left, -slot->bitmap_top) * scale) - Vec2(margin)};
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made)) throw StartupError("FreeType cannot be started.");
    library.reset(made, FT_Done_FreeType);
}

const GlyphAtlas::Entry& GlyphAtlas::Get(Face face, int glyph, float pixelSize, int phase) {
    // Sizes 12.3 and 12.5 both give 25 halves and share an entry.
    const std::uint64_t halves = std::lround(pixelSize * 2);
    // Size from bit 32, face from 24, phase from 16 and glyph below, so a glyph index must stay
    // under 65536 to keep clear of the phase.
    const std::uint64_t key = halves << 32 | static_cast<unsigned>(face) << 24 | phase << 16 | glyph;
    if (const auto known = entries.find(key); known != entries.end()) return known->second;

    const auto [image, offset] =
        face == Face::Emoji ? DrawPicture(Open(face), glyph, pixelSize)
                            : DrawOutline(Open(face), face, glyph, pixelSize, static_cast<float>(phase) / phases);
    const IVec2 size(image.width, image.height);
    // The empty entry is stored too, so a glyph without ink, or too large for a page, is not drawn
    // again.
    if (image.pixels.empty() || std::max(size.x, size.y) > pageSize) return entries[key];
    const IVec2 corner = Reserve(size);
    // Reserve may have begun a new page, so the last page may be looked up only after it.
    pages.back()->Write(corner, image);
    const Rect uv = Rect::At(Vec2(corner) / Vec2(pageSize), Vec2(size) / Vec2(pageSize));
    return entries[key] = {pages.back(), uv, Rect::At(offset, size)};
}

// The faces are plain pointers because FreeType closes them along with the library that opened
// them.
FT_Face GlyphAtlas::Open(Face face) {
    FT_Face& font = faces[static_cast<std::size_t>(face)];
    const std::string& file = PerRun<Fonts>().FileOf(face);
    if (!font && FT_New_Face(library.get(), file.c_str(), 0, &font))
        throw StartupError(fmt::format("The font {} cannot be read.", file));
    return font;
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    // Rounded up to a multiple of 8, so 13 becomes 16 and glyphs of nearly the same height can
    // share a shelf.
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.used + size.x <= pageSize)
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};

    const auto bottom = [&] { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; };
    if (pages.empty() || bottom() + height > pageSize) AddPage();
    // The bottom is worked out again here, since AddPage empties the shelves and brings it back to
    // 0.
    shelves.push_back({bottom(), height, size.x});
    return {0, shelves.back().top};
}

void GlyphAtlas::AddPage() {
    if (pages.size() == maxPages) {
        // The entries must go before the page does, while it can still be compared with. Entries
        // without a page stay.
        std::erase_if(entries, [&](const auto& entry) { return entry.second.page == pages.front(); });
        pages.pop_front();
    }
    pages.push_back(
        std::make_shared<Texture>(Image(pageSize, pageSize, clear), Texture::Sampling{.hasMipmaps = false}));
    shelves.clear();
}

}  // namespace forecourt
