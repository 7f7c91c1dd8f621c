#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/Control.h"
#include "engine/canvas/Wording.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/input/Input.h"

namespace forecourt {

/// A text that the player types, shown as typed. A click or submit starts the editing, and the game hears no controls
/// until it ends. On a pad, up and down turn the character before the caret, right adds one and left takes one away.
class TextField final : public Control {
public:
    enum class Content { Line, Paragraph, WholeNumber, DecimalNumber };

    explicit TextField(Content content = Content::Line);

    /// In characters.
    std::size_t maxLength;
    /// Shows, faded, while it is empty.
    Wording placeholder;
    Color caretColor;

    Event<const std::string&> changed;
    /// Enter or submit was pressed while editing.
    Event<const std::string&> submitted;
    /// The editing is over, in whatever way.
    Event<const std::string&> editingEnded;

    const std::string& GetText() const { return text.Text(); }
    /// Keeps as much of it as the player could have typed.
    void SetText(std::string_view wanted);
    /// Nothing when the text is not a number.
    std::optional<float> GetNumber() const;
    void SetStyle(TextStyle style);

    void BeginEditing();
    void EndEditing();
    bool IsEditing() const { return static_cast<bool>(keyboard); }

private:
    friend class Focus;

    void OnPress(std::optional<Vec2> point) override;
    void OnDrag(Vec2 point) override;
    void OnActivate() override;
    bool OnStep(IVec2 direction) override;
    bool KeepsDrag() const override { return IsEditing(); }
    void OnHide() override;
    float ContentHeight(float width) override;
    void Arrange(Vec2 size) override;
    void PaintContent(Overlay& overlay) const override;
    void PaintSelection(Overlay& overlay) const;

    void Apply(const Keystroke& keystroke);
    void Submit();
    void MoveCaret(std::size_t to, bool selects);
    /// Puts what is allowed of `typed` in place of the selection.
    void Replace(std::string_view typed);
    /// Removes the selection, or else what lies between the caret and `other`.
    void Erase(std::size_t other);
    void TurnCharacter(int by);
    std::string Allowed(std::string_view typed, std::string_view rest) const;
    std::string_view Selection() const;
    bool IsNumeric() const { return content == Content::WholeNumber || content == Content::DecimalNumber; }
    /// Where the text is drawn so that the caret is in sight.
    Vec2 TextCorner() const;

    Content content;
    TextLayout text;
    mutable TextLayout hint;
    /// The selection lies between these two.
    std::size_t caret = 0, mark = 0;
    double caretMovedAt = 0;
    bool wasPressedByPointer = false;
    InputHold keyboard, silence;
};

}  // namespace forecourt
