/*
 * Edits a line, a paragraph or a number in place. BeginEditing takes the focus and a hold on the
 * keyboard, and IsEditing is true for as long as that hold lasts. Apply turns keystrokes into
 * caret moves or edits; Replace filters new text with Allowed, puts it in place of the selection
 * and raises changed. EndEditing lets go of the holds and the on-screen keys before it raises
 * editingEnded, and Submit raises submitted after that. The caret and mark are byte offsets,
 * stepped by whole characters with the utf8 helpers.
 */
#include "engine/canvas/TextField.h"

#include "engine/canvas/Focus.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/system/Host.h"

namespace forecourt {
namespace {

constexpr std::size_t longestText = 200, longestNumber = 9;
constexpr float caretWidth = 3, blinkSeconds = 1, hintAlpha = 0.55f, selectionAlpha = 0.35f;

constexpr std::string_view digits = "0123456789";

bool IsPadInUse() { return Input::LastDevice() == DeviceKind::Gamepad || Input::LastDevice() == DeviceKind::Wheel; }

}  // namespace

TextField::TextField(Content content) : content(content) {
    maxLength = IsNumeric() ? longestNumber : longestText;
    feedback.pressedScale = 1;
    SetStyle({});
}

void TextField::SetText(std::string_view wanted) {
    text.SetText(Allowed(wanted, {}));
    MoveCaret(GetText().size(), false);
}

// Gathers the digits as one whole number and counts the decimals in the divisor: "12.5" gives 125
// and 10, so 12.5. Without a point the divisor stays 0 and counts as 1. A second point finds the
// divisor already set and yields nothing.
std::optional<float> TextField::GetNumber() const {
    double number = 0, divisor = 0;
    for (const char character : GetText()) {
        if (character == '.' && divisor == 0) {
            divisor = 1;
        } else if (digits.find(character) != digits.npos) {
            number = number * 10 + (character - '0');
            divisor *= 10;
        } else {
            return {};
        }
    }
    // Empty text and a lone point pass the loop, but hold no number.
    if (GetText().find_first_of(digits) == std::string::npos) return {};
    return static_cast<float>(number / std::max(divisor, 1.0));
}

void TextField::SetStyle(TextStyle style) {
    style.isMarkup = false;
    style.wraps = content == Content::Paragraph;
    style.verticalAlign = style.wraps ? VerticalAlign::Top : VerticalAlign::Middle;
    text.SetStyle(style);
    // The text has taken its style by now, so only the hint is faded.
    style.color.a *= hintAlpha;
    hint.SetStyle(style);
    InvalidateLayout();
}

void TextField::BeginEditing() {
    if (IsEditing() || !IsUsable()) return;
    Focus::Set(*this);
    PerRun<Focus>().editing = this;
    keyboard = Input::TakeKeyboard();
    silence = Input::SilenceGameplay();
    MoveCaret(GetText().size(), false);
    if (const auto& open = PerRun<OnScreenKeys>().open; open && IsPadInUse()) keys = open(*this);
}

void TextField::EndEditing() {
    if (!IsEditing()) return;
    PerRun<Focus>().editing = nullptr;
    // Emptying the keyboard hold makes IsEditing false before the event below, so a listener that
    // calls EndEditing again does nothing.
    keyboard = silence = {};
    keys = {};
    editingEnded(std::string(GetText()));
}

void TextField::OnPress(std::optional<Vec2> point) {
    wasPressedByPointer = point.has_value();
    if (!point) return;
    // Measured before the editing begins, because BeginEditing moves the caret to the end and
    // TextCorner may then shift the text away from under the pointer.
    const std::size_t pressedAt = text.OffsetAt(*point - TextCorner());
    BeginEditing();
    MoveCaret(pressedAt, false);
}

void TextField::OnDrag(Vec2 point) { MoveCaret(text.OffsetAt(point - TextCorner()), true); }

void TextField::OnActivate() {
    // The press has already begun the editing in OnPress; without this check the same click would
    // go on to submit it.
    if (wasPressedByPointer) return;
    if (IsEditing())
        Submit();
    else
        BeginEditing();
}

void TextField::OnHide() {
    Control::OnHide();
    EndEditing();
}

float TextField::ContentHeight(float) { return text.Style().size * text.Style().lineHeight; }

void TextField::Arrange(Vec2 size) {
    const Vec2 room = glm::max(size - GetLayout().padding.Size(), 0.f);
    text.SetBox(room);
    hint.SetBox(room);
    Element::Arrange(size);
}

void TextField::PaintContent(Overlay& overlay) const {
    if (IsEditing())
        overlay.Box(Area(), {.color = caretColor.WithAlpha(0),
                             .corners = look.corners,
                             .borderWidth = caretWidth,
                             .borderColor = caretColor});
    const Overlay::Scope scope(overlay);
    // Grown by the caret's width, so that a caret at the very edge is not cut off.
    overlay.Clip(GetLayout().padding.Inside(Area()).Grown(caretWidth));
    overlay.Transform(Transform2D::Move(TextCorner()));
    if (GetText().empty()) {
        hint.SetText(placeholder.Resolve());
        hint.Paint(overlay, {});
    }
    if (IsEditing()) PaintSelection(overlay);
    text.Paint(overlay, {});
}

void TextField::PaintSelection(Overlay& overlay) const {
    for (std::size_t at = std::min(caret, mark); at < std::max(caret, mark); at = utf8::Next(GetText(), at)) {
        const Rect from = text.CaretAt(at), to = text.CaretAt(utf8::Next(GetText(), at));
        // A character whose two caret places differ in height, such as a line break, gets no box,
        // as it would span both lines. The minimum and maximum below also cover right-to-left
        // text, where the second caret lies left of the first.
        if (from.min.y == to.min.y)
            overlay.Box({glm::min(from.min, to.min), glm::max(from.max, to.max)},
                        {.color = caretColor.WithAlpha(selectionAlpha)});
    }
    // MoveCaret restarts the blink, so the caret shows for the first half second after a move: at
    // 0.3 s it is drawn, at 0.7 s it is not.
    if (std::fmod(Time::RealNow() - caretMovedAt, blinkSeconds) > blinkSeconds / 2) return;
    const Rect line = text.CaretAt(caret);
    overlay.Box(Rect::At(line.min, {caretWidth, line.Size().y}), {.color = caretColor});
}

void TextField::Apply(const Keystroke& keystroke) {
    using enum Keystroke::Kind;
    const std::size_t before = utf8::Previous(GetText(), caret), after = utf8::Next(GetText(), caret);
    const bool isReversed = text.IsRightToLeft();
    switch (keystroke.kind) {
        case Text: return Replace(keystroke.text);
        case Backspace: return Erase(before);
        case Delete: return Erase(after);
        case Left: return MoveCaret(isReversed ? after : before, keystroke.withShift);
        case Right: return MoveCaret(isReversed ? before : after, keystroke.withShift);
        case Home: return MoveCaret(0, keystroke.withShift);
        case End: return MoveCaret(GetText().size(), keystroke.withShift);
        case Enter: return content == Content::Paragraph ? Replace("\n") : Submit();
        case Escape: return EndEditing();
        // The caret move selects, so it leaves the mark at 0.
        case SelectAll: mark = 0; return MoveCaret(GetText().size(), true);
        case Paste: return Replace(Host::Current().Clipboard());
        case Copy:
        case Cut:
            if (caret != mark) Host::Current().SetClipboard(std::string(Selection()));
            // With a selection this removes it; without one, `other` equals the caret and nothing
            // is removed.
            if (keystroke.kind == Cut) Erase(caret);
    }
}

void TextField::Submit() {
    // Copied first, since a listener to editingEnded may change the text before submitted is
    // raised.
    const std::string entered = GetText();
    EndEditing();
    submitted(entered);
}

void TextField::MoveCaret(std::size_t to, bool selects) {
    caret = to;
    if (!selects) mark = to;
    caretMovedAt = Time::RealNow();
}

void TextField::Replace(std::string_view typed) {
    const std::size_t start = std::min(caret, mark);
    std::string edited = std::string(GetText()).erase(start, Selection().size());
    const std::string added = Allowed(typed, edited);
    // When nothing typed is allowed, the selection stays. An empty `typed` comes from Erase and
    // must go on to remove it.
    if (added.empty() && !typed.empty()) return;
    edited.insert(start, added);
    MoveCaret(start + added.size(), false);
    if (edited == GetText()) return;
    text.SetText(edited);
    changed(edited);
}

void TextField::Erase(std::size_t other) {
    if (caret == mark) mark = other;
    Replace({});
}

std::string TextField::Allowed(std::string_view typed, std::string_view rest) const {
    std::string allowed;
    bool mayTakePoint = content == Content::DecimalNumber && rest.find('.') == rest.npos;
    for (std::size_t offset = 0; offset < typed.size();) {
        const char32_t code = utf8::Decode(typed, offset);
        if (!IsNumeric()) {
            const bool isControl = code < U' ' || code == U'\x7F';
            if (!isControl || (code == U'\n' && content == Content::Paragraph)) utf8::Append(allowed, code);
        } else if (code >= U'0' && code <= U'9') {
            utf8::Append(allowed, code);
        } else if ((code == U'.' || code == U',') && std::exchange(mayTakePoint, false)) {
            allowed += '.';
        }
    }
    // The inner minimum keeps the unsigned subtraction from wrapping when `rest` is already longer
    // than maxLength; nothing more fits then.
    return std::string(utf8::Prefix(allowed, maxLength - std::min(maxLength, utf8::Length(rest))));
}

std::string_view TextField::Selection() const {
    return std::string_view(GetText()).substr(std::min(caret, mark), std::max(caret, mark) - std::min(caret, mark));
}

Vec2 TextField::TextCorner() const {
    const Rect room = GetLayout().padding.Inside(Area());
    if (!IsEditing()) return room.min;
    const Rect line = text.CaretAt(caret);
    // Moves the text just far enough: with room for 300 and the caret's right edge at 320, it
    // shifts by -20; with the left edge at -5, by 5.
    Vec2 shift = glm::min(room.Size() - line.max, 0.f) + glm::max(-line.min, 0.f);
    if (content != Content::Paragraph) shift.y = 0;
    return room.min + shift;
}

}  // namespace forecourt
