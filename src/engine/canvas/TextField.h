#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/Control.h"
#include "engine/canvas/Wording.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/input/Input.h"
#include "engine/input/Keystroke.h"

namespace forecourt {

class TextField;

/// Brings up keys on the screen for a field that a pad player has begun to edit, and hands back their widget: its
/// controls may hold the focus while the editing goes on. The game sets it; until then a pad cannot type.
struct OnScreenKeys {
    std::function<Element*(TextField&)> open;
};

/// A text that the player types, shown as typed. A click or submit starts the editing, and the game hears no controls
/// until it ends. A pad player types on the `OnScreenKeys`, which stay up until the editing ends.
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
    bool IsNumeric() const { return content == Content::WholeNumber || content == Content::DecimalNumber; }
    bool IsParagraph() const { return content == Content::Paragraph; }
    /// Works one stroke of a keyboard, real or on the screen, while editing.
    void Apply(const Keystroke& keystroke);
    /// The keys on the screen that type into it, while they are up.
    Element* Keys() const { return keys.Get(); }

private:
    friend class Focus;

    void OnPress(std::optional<Vec2> point) override;
    void OnDrag(Vec2 point) override;
    void OnActivate() override;
    bool KeepsDrag() const override { return IsEditing(); }
    void OnHide() override;
    float ContentHeight(float width) override;
    void Arrange(Vec2 size) override;
    void PaintContent(Overlay& overlay) const override;
    void PaintSelection(Overlay& overlay) const;

    void Submit();
    void MoveCaret(std::size_t to, bool selects);
    /// Puts what is allowed of `typed` in place of the selection.
    void Replace(std::string_view typed);
    /// Removes the selection, or else what lies between the caret and `other`.
    void Erase(std::size_t other);
    std::string Allowed(std::string_view typed, std::string_view rest) const;
    std::string_view Selection() const;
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
    Ref<Element> keys;
};

}  // namespace forecourt
