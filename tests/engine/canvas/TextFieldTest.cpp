/*
 * Types into a text field by keyboard, clipboard and game pad, and checks both the resulting text
 * and who holds the input afterwards. Characters arrive as TextTyped events, while keys only edit,
 * move or submit. While a field is being edited gameplay is silenced, and the tests check that
 * this ends with the editing.
 */
#include "engine/canvas/TextField.h"
#include "engine/system/Host.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using enum TextField::Content;

struct Typing : CanvasRig {
    // Clears the canvas first, so it can be called once for each case with "field" still naming
    // one widget. The button below gives navigation a second place to go, and the column counts
    // cancels that reach it.
    TextField& MountField(TextField::Content content) {
        canvas.GetNode().DestroyChildren();
        const Widget field = Widget::Of<TextField>("field", content).Size(600, 60);
        Mount(canvas, Column({field, Clickable().Size(600, 60)}).Navigable().OnCancel([this] { ++cancels; }));
        return Named<TextField>("field");
    }
    void Type(std::string text) { Send(input::TextTyped{std::move(text)}); }
    void Shortcut(const std::string& key) {
        Set("<Keyboard>/leftCtrl", 1);
        Key(key);
        Set("<Keyboard>/leftCtrl", 0);
    }

    int cancels = 0;
};

// The left arrow puts the caret before b, and backspace removes the three bytes of 日 as one
// character. The space key adds nothing without a TextTyped event. Then "<i>" goes in as plain
// text, and home and delete take away the a.
TEST_F(Typing, EditsWholeCharactersAtTheCaret) {
    TextField& field = MountField(Line);
    std::string entered;
    field.submitted.Add([&](const std::string& text) { entered = text; });
    Click("field");
    Type("añ日b");
    for (const char* key : {"leftArrow", "backspace", "space"}) Key(key);
    Type("<i>");
    for (const char* key : {"home", "delete", "enter"}) Key(key);
    EXPECT_EQ(entered, "ñ<i>b");
    EXPECT_FALSE(field.IsEditing());
}

TEST_F(Typing, APasteKeepsOnlyWhatTheFieldAllows) {
    const struct {
        TextField::Content content;
        const char *pasted, *kept;
        // Empty where the kept text is no number, as with a lone point.
        std::optional<float> number;
    } cases[] = {{Line, "żółw\n\tżółw", "żółwżó"},        {Line, "a\xFF", "a\uFFFD"},
                 {Paragraph, "a\r\nb", "a\nb"},           {WholeNumber, "-12,500 $", "12500", 12500},
                 {DecimalNumber, "1,2.5", "1.25", 1.25f}, {DecimalNumber, ".", "."}};
    // The limit of 6 counts characters, not bytes: eight letters are left without the line break
    // and tab, and "żółwżó" is kept. In "1,2.5" the comma becomes the decimal point and the later
    // point is dropped, giving 1.25.
    for (const auto& [content, pasted, kept, number] : cases) {
        TextField& field = MountField(content);
        field.maxLength = 6;
        field.SetText("999");
        Click("field");
        Host::Current().SetClipboard(pasted);
        // Selecting all makes the paste replace "999". The old digits must not count towards the
        // limit either, or only three characters would fit.
        Shortcut("a");
        Shortcut("v");
        EXPECT_EQ(field.GetText(), kept);
        EXPECT_EQ(field.GetNumber(), number) << kept;
    }
}

TEST_F(Typing, APadTypesOnKeysOnTheScreenWhileTheFieldStaysInEditing) {
    TextField& field = MountField(WholeNumber);
    std::string entered;
    field.submitted.Add([&](const std::string& text) { entered = text; });
    // Three keys in a row: 1, 9, and enter.
    PerRun<OnScreenKeys>().open = [this](TextField& edited) -> Element* {
        // Keeps a reference to the field but a copy of the stroke, since the stroke is gone when
        // the button is pressed.
        const auto key = [&edited](std::string name, Keystroke stroke) {
            return Clickable({}, [&edited, stroke] { edited.Apply(stroke); }).Named(std::move(name)).Size(100, 60);
        };
        return &Mount(canvas, Row({key("one", {.text = "1"}), key("nine", {.text = "9"}),
                                   key("enter", {.kind = Keystroke::Kind::Enter})})
                                  .At(anchor::bottom)
                                  .PopUp());
    };
    // The first press starts editing and opens the keys, the second types 1. A step to the right
    // and two presses add 99.
    for (const char* button : {"buttonSouth", "buttonSouth", "dpad/right", "buttonSouth", "buttonSouth"}) {
        Pad(button);
        EXPECT_TRUE(field.IsEditing()) << "after " << button;
    }
    EXPECT_EQ(field.GetText(), "199");
    for (const char* button : {"dpad/right", "buttonSouth"}) Pad(button);
    EXPECT_EQ(entered, "199");
    EXPECT_FALSE(field.IsEditing() || Input::IsTyping());
    // The function captures this test object, so it is removed before the object is gone.
    PerRun<OnScreenKeys>().open = nullptr;
}

TEST_F(Typing, TheGameGetsItsControlsBackHoweverTheEditingEnds) {
    const std::function<void()> endings[] = {[&] { Key("escape"); },
                                             [&] { Key("enter"); },
                                             [&] { Click(Vec2(1900, 1000)); },
                                             [&] { Named("field").SetInteractable(false); },
                                             [&] { Named("field").GetNode().Destroy(); },
                                             [&] { Mount(canvas, Stack().Modal()); }};
    for (const auto& end : endings) {
        MountField(Line);
        Key("enter");
        // Stops here if editing never began; otherwise the check after the ending would pass
        // without proving anything.
        ASSERT_TRUE(Input::IsTyping() && Input::IsGameplaySilenced());
        end();
        Frame();
        // The loop variable is a reference into the array, so the subtraction gives the index of
        // the failing ending.
        EXPECT_FALSE(Input::IsTyping() || Input::IsGameplaySilenced()) << "ending " << &end - endings;
    }
    // Escape was spent on ending the edit and must not also reach the column's OnCancel.
    EXPECT_EQ(cancels, 0);
}

}  // namespace
}  // namespace forecourt
