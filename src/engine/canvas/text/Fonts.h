#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/text/TextStyle.h"

struct hb_font_t;

namespace forecourt {

enum class Face : std::uint8_t {
    Regular,
    Medium,
    Bold,
    Italic,
    MediumItalic,
    BoldItalic,
    Arabic,
    ArabicBold,
    EastAsian,
    /// The regular one, thickened.
    EastAsianBold,
    Emoji,
    Icons
};
inline constexpr std::size_t faceCount = static_cast<std::size_t>(Face::Icons) + 1;

/// The fonts that all text is set in: `PerRun<Fonts>()`. Making it throws a `StartupError` when one is not installed.
class Fonts {
public:
    /// Shaped lengths come in this many parts of the size.
    static constexpr int unitsPerEm = 4096;

    Fonts();

    /// The file of the installed font with this very PostScript name, or a `StartupError` that names `package`.
    static std::string Locate(std::string_view name, std::string_view package);

    /// The first face of that weight and slant that has the character; the Latin one when none has.
    Face FaceFor(char32_t codePoint, FontWeight weight, bool isItalic);
    bool Has(Face face, char32_t codePoint);

    const std::string& FileOf(Face face) const { return files[static_cast<std::size_t>(face)]; }
    hb_font_t* ShaperOf(Face face);

private:
    std::array<std::string, faceCount> files;
    std::array<std::shared_ptr<hb_font_t>, faceCount> shapers;
};

}  // namespace forecourt
