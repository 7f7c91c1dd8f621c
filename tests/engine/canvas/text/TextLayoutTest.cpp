/*
 * Checks text from its source to its drawing: markup is read into characters with emphasis, UTF-8
 * is stepped through by visible characters, lines are broken and fitted to a box, and glyphs are
 * painted through an atlas. Most expected widths are measured with the same fonts rather than
 * written as numbers, so the tests state relations between texts. Offsets into the text are in
 * bytes, and carets tie them to places on the screen.
 */
#include <gmock/gmock.h>

#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/Markup.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Random.h"
#include "engine/system/StartupError.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace testing;

class Typesetting : public Test {
protected:
    // Measured without a box, so nothing wraps or shrinks.
    static float Width(std::string_view text, const TextStyle& style = {}) {
        return TextLayout(text, style).Measure().x;
    }

    static TextLayout InBox(std::string_view text, Vec2 box, const TextStyle& style = {}) {
        TextLayout layout(text, style);
        layout.SetBox(box);
        return layout;
    }

    /// A point within the first character of `part`.
    static Vec2 PlaceOf(const TextLayout& layout, std::string_view part, int characters = 1) {
        std::size_t offset = layout.Text().find(part);
        // With 0 steps the caret stays before the part; each further step moves it past one
        // visible character.
        for (; characters > 0; --characters) offset = utf8::Next(layout.Text(), offset);
        return layout.CaretAt(offset).Centre();
    }

    // googletest builds a fixture object for each test, so each starts with a rig of its own.
    Rig rig;
};

TEST_F(Typesetting, TagsAreReadAndWhatIsNoTagIsShown) {
    // Tags may close in the wrong order, stay open or close nothing and are still taken out. A tag
    // with an unknown value is shown as written. Of the bad bytes, \xFF gives one replacement mark
    // and the cut-off \xE2\x82 together another.
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"<b>a<i>b</b>c</i>", u"abc"},
        {"<color=Red>open", u"open"},
        {"</size></b>stray", u"stray"},
        {"1 < 2 > {0 <b", u"1 < 2 > {0 <b"},
        {"<u><color=nope><size=big><size=nan><>", u"<u><color=nope><size=big><size=nan><>"},
        {"a\xFF\xE2\x82", u"a\uFFFD\uFFFD"}};
    for (const auto& [source, shown] : cases) EXPECT_TRUE(ReadMarkup(source, 20).text == shown) << source;

    const auto units =
        ReadMarkup("<color=#f00><size=40>a<color=#00FF00><size=50%>b</color></size>c</color>d", 20).units;
    EXPECT_EQ(units[1].emphasis.color, Rgb(0x00FF00));
    // A percentage refers to the base size 20, not to the 40 around it, which would have given 1.
    // After both inner tags close, c is back to red and 40 / 20 = 2.
    EXPECT_EQ(units[1].emphasis.scale, 0.5f);
    EXPECT_EQ(units[2].emphasis.color, Rgb(0xFF0000));
    EXPECT_EQ(units[2].emphasis.scale, 2);
    EXPECT_FALSE(units[3].emphasis.color);
}

TEST_F(Typesetting, TypedTextShowsAsTypedInsideMarkup) {
    // Unescaped, the first tag would enlarge the letters and the second would end the bold.
    const std::string typed = "<size=300>Al</b>";
    EXPECT_NEAR(Width("<b>" + utf8::EscapeMarkup(typed) + "</b>"),
                Width(typed, {.weight = FontWeight::Bold, .isMarkup = false}), 0.5f);
}

TEST_F(Typesetting, CharactersAreWhatReadsAsOne) {
    // In bytes, e with its accent takes 3, the two halves of the flag 8 and ß 2. Stepping back
    // from 11 must therefore pass the whole flag and land on 3.
    const std::string text = "e\u0301🇹🇷ß";
    EXPECT_EQ(utf8::Length(text), 3);
    EXPECT_EQ(utf8::Prefix(text, 2), "e\u0301🇹🇷");
    EXPECT_EQ(utf8::Prefix(text, 5), text);
    EXPECT_EQ(utf8::Previous(text, 11), 3);
    // Turkish has a dotted capital İ, and ß becomes two letters, so the result can have more
    // characters than its source.
    EXPECT_EQ(utf8::ToUpper("iß", "tr"), "İSS");
}

