#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Element;
class Label;
class TextField;

/// Keys on the screen for a pad player, who has no keyboard: they come up when a field begins to be edited by pad,
/// type into it, and go when its editing ends, in whatever way. A number field gets the digits alone.
class ScreenKeyboard final : public Behaviour {
public:
    struct LetterKey {
        Ref<Label> label;
        char letter;
    };

    Ref<Element> panel;
    Ref<Node> letters, digits;
    /// What the field holds, for when the keys cover it.
    Ref<Label> preview;
    std::vector<LetterKey> letterKeys;

    /// Shows the keys for that field and hands back their widget.
    Element* Open(TextField& field);
    /// Types that, a letter in capitals after shift.
    void Type(std::string typed);
    void Erase();
    /// The next letter is a capital, or no longer is.
    void Shift();
    /// Ends the editing as enter does.
    void Done();
    bool IsShifted() const { return isShifted; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Close();
    void ShowLetters();

    Ref<TextField> field;
    bool isShifted = false;
};

}  // namespace forecourt
