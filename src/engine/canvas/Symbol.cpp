/*
 * Draws an icon as a glyph of text, centred on its area by half the font size, in a square layout
 * with sides of that size.
 */
#include "engine/canvas/Symbol.h"

namespace forecourt {

Symbol::Symbol(std::string_view icon, float size) : glyph(icon, {.size = size, .isIcon = true}) {
    Layout& layout = EditLayout();
    layout.width = layout.height = size;
}

void Symbol::SetColor(Color color) {
    TextStyle style = glyph.Style();
    style.color = color;
    glyph.SetStyle(style);
}

void Symbol::PaintContent(Overlay& overlay) const { glyph.Paint(overlay, Area().Centre() - glyph.Style().size / 2); }

}  // namespace forecourt
