/*
 * Builds small widget trees on a rig's canvas and compares the rectangles they end up with against
 * numbers worked out by hand. Trees go in through Mount, are found again by name, mostly "it", and
 * are measured with RectOf. Later tests change a mounted tree, the screen or the language and
 * measure again without running a frame of their own, so a stale layout would show.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Label.h"
#include "support/CanvasRig.h"

namespace forecourt {

// googletest finds this by argument-dependent lookup and prints readable numbers when a comparison
// of rectangles fails.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ", " << rect.min.y << " sized " << rect.Size().x << " x " << rect.Size().y;
}

namespace {

using Layouts = CanvasRig;

Widget Block(float width, float height) { return Stack().Size(width, height); }
/// Likes that size, but can be stretched and squeezed.
Widget Soft(float width, float height) { return Stack({Block(width, height)}); }

TEST_F(Layouts, PlaceAChildByTheRulesOfTheirFlow) {
    const Widget other = Block(100, 40), it = Block(50, 20).Named("it"), soft = Soft(50, 20).Named("it");
    // Takes the widget by value, so the shared const widgets above stay as they are for the other
    // cases.
    const auto grown = [](Widget widget, float share = 1) { return widget.Grow(share); };
    // Corners are measured from the parent's top left. In "row", x is padding 5 + 100 + gap 10 =
    // 115, and y is 5 + (40 - 20) / 2 = 15, since the lower child is centred. In "the widest
    // shrinks first", 900 + 50 is 550 too wide for 400, and the wide child alone gives way, down
    // to 350. In "wrap", 100 + 10 + 100 + 10 + 50 = 270 exceeds 260, so the last child starts a
    // line at y = 40 + 10.
    const struct {
        const char* rule;
        Widget parent;
        Vec2 corner, size;
    } cases[] = {
        {"row", Row({other, it}).Gap(10).Padding(5), {115, 15}, {50, 20}},
        {"hidden takes no gap", Row({Block(9, 9).Hidden(), it}).Gap(10), {0, 0}, {50, 20}},
        {"grow", Row({other, grown(soft)}).Width(400), {100, 10}, {300, 20}},
        {"shares", Row({grown(Soft(10, 20), 3), grown(soft)}).Width(400), {300, 0}, {100, 20}},
        {"a share is never less than the content",
         Row({grown(Soft(300, 20)), grown(soft)}).Width(400),
         {300, 0},
         {100, 20}},
        {"the widest shrinks first", Row({Soft(900, 20), soft}).Width(400), {350, 0}, {50, 20}},
        {"justify", Row({other, it}).Width(400).Justify(Align::Stretch), {350, 10}, {50, 20}},
        {"column stretches", Column({other, soft}).Gap(10), {0, 50}, {100, 20}},
        {"only what grows gives way", Column({Soft(50, 90), grown(soft)}).Height(100), {0, 90}, {50, 10}},
        {"margin", Column({other, Widget(it).AlignSelf(Align::End).Margin(4)}), {46, 44}, {50, 20}},
        {"wrap", WrappingRow({other, other, it}).Gap(10).Width(260), {0, 50}, {50, 20}},
        {"grid", Grid(2, {other, other, other, soft}).Gap(10).Width(410), {210, 50}, {200, 40}},
        {"stack centres", Stack({other, it}), {25, 10}, {50, 20}},
        {"corner", Row({other, Widget(it).At(anchor::bottomRight).Margin(5)}), {45, 15}, {50, 20}},
        {"side", Row({other, Widget(soft).At(anchor::rightSide, {-3, 0})}), {47, 0}, {50, 40}},
        {"pivot", Row({other, Widget(it).At(anchor::right).Pivot({0.5f, 0})}), {75, 20}, {50, 20}},
    };
    for (auto [rule, parent, corner, size] : cases) {
        Mount(canvas, parent.At(anchor::topLeft));
        EXPECT_EQ(RectOf("it"), Rect::At(corner, size)) << rule;
        // The next case mounts another widget named "it", and RectOf must find only that one.
        canvas.GetNode().DestroyChildren();
    }
}

TEST_F(Layouts, FollowEveryKindOfChange) {
    Ref<Label> label;
    Element& column = Mount(
        canvas, Column({Text(Literal("one")).Bind(label), Block(9, 9).Named("it")}).At(anchor::topLeft).Width(200));
    // The block follows the label without a gap, so its top is also the height of one line of
    // text.
    const float line = RectOf("it").min.y;

    label->SetText("a text that is far too long for one line");
    EXPECT_GT(RectOf("it").min.y, 1.9f * line);
    label->SetActive(false);
    EXPECT_EQ(RectOf("it").min.y, 0);
    // The text changes while the label is inactive, so its earlier height must not come back with
    // it.
    label->SetText("one");
    label->SetActive(true);
    EXPECT_EQ(RectOf("it").min.y, line);

    Node& added = Mount(column, Block(9, 30)).GetNode();
    // One line, the block of 9 and the new one of 30.
    EXPECT_EQ(column.Size().y, line + 39);
    added.SetSiblingIndex(0);
    EXPECT_EQ(RectOf("it").min.y, line + 30);
    added.Destroy();
    EXPECT_EQ(RectOf("it").min.y, line);
}

TEST_F(Layouts, FitAnyWindowAndKeepClearOfInsets) {
    Mount(canvas, Block(192, 108).Named("it").At(anchor::bottomRight));
    // The canvas scales by the smaller of the two ratios to 1920 x 1080. For 960 x 720 that is
    // min(0.5, 0.67), so 192 x 108 becomes 96 x 54; for 2520 x 1080 it is 1.
    for (const auto& [screen, size] : {std::pair<Vec2, Vec2>{{960, 720}, {96, 54}}, {{2520, 1080}, {192, 108}}}) {
        PerRun<Screen>().size = screen;
        EXPECT_EQ(RectOf("it"), Rect::At(screen - size, size));
    }

    Canvas& above = Root().AddChild("ads").Add<Canvas>(1);
    // The banner reserves the bottom 90 itself; a canvas that kept clear of insets would lift it
    // off the edge.
    above.avoidsInsets = false;
    Element& banner = Mount(above, Stack().Height(90).At(anchor::bottomSide).Reserving({0, 0, 0, 90}));
    // The screen is still 1080 high at scale 1, so the reserved 90 moves the bottom to 990.
    EXPECT_EQ(RectOf("it").max.y, 990);
    EXPECT_EQ(banner.RectInPixels().min.y, 990);
    banner.SetActive(false);
    EXPECT_EQ(RectOf("it").max.y, 1080);
}

TEST_F(Layouts, LabelsFollowTheLanguageAndSayWhenTheyNoLongerFit) {
    Ref<Label> shown, hidden;
    Mount(canvas, Row({Text("ui_buy").OneLine().Bind(shown), Text("ui_buy").Hidden().Bind(hidden)}).Size(200, 50));
    Translator::Use([](std::string_view) { return "Buy"; });
    // Both labels say "Buy", but the hidden one is not listed.
    EXPECT_THAT(inspection::VisibleTexts(), testing::ElementsAre("Buy"));
    EXPECT_FALSE(shown->Overflows());

    Translator::Use([](std::string_view) { return "Kaufvertrag unterschreiben"; });
    EXPECT_THAT(inspection::OverflowingLabels(), testing::ElementsAre(shown.Get()));
    shown->SetActive(false);
    hidden->SetActive(true);
    // The label was hidden when the language changed; once shown alone, its long text is held to
    // the row's width.
    EXPECT_EQ(hidden->Size().x, 200);
}

TEST_F(Layouts, PlainTextIsNeverReadAsMarkup) {
    Ref<Label> label;
    Mount(canvas, Text(Literal("<i></i>")).At(anchor::centre).Bind(label));
    // Read as markup, the text is two tags with nothing between them, so it has no width.
    EXPECT_EQ(label->Size().x, 0);
    label->SetPlainText("<i></i>");
    EXPECT_GT(label->Size().x, 50);
}

}  // namespace
}  // namespace forecourt
