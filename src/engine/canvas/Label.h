#pragma once

#include <string>

#include "engine/canvas/Element.h"
#include "engine/canvas/Wording.h"
#include "engine/canvas/text/TextLayout.h"

namespace forecourt {

/// A text. Setting the one it already has is free.
class Label final : public Element {
public:
    /// Its tags are read.
    void SetText(std::string markup) { Set(Literal(std::move(markup))); }
    /// Shown letter for letter: for whatever a player typed.
    void SetPlainText(std::string text) { Set(Verbatim(std::move(text))); }
    /// Follows the language from now on.
    void SetKey(std::string key) { Set(Translated(std::move(key))); }
    void Set(Wording newWording);
    /// In the current language, with its tags.
    std::string GetText() const { return wording.Resolve(); }
    /// What a reader sees of it: the text in the current language, without its tags.
    std::string GetShownText() const;

    const TextStyle& Style() const { return text.Style(); }
    void SetStyle(TextStyle style);
    void SetColor(Color color) override;
    Color GetColor() const override { return Style().color; }

    /// Whether the text spills out of its rectangle or was cut.
    bool Overflows() const;
    /// The size that the text has shrunk to, to fit.
    float FittedSize() const;

private:
    void OnShow() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Arrange(Vec2 size) override;
    void PaintContent(Overlay& overlay) const override;
    void Refresh();

    Wording wording;
    TextLayout text;
};

}  // namespace forecourt
