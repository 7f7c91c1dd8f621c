/*
 * Tests a colour picker made of a saturation and value field and a hue slider, both its
 * conversions and its handling. Picking mounts the picker, lets one frame pass to lay it out, and
 * only then listens to changed, so heard holds what came after the setup. The tests set colours
 * from code, which must stay silent, and click at points worked out from the widgets' rectangles,
 * which must be reported.
 */
#include <gmock/gmock.h>

#include "engine/canvas/ColorPicker.h"
#include "engine/canvas/Slider.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

struct Picking : CanvasRig {
    Picking() {
        Mount(canvas, Widget::Of<ColorPicker>("picker")
                          .Flowing(Flow::Column)
                          .Holding({Widget::Of<ColorField>("field").Size(400, 200),
                                    Widget::Of<Slider>("hue", Slider::Range{0, 1}).Size(400, 40)})
                          .With<ColorPicker>([](ColorPicker& picker) {
                              picker.UseHueSlider(*picker.GetNode().GetInChildren<Slider>());
                          })
                          .At(anchor::topLeft));
        Frame();
        picker = &Named<ColorPicker>("picker");
        picker->changed.Add([this](Color color) { heard.push_back(color); });
    }

    ColorPicker* picker = nullptr;
    std::vector<Color> heard;
};

void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
}

TEST(ColorPicker, ColoursGoThroughHueSaturationAndValueUnchanged) {
    for (const Color color : {Rgb(0xFF0000), Rgb(0x00FF00), Rgb(0x0000FF), Rgb(0x1F7F86), Rgb(0xF4BB3C), Rgb(0xC0C0C0),
                              Rgb(0x000000), Rgb(0xFFFFFF), Rgb(0xFF00FF)})
        ExpectNear(ColorPicker::FromHsv(ColorPicker::ToHsv(color)), color);
    // Hue runs from 0 to 1 instead of to 360, so cyan at 180 degrees is 0.5.
    EXPECT_NEAR(ColorPicker::ToHsv(Rgb(0x00FFFF)).x, .5f, 1e-4f);
}

TEST_F(Picking, SettingFromCodeIsSilentAndMovesTheHueSlider) {
    picker->SetHex("00FFFF");
    ExpectNear(picker->GetColor(), Rgb(0x00FFFF));
    EXPECT_NEAR(picker->HueSlider()->GetValue(), .5f, 1e-4f);
    // A grey has no hue of its own, and one that is not a colour is ignored.
    for (const std::string_view text : {"808080", "12345", "GGGGGG", "#00FF00"}) picker->SetHex(text);
    // The grey is taken but keeps cyan's hue; the three texts after it are refused, so the colour
    // is still 808080.
    EXPECT_NEAR(picker->GetHsv().x, .5f, 1e-4f);
    ExpectNear(picker->GetColor(), Rgb(0x808080));
    EXPECT_TRUE(heard.empty());
}

TEST_F(Picking, TheFieldAndTheHueAreWorkedByThePlayer) {
    picker->SetHex("FF0000");
    const Rect field = RectOf("field");
    // One unit in from the left edge of 400 is a saturation of about 0.0025. The second click
    // lands on the same colour and must not be reported.
    for (int twice = 0; twice < 2; ++twice) Click(Vec2(field.min.x + 1, field.min.y + 1));
    ASSERT_EQ(heard.size(), 1u) << "the same colour again is no change";
    EXPECT_LT(picker->GetHsv().y, .05f);

    Click(Vec2(field.max.x - 1, field.max.y - 1));
    EXPECT_LT(picker->GetHsv().z, .05f) << "the bottom is dark";
    // The last click left the value near 0, where every hue is almost black. Full saturation and
    // value are needed again for the green below to exceed 0.9.
    picker->SetColor(Rgb(0xFF0000));
    heard.clear();
    const Rect hue = RectOf("hue");
    Click(Vec2(Lerp(hue.min.x, hue.max.x, 1 / 3.f), hue.Centre().y));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_GT(heard[0].g, .9f) << "a third of the way round is green";
}

}  // namespace
}  // namespace forecourt
