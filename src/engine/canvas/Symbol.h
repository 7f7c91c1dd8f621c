/*
 * Keeps an icon as text in a TextLayout that also holds its colour, so a new name or colour goes
 * straight to the glyph, while the size is taken only by the constructor.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Element.h"
#include "engine/canvas/text/TextLayout.h"

namespace forecourt {

/// An icon, by its name, such as "directions_car".
class Symbol final : public Element {
public:
    Symbol(std::string_view icon, float size);

    void SetIcon(std::string_view icon) { glyph.SetText(icon); }
    const std::string& GetIcon() const { return glyph.Text(); }
    void SetColor(Color color) override;
    Color GetColor() const override { return glyph.Style().color; }

private:
    void PaintContent(Overlay& overlay) const override;

    TextLayout glyph;
};

}  // namespace forecourt
