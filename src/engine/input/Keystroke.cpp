/*
 * Looks up what a pressed key does to a text field and gives nothing for a key that does not edit.
 */
#include "engine/input/Keystroke.h"

namespace forecourt {

std::optional<Keystroke> Keystroke::OfKey(std::string_view path, bool withShift, bool withCtrl) {
    constexpr struct {
        std::string_view path;
        Kind kind;
        bool needsCtrl = false;
    } keys[] = {
        {"<Keyboard>/backspace", Kind::Backspace}, {"<Keyboard>/delete", Kind::Delete},
        {"<Keyboard>/leftArrow", Kind::Left},      {"<Keyboard>/rightArrow", Kind::Right},
        {"<Keyboard>/home", Kind::Home},           {"<Keyboard>/end", Kind::End},
        {"<Keyboard>/enter", Kind::Enter},         {"<Keyboard>/numpadEnter", Kind::Enter},
        {"<Keyboard>/escape", Kind::Escape},       {"<Keyboard>/a", Kind::SelectAll, true},
        {"<Keyboard>/c", Kind::Copy, true},        {"<Keyboard>/x", Kind::Cut, true},
        {"<Keyboard>/v", Kind::Paste, true},
    };
    // Ctrl is demanded by the letters but ignored by the others: Ctrl with Backspace is still a
    // Backspace, while a plain "a" gives nothing here and reaches the field as typed text.
    for (const auto& key : keys)
        if (key.path == path && (withCtrl || !key.needsCtrl)) return Keystroke{key.kind, {}, withShift};
    return {};
}

}  // namespace forecourt
