/*
 * Finds the font file of each face once, when Fonts is made, and throws if one is not installed.
 * FaceFor then picks a face for a character by trying candidates with Has, which asks the HarfBuzz
 * font from ShaperOf. Those fonts are opened on first use and kept, so the first question about a
 * face reads its file.
 */
#include "engine/canvas/text/Fonts.h"

#include <map>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include "engine/system/StartupError.h"

namespace forecourt {
namespace {

// Indexed by Face, so the rows must stay in the order of that enum. The East Asian font stands
// twice because its bold face uses the same file.
constexpr struct {
    std::string_view name, package;
} sources[faceCount] = {{"Inter-Regular", "fonts-inter"},
                        {"Inter-Medium", "fonts-inter"},
                        {"Inter-Bold", "fonts-inter"},
                        {"Inter-Italic", "fonts-inter"},
                        {"Inter-MediumItalic", "fonts-inter"},
                        {"Inter-BoldItalic", "fonts-inter"},
                        {"DejaVuSans", "fonts-dejavu-core"},
                        {"DejaVuSans-Bold", "fonts-dejavu-core"},
                        {"DroidSansFallback", "fonts-droid-fallback"},
                        {"DroidSansFallback", "fonts-droid-fallback"},
                        {"NotoColorEmoji", "fonts-noto-color-emoji"},
                        {"MaterialIcons-Regular", "fonts-material-design-icons-iconfont"}};

// The view points into the pattern's own memory, so copy it before the pattern is destroyed.
std::string_view Property(const FcPattern* font, const char* name) {
    FcChar8* value = nullptr;
    return FcPatternGetString(font, name, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

/// Files by PostScript name. Asking Fontconfig for a match instead would always yield some font or other.
std::map<std::string, std::string, std::less<>> ListInstalled() {
    std::map<std::string, std::string, std::less<>> files;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        // The shaper cannot read web fonts, and an instance of a variable font is not a file of its own.
        const std::string_view file = Property(fonts->fonts[i], FC_FILE);
        int index = 0;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        // Where two files share a PostScript name, emplace keeps the first one listed.
        if (index == 0 && (file.ends_with(".ttf") || file.ends_with(".otf")))
            files.emplace(Property(fonts->fonts[i], FC_POSTSCRIPT_NAME), file);
    }
    return files;
}

}  // namespace

Fonts::Fonts() {
    for (std::size_t i = 0; i < faceCount; ++i) files[i] = Locate(sources[i].name, sources[i].package);
}

std::string Fonts::Locate(std::string_view name, std::string_view package) {
    // Listed once per process: a font installed later is not seen until a restart.
    static const auto installed = ListInstalled();
    const auto found = installed.find(name);
    if (found == installed.end())
        throw StartupError(fmt::format("The font {} is missing. Install the package {}.", name, package));
    return found->second;
}

Face Fonts::FaceFor(char32_t codePoint, FontWeight weight, bool isItalic) {
    const bool isBold = weight == FontWeight::Bold;
    // Relies on FontWeight counting in the order of the faces: italic with a weight of 1 gives 3 +
    // 1, which is MediumItalic.
    const auto latin =
        static_cast<Face>(static_cast<int>(isItalic ? Face::Italic : Face::Regular) + static_cast<int>(weight));
    for (const Face face :
         {latin, isBold ? Face::ArabicBold : Face::Arabic, isBold ? Face::EastAsianBold : Face::EastAsian, Face::Emoji})
        if (Has(face, codePoint)) return face;
    return latin;
}

bool Fonts::Has(Face face, char32_t codePoint) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(ShaperOf(face), codePoint, &glyph);
}

hb_font_t* Fonts::ShaperOf(Face face) {
    std::shared_ptr<hb_font_t>& shaper = shapers[static_cast<std::size_t>(face)];
    if (!shaper) {
        // HarfBuzz gives an empty blob for a file it cannot open, which shows below as a face
        // without glyphs.
        const std::shared_ptr<hb_blob_t> file(hb_blob_create_from_file(FileOf(face).c_str()), hb_blob_destroy);
        const std::shared_ptr<hb_face_t> tables(hb_face_create(file.get(), 0), hb_face_destroy);
        if (hb_face_get_glyph_count(tables.get()) == 0)
            throw StartupError(fmt::format("The font {} cannot be read.", FileOf(face)));
        // The font holds its own references to the face and the blob, so both locals may let go of
        // theirs.
        shaper.reset(hb_font_create(tables.get()), hb_font_destroy);
        hb_font_set_scale(shaper.get(), unitsPerEm, unitsPerEm);
    }
    return shaper.get();
}

}  // namespace forecourt
