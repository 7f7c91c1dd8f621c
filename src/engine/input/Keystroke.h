#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace forecourt {

/// One thing done to a text field.
struct Keystroke {
    enum class Kind { Text, Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll, Copy, Cut, Paste };

    Kind kind = Kind::Text;
    std::string text;
    bool withShift = false;

    /// What a key does to a text, if it is one that edits.
    static std::optional<Keystroke> OfKey(std::string_view path, bool withShift, bool withCtrl);
};

}  // namespace forecourt
