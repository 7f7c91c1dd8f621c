/*
 * Puts keys on the screen that send keystrokes into the text field being edited. `OnEnable`
 * registers `Open` as the hook that brings the keys up for a field, and from then until the
 * editing ends, `field` says where typing goes. Typing, erasing and ending do nothing without a
 * field.
 */
#include "game/ui/ScreenKeyboard.h"

#include <cctype>

#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "engine/scene/Node.h"

namespace forecourt {

void ScreenKeyboard::OnEnable() {
    PerRun<OnScreenKeys>().open = [this](TextField& edited) { return Open(edited); };
}

void ScreenKeyboard::OnDisable() {
    Close();
    // The hook captures `this`, so it must not outlast the time that this object is enabled.
    PerRun<OnScreenKeys>().open = nullptr;
}

Element* ScreenKeyboard::Open(TextField& edited) {
    // Null tells the caller that no keys came up; nothing has been changed by then.
    if (!panel || !letters || !digits) return nullptr;
    field = edited;
    isShifted = false;
    ShowLetters();
    letters->SetActive(!edited.IsNumeric());
    digits->SetActive(edited.IsNumeric());
    panel->GetNode().SetActive(true);
    return panel.Get();
}

void ScreenKeyboard::Close() {
    field = {};
    if (panel) panel->GetNode().SetActive(false);
}

void ScreenKeyboard::OnUpdate() {
    if (!panel || !panel->GetNode().IsActiveSelf()) return;
    // Editing can also end without `Done`, so this is checked each frame.
    if (!field || !field->IsEditing()) return Close();
    // The caret stands at the end, where the keys type.
    if (preview) preview->Set(Verbatim(field->GetText() + "_"));
}

void ScreenKeyboard::Type(std::string typed) {
    if (!field) return;
    // Shift holds for one call: after it, "a" is typed as "A" and the next "a" stays small. A
    // digit uses it up too.
    if (std::exchange(isShifted, false)) {
        for (char& character : typed)
            character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
        ShowLetters();
    }
    field->Apply({.kind = Keystroke::Kind::Text, .text = std::move(typed)});
}

void ScreenKeyboard::Erase() {
    if (field) field->Apply({.kind = Keystroke::Kind::Backspace});
}

void ScreenKeyboard::Shift() {
    isShifted = !isShifted;
    ShowLetters();
}

void ScreenKeyboard::Done() {
    if (!field) return;
    // A paragraph takes enter as a new line, so it is ended without one.
    if (field->IsParagraph())
        field->EndEditing();
    else
        field->Apply({.kind = Keystroke::Kind::Enter});
    Close();
}

void ScreenKeyboard::ShowLetters() {
    for (const auto& [label, letter] : letterKeys) {
        const char shown = isShifted ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        if (label) label->SetText(std::string(1, shown));
    }
}

}  // namespace forecourt
