/*
 * Resolves a wording into a string, lays it out and paints it inside the padding. Refresh carries
 * the string to the text layout when the label is shown, when the language changes and when a live
 * label gets a new wording. The layout is invalidated only when the string or the style differs.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/text/Markup.h"
#include "engine/canvas/text/Utf8.h"

namespace forecourt {

std::string Label::GetShownText() const {
    const std::string source = GetText();
    const StyledText styled = wording.kind == Wording::Kind::Plain ? ReadPlain(source) : ReadMarkup(source, 1);
    std::string shown;
    std::uint32_t last = ~0u;
    for (const StyledText::Unit& unit : styled.units) {
        // A character outside the basic plane takes two units, which both point at it.
        if (unit.source == last) continue;
        std::size_t offset = last = unit.source;
        utf8::Append(shown, utf8::Decode(source, offset));
    }
    return shown;
}

void Label::Set(Wording newWording) {
    if (newWording == wording) return;
    wording = std::move(newWording);
    // Looks idle but is not: SetStyle derives the markup flag from the wording, which may just
    // have changed between plain and tagged.
    SetStyle(Style());
    if (IsLive()) Refresh();
}

void Label::SetStyle(TextStyle style) {
    style.isMarkup = wording.kind != Wording::Kind::Plain;
    if (style == Style()) return;
    text.SetStyle(style);
    InvalidateLayout();
}

// Bypasses SetStyle, so a change of colour does not invalidate the layout.
void Label::SetColor(Color color) {
    TextStyle style = Style();
    style.color = color;
    text.SetStyle(style);
}

// Without a size there is no box to compare with, so any text at all counts as spilling out.
bool Label::Overflows() const { return Size() != Vec2() ? text.Overflows() : !text.Text().empty(); }

float Label::FittedSize() const {
    Size();
    return text.FittedSize();
}

void Label::OnShow() {
    Listen(Translator::Changed(), &Label::Refresh);
    Refresh();
}

float Label::ContentWidth() { return text.Measure().x; }

float Label::ContentHeight(float width) { return text.Measure(width).y; }

void Label::Arrange(Vec2 size) {
    text.SetBox(glm::max(size - GetLayout().padding.Size(), 0.f));
    Element::Arrange(size);
}

void Label::PaintContent(Overlay& overlay) const { text.Paint(overlay, GetLayout().padding.Inside(Area()).min); }

void Label::Refresh() {
    const std::string resolved = wording.Resolve();
    if (resolved == text.Text()) return;
    text.SetText(resolved);
    InvalidateLayout();
}

}  // namespace forecourt