TEST_F(Typesetting, EveryScriptHasGlyphsAndWhatHasNoneIsTold) {
    EXPECT_TRUE(TextLayout("Şğ Ωμ Їж ₺₴€ ر.س 車です 汽车\n🇯🇵👍🏽", {}).HasEveryGlyph());
    EXPECT_FALSE(TextLayout("\U00013000", {}).HasEveryGlyph());
    // Two regional letters must merge into one flag; side by side they would be wider than this.
    EXPECT_LT(Width("🇯🇵"), 1.5f * TextStyle().size);
    for (const char* name : {"directions_car", "3d_rotation", "360"})
        EXPECT_TRUE(TextLayout(name, {.isIcon = true}).HasEveryGlyph()) << name;
    // The name begins with that of a real icon, and a match of the beginning alone must not pass
    // for a whole icon.
    EXPECT_FALSE(TextLayout("directions_carpet", {.isIcon = true}).HasEveryGlyph());
    EXPECT_THAT([] { Fonts::Locate("Absent-Bold", "fonts-absent"); },
                ThrowsMessage<StartupError>(AllOf(HasSubstr("Absent-Bold"), HasSubstr("fonts-absent"))));
}

// Digits share one width, so a running clock does not jitter; a narrow 1 would make the first text
// shorter.
TEST_F(Typesetting, ClocksKeepTheirWidth) { EXPECT_NEAR(Width("11:17"), Width("08:40"), 0.01f); }

TEST_F(Typesetting, LinesBreakWhereTheScriptAllows) {
    const struct {
        // The box is made one pixel wider than this text, so a line holds about that much.
        std::string_view text, fits;
        int lines;
    } cases[] = {
        {"one two three", "one two", 2}, {"one two three", "one tw", 3}, {"a\n\nb\n", "wide", 4}, {"0000000", "000", 3},
        {"汽车汽车汽车", "汽车汽", 2},   {"車車車。車車", "車車車", 3},  {"abc", "", 3}};
    // A final line break opens an empty line, so "a\n\nb\n" has four. In "車車車。車車" the full stop
    // may not begin a line; the third 車 moves down with it, making three lines instead of two. An
    // empty measure leaves a width of 1, where each letter still gets a line.
    for (const auto& [text, fits, lines] : cases) {
        const TextLayout layout = InBox(text, {Width(fits) + 1, 1000});
        EXPECT_EQ(layout.LineCount(), lines) << text << " in " << fits;
        // Measuring for a width must agree with laying out in a box of that width, or parents
        // would reserve the wrong height.
        EXPECT_EQ(layout.Measure(Width(fits) + 1), layout.Size()) << text;
    }
}

TEST_F(Typesetting, ArabicJoinsAndRunsLeftwardsWithItsNumbersInOrder) {
    // Joined letters take shorter forms than the same letters standing alone.
    EXPECT_LT(Width("سسس"), 0.9f * 3 * Width("س"));
    // Tags between the letters must not break the joining.
    EXPECT_NEAR(Width("س<color=red>س</color><size=100%>س"), Width("سسس"), 0.01f);

    const std::string text = "Mizda سيارة جميلة بسعر <b>12</b>,345 فقط";
    // The second width has room up to the third word only, so the number and its neighbours move
    // to a second line.
    for (const float width : {900.f, Width("Mizda سيارة جميلة") + 10}) {
        const TextLayout layout = InBox(text, {width, 500});
        EXPECT_EQ(layout.LineCount(), width == 900 ? 1 : 2);
        // The text runs from the right although it begins with a Latin word. That word itself
        // reads left to right, so its last letter touches the right edge and the caret before it
        // is one "a" further left.
        EXPECT_NEAR(PlaceOf(layout, "a ", 0).x, width - Width("a"), 1);
        EXPECT_GT(PlaceOf(layout, "Mizda").x, PlaceOf(layout, "سيارة").x);
        EXPECT_GT(PlaceOf(layout, "بسعر").x, PlaceOf(layout, "345").x);
        // Digits keep their order inside Arabic text, even with part of the number in bold: 12
        // stays to the left of 345.
        EXPECT_GT(PlaceOf(layout, "345").x, PlaceOf(layout, "12").x);
        EXPECT_GT(PlaceOf(layout, "12").x, PlaceOf(layout, "فقط").x);
    }
}

