/*
 * Lays out two sets of keys, letters and digits, under one line that previews the text. Every
 * press goes to ScreenKeyboard as Type, Erase, Shift or Done; no typed text is kept here. The
 * keyboard receives the elements it has to change: the preview, the two layouts, the letter labels
 * and the whole panel. It must outlive the keys, whose handlers refer to it.
 */
#include "content/screens/ScreenKeyboardScreen.h"

#include <cctype>
#include <span>

#include <fmt/core.h>

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "game/ui/ScreenKeyboard.h"

namespace forecourt {
namespace {

using namespace theme;

// Each row holds ten characters, so all four come out equally wide: 10 * 76 + 9 * 10 = 850. A row
// of another length would no longer line up with the rest.
constexpr const char* letterRows[] = {"1234567890", "qwertyuiop", "asdfghjkl'", "zxcvbnm,.-"};
constexpr const char* digitRows[] = {"123", "456", "789"};
constexpr float keyWidth = 76, keyHeight = 68, keyGap = 10, digitWidth = 104, wideKey = 168;

// Gives a key its shared look and its name, "key q" for example; the width is left to the caller.
Widget KeyFace(Widgets face, std::string name, Callback onPress) {
    return Clickable(std::move(face), std::move(onPress))
        .Named(fmt::format("key {}", name))
        .Height(keyHeight)
        .Justify(Align::Centre)
        .AlignChildren(Align::Centre)
        .Gap(8)
        .Background(control)
        .Rounded(controlRadius);
}

Widget CharacterKey(ScreenKeyboard& keyboard, char character, float width) {
    // One string serves as the label, the name and the typed text. The handler keeps its own copy
    // and passes the character as listed, "q" for instance, so a capital after Shift has to come
    // from the keyboard.
    const std::string typed(1, character);
    Widget key = KeyFace({BodyText(Verbatim(typed)).Bold().TextAligned(TextAlign::Centre)}, typed, [&keyboard, typed] {
                     keyboard.Type(typed);
                 }).Width(width);
    // Only letters are handed over for relabelling, each with its listed character; digits and
    // punctuation look the same under Shift. The cast is needed because isalpha is undefined for
    // negative values, which a plain char may have.
    if (std::isalpha(static_cast<unsigned char>(character)))
        key.With<Label>([&keyboard, character](Label& label) { keyboard.letterKeys.push_back({label, character}); });
    return key;
}

Widget IconKey(std::string icon, std::string name, Callback onPress, float width) {
    return KeyFace({Glyph(std::move(icon))}, std::move(name), std::move(onPress)).Width(width);
}

// The width set here suits the row of letters; Digits sets its own over it.
Widget DoneKey(ScreenKeyboard& keyboard) {
    return PrimaryButton("check", "ui_keys_done", [&keyboard] { keyboard.Done(); })
        .Named("key done")
        .Height(keyHeight)
        .Width(wideKey)
        .Padding({16, 0})
        .Justify(Align::Centre);
}

/// A row of keys for each row of characters, each key that wide.
Widgets KeyRows(ScreenKeyboard& keyboard, std::span<const char* const> characters, float width) {
    Widgets rows;
    // A string_view ends before the terminating zero, so no key is made for it, as looping over
    // the array itself would do.
    for (const std::string_view row : characters) {
        Widgets keys;
        for (const char character : row) keys.push_back(CharacterKey(keyboard, character, width));
        rows.push_back(Row(std::move(keys)).Gap(keyGap));
    }
    return rows;
}

Widget Letters(ScreenKeyboard& keyboard) {
    Widgets rows = KeyRows(keyboard, letterRows, keyWidth);
    // Shift, backspace and done take 3 * 168 and the gaps 3 * 10, so the space bar, which grows,
    // gets the remaining 316 of 850.
    rows.push_back(Row({IconKey(
                            "keyboard_capslock", "shift", [&keyboard] { keyboard.Shift(); }, wideKey),
                        KeyFace({Glyph("space_bar")}, "space", [&keyboard] { keyboard.Type(" "); }).Width(0).Grow(),
                        IconKey(
                            "backspace", "backspace", [&keyboard] { keyboard.Erase(); }, wideKey),
                        DoneKey(keyboard)})
                       .Gap(keyGap));
    // Letters start visible and digits hidden, so letters are what shows until the keyboard
    // switches them.
    return Column(std::move(rows)).Gap(keyGap).Bind(keyboard.letters);
}

Widget Digits(ScreenKeyboard& keyboard) {
    Widgets rows = KeyRows(keyboard, digitRows, digitWidth);
    rows.push_back(Row({CharacterKey(keyboard, '.', digitWidth), CharacterKey(keyboard, '0', digitWidth),
                        IconKey(
                            "backspace", "backspace", [&keyboard] { keyboard.Erase(); }, digitWidth)})
                       .Gap(keyGap));
    // As wide as the three keys and two gaps above it: 3 * 104 + 2 * 10 = 332.
    rows.push_back(DoneKey(keyboard).Width(3 * digitWidth + 2 * keyGap));
    return Column(std::move(rows)).Gap(keyGap).Hidden().Bind(keyboard.digits);
}

}  // namespace

Widget ScreenKeyboardScreen(ScreenKeyboard& keyboard) {
    // Stands above both layouts, so the text stays in view whichever of them is shown.
    const Widget preview = BodyText()
                               .OneLine(smallSize)
                               .Named("typed text")
                               .Height(56)
                               .Padding({20, 0})
                               .Background(well)
                               .Rounded(controlRadius)
                               .Bind(keyboard.preview);
    // The screen behind is dimmed, so that the panel and the hints beside the keys recede while typing.
    return Stack({GlassPanel({preview, Letters(keyboard), Digits(keyboard)})
                      .AlignChildren(Align::Stretch)
                      .At(anchor::bottom)
                      .Margin(margin)
                      .Background(ink)
                      .Border(2, control)
                      .EasingIn({.offset = {0, 60}})})
        .Named("screen keys")
        .At(anchor::whole)
        .Background(scrim)
        .Bleeding()
        .EasingIn()
        .PopUp()
        .Hidden()
        .Bind(keyboard.panel);
}

}  // namespace forecourt