TEST_F(Typesetting, WhatDoesNotFitShrinksThenIsCutOrSpills) {
    const std::string word = "Gebrauchtwagen";
    // A box of exactly the measured size must not cause shrinking through rounding.
    EXPECT_FALSE(InBox(word, TextLayout(word, {}).Measure(), {.minSize = 10}).FittedSize() < 28);

    const Vec2 box(Width(word) * 0.75f, 100);
    const TextLayout shrunk = InBox(word, box, {.minSize = 14});
    // Three quarters of the width calls for three quarters of the size: 28 * 0.75 = 21.
    EXPECT_NEAR(shrunk.FittedSize(), 21, 1);
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_FALSE(shrunk.Overflows());

    // The smallest size allowed, 26, is above the 21 that would fit, so the word stays too wide.
    const TextLayout spilt = InBox(word, box, {.wraps = false, .minSize = 26});
    EXPECT_EQ(spilt.FittedSize(), 26);
    EXPECT_TRUE(spilt.Overflows());

    for (const TextStyle& style :
         {TextStyle{.maxLines = 2}, {.hasEllipsis = true}, {.wraps = false, .hasEllipsis = true}}) {
        const TextLayout cut = InBox("one two three four five six seven eight nine ten", box, style);
        // Text that was cut still counts as overflowing, although what remains is within the box's
        // width.
        EXPECT_TRUE(cut.Overflows());
        EXPECT_EQ(cut.LineCount(), style.wraps ? 2 : 1);
        EXPECT_LE(cut.Size().x, box.x);
    }
}

TEST_F(Typesetting, PointingAtACaretFindsItsOffset) {
    for (const std::string text : {"", "ab cd \nef", "e\u0301🇹🇷 x ", "سلام عليكم"}) {
        const TextLayout layout = InBox(text, {400, 200}, {.align = TextAlign::Centre});
        // There is no condition here because the end of the text is a caret position too; it is
        // checked before the loop breaks.
        for (std::size_t offset = 0;; offset = utf8::Next(text, offset)) {
            EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Centre()), offset) << text;
            if (offset == text.size()) break;
        }
    }
}

TEST_F(Typesetting, AnyJumbleCanBeSetAndPainted) {
    const std::string_view pieces[] = {"<b>", "</b>",     "<size=900%>", "<size=0>", "<",   "\n",
                                       " ",   "\xF0\x9F", "\u0301",      "لا",       "12",  "車",
                                       "🇯",   "\u202E",   "\u200D",      {"\0", 1},  "word"};
    // A fixed seed makes a failing round repeatable.
    RandomStream random(1);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = round % 12; i > 0; --i) text += pieces[random.Range(0, int(std::size(pieces)))];
        // Widths run from -30 to 150, so boxes of negative and zero width are among them.
        const TextLayout layout = InBox(text, {round % 7 * 30 - 30, 60},
                                        {.maxLines = round % 3, .hasEllipsis = round % 2 == 0, .minSize = 20});
        Overlay overlay;
        layout.Paint(overlay, {});
        EXPECT_TRUE(std::isfinite(layout.CaretAt(layout.OffsetAt({20, 20})).min.x)) << text;
    }
}

TEST_F(Typesetting, GlyphsAreDrawnOnlyWhenPaintedAndOutlastAFullAtlas) {
    const TextLayout layout("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {});
    // Asking for the size forces the layout to be made, which must not yet draw a glyph.
    layout.Size();
    EXPECT_EQ(PerRun<GlyphAtlas>().PageCount(), 0);

    const auto paint = [&](float scale) {
        Overlay overlay;
        overlay.Transform(Transform2D::Scale(Vec2(scale)));
        layout.Paint(overlay, {});
        return overlay;
    };
    // A weak pointer sees whether the atlas lets go of the page without keeping it alive. The
    // overlay returned here is gone at the end of the statement.
    const std::weak_ptr firstPage = paint(1).Batches()[0].texture;
    // Each scale needs glyphs of another size, which fills the atlas past its limit.
    for (float scale = 6; scale < 9; scale += 0.15f) paint(scale);
    EXPECT_EQ(PerRun<GlyphAtlas>().PageCount(), GlyphAtlas::maxPages);
    EXPECT_TRUE(firstPage.expired());
    // The glyphs of the lost page are drawn anew: 26 letters with 4 corners each.
    EXPECT_EQ(paint(1).Vertices().size(), 26 * 4);
}

}  // namespace
}  // namespace forecourt
