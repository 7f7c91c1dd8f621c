/*
 * Builds one crowded screen out of the theme's widgets, filled with made-up content, so that a
 * single picture shows them together. Small helpers make the repeated rows, and CarSheet, Middle
 * and Haggle combine them into a left, a centre and a right part. MountWidgetSheet stacks the
 * three on a canvas under a given node. The moment at the end does this in a bare Rig, without a
 * saved game, and takes the picture.
 */
#include "WidgetSheet.h"

#include "Moment.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Selector.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/Toggle.h"
#include "support/Hands.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// Evening light on a row of hills, to stand in for a photo.
TexturePtr Sunset() {
    constexpr int width = 256, height = 128;
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Paints from back to front: sky, sun, far hills, near hills. The weights run far
            // outside 0 to 1, so the layers count on Lerp holding them to that range: at 0 the
            // colour beneath stays, at 1 it is covered.
            Color color = Lerp(Rgb(0x3A8EE0), Rgb(0xFFC98A), y / 90.f);
            // A disc round (170, 62) with a soft edge one pixel wide: at a distance of 19 the
            // weight is 1, at 20 it is 0.
            color = Lerp(color, Rgb(0xFFF3CF), 20 - glm::distance(Vec2(x, y), Vec2(170, 62)));
            // The ridge lies at y = 78 + 10 sin(x / 31). In column 0 that is 78, so row 78 is
            // still sky and row 79 is all hill. The nearer ridge below works the same way and is
            // painted later to hide this one.
            color = Lerp(color, Rgb(0x5F8F8A), y - 78 - 10 * std::sin(x / 31.f));
            color = Lerp(color, Rgb(0x3B7A57), y - 100 - 8 * std::sin(x / 43.f + 3));
            // Cuts off the fraction, so .5 becomes 127. Channels must lie in 0 to 1, or the result
            // does not fit a byte.
            const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
            image.At(x, y) = {byte(color.r), byte(color.g), byte(color.b), 255};
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

// The name and the number have fixed widths and the bar takes the rest, so gauges placed one above
// another line up. Dividing by 100.f keeps the fraction: 24 gives .24, where whole numbers would
// give 0.
Widget Gauge(std::string icon, std::string name, Color color, int percent) {
    return Row({Glyph(std::move(icon), theme::quiet), QuietText(Literal(std::move(name))).Width(104),
                Bar(color, percent / 100.f).Grow(),
                BodyText(Literal(std::to_string(percent) + " %")).Bold().Width(76).TextAligned(TextAlign::End)})
        .Gap(12);
}

// Starting from no width and growing, the tiles in a row share it evenly, however long their texts
// are.
Widget Stat(std::string name, std::string value) {
    return StatTile(Literal(std::move(name)), BodyText(Literal(std::move(value))).Bold()).Width(0).Grow();
}

Widget Greeting(std::string language, std::string greeting) {
    return ListButton({QuietText(Literal(std::move(language))).Width(124).TextAligned(TextAlign::Left),
                       BodyText(Literal(std::move(greeting))).Grow()})
        .MinHeight(62);
}

// The greetings put different scripts in one list, to show that each finds its glyphs. The Arabic
// one also has a colour tag round its number, which tries markup inside text that runs from right
// to left.
Widget CarSheet() {
    return SidePanel(
        anchor::leftSide,
        {Row({Title(Literal("Hilltop Swift")).Grow(),
              Stack().Size(44).Background(Rgb(0xD0342C)).Border(3, theme::text).Rounded(22)}),
         Row({Stat("Year", "2014"), Stat("Mileage", "88,410"), Stat("Gears", "Manual")}).Gap(10),
         Gauge("build", "Damage", theme::bad, 24), Gauge("format_paint", "Paint", theme::action, 12),
         Gauge("local_gas_station", "Fuel", theme::good, 71),
         WrappingRow({Badge(Literal("ABS")), Badge(Literal("ESP")), Badge(Literal("Turbo")),
                      Badge(Literal("Inspected"), theme::good)})
             .Gap(10),
         Divider(), Caption(Literal("EVERY SCRIPT")),
         ScrollList({Greeting("Français", "Très belle voiture !"), Greeting("Ελληνικά", "Ωραίο αυτοκίνητο!"),
                     Greeting("Русский", "Отличная машина!"),
                     Greeting("العربية", "السعر <color=#F4BB3C>9500</color> دولار فقط"),
                     Greeting("日本語", "いい車ですね。"), Greeting("中文", "这辆车真不错！"),
                     Greeting("Türkçe", "Çok güzel bir araç!"), Greeting("Polski", "Świetny samochód!")})});
}

// The With callbacks reach the component behind a widget to give it a state worth showing: a
// slider at .7, and Shadows switched on beside a Bloom left as it comes. The name typed into the
// field holds tags, a {0} and an accented letter, so the picture shows what a text field does with
// text that looks like markup.
Widget Settings() {
    const auto switchedOn = [](Toggle& toggle) { toggle.SetOn(true); };
    return GlassPanel(
               {Tabs({Literal("Picture"), Literal("Sound"), Literal("Controls")}),
                SettingRow(Literal("Quality"), Stepper({Literal("High"), Literal("Low")})),
                SettingRow(Literal("Language"),
                           DropDown({Literal("English"), Literal("Ελληνικά"), Literal("Русский"), Literal("日本語")})),
                SettingRow(Literal("Music"), SliderBar().With<Slider>([](Slider& slider) { slider.SetValue(0.7f); })),
                Row({SettingRow(Literal("Shadows"), Switch().With<Toggle>(switchedOn)).Grow(),
                     SettingRow(Literal("Bloom"), Switch()).Grow()})
                    .Gap(48),
                SettingRow(Literal("Name"), TextInput().With<TextField>(
                                                [](TextField& field) { field.SetText("<b>Zoë’s</b> {0} cars"); }))})
        .Gap(12);
}

// Each call paints the sunset anew.
Widget Advert() {
    const Widget details = Column({WebHeading(Literal("Family estate")), WebText(Literal("<i>One owner</i>, no rust")),
                                   Price(Literal("7,250 $")).Tinted(theme::video)});
    return WebPage("language", Literal("Cars for sale"),
                   {WebCard({Row({PictureOf(Sunset()).Size(200, 132).Rounded(12), details}).Gap(24)})
                        .Grow()
                        .Justify(Align::Centre)})
        .Shadowed();
}

// The side margin of 664 keeps this column clear of CarSheet and Haggle, which share the same
// Stack; wider side panels would need a larger one.
Widget Middle() {
    const Widget prompt =
        Pill({KeyCap(Literal("E")), BodyText(Literal("Talk"))}).Rounded(theme::controlRadius).Padding({14, 10, 22, 10});
    return Column({Row({Pill({Glyph("payments", theme::good), Title(Literal("12,480 $")).FontSize(40)}), prompt,
                        Spacer(), HudButton("pause")})
                       .Gap(12),
                   Settings(), Advert().Grow()})
        .At(anchor::whole)
        .Margin({664, theme::margin})
        .Gap(24)
        .Navigable();
}

Widget Haggle() {
    // Wraps an amount in markup for use within a sentence: "10,500" becomes a bold, coloured
    // "10,500 $".
    const auto price = [](std::string_view amount) {
        return "<b><color=#F4BB3C>" + std::string(amount) + " $</color></b>";
    };
    const Widget dials =
        Row({RingBar(theme::good, 0.72f, 88).Holding({BodyText(Literal("7")).Bold().At(anchor::centre)}),
             Column({BodyText(Literal("Level 7")).Bold(), QuietText(Literal("360 of 500 XP"))}).Grow(),
             Filled(theme::action, {.amount = 0.65f, .kind = Fill::Kind::Radial}).Size(64).Rounded(32)});
    return SidePanel(
        anchor::rightSide,
        {TitleBar(Literal("Seller"), [] {}), Well({Widget(dials).Gap(theme::gap)}),
         ScrollList({SpeechBubble(Literal("Morning. Nice car."), true),
                     SpeechBubble(Literal("It has never let me down. Yours for " + price("11,900") + "."), false),
                     SpeechBubble(Literal("How about " + price("10,500") + "?"), true),
                     SpeechBubble(Literal("Not a chance, friend."), false)})
             .Justify(Align::End),
         ButtonRow({NumberInput(Literal("Your offer")).Height(theme::buttonHeight).MinWidth(0).Grow(2),
                    SecondaryButton("gavel", Literal("Offer")).Disabled()}),
         ButtonRow({SecondaryButton("fact_check", Literal("Inspect")).Holding({QuietText(Literal("1,190 $")).Bold()}),
                    IconButton("visibility")}),
         ButtonRow({VideoButton(Literal("Haggle")), PrimaryButton(Literal("Buy 11,900 $")).Named("buy")})});
}

const Moment engineWidgets("engine-widgets", [] {
    Rig rig;
    MountWidgetSheet(rig.Root());
    // Comes after mounting, as the focus needs a widget to land on.
    hands::Tap("<Keyboard>/rightArrow");  // Brings out the focus ring.
    return Screenshot(rig);
});

}  // namespace

// Each call adds another canvas to the parent. The three parts lie in one Stack over the gradient
// and find their places by their own anchors, so their order here does not set them side by side.
void MountWidgetSheet(Node& parent) {
    Canvas& canvas = parent.AddChild("widget sheet").Add<Canvas>();
    Mount(canvas, Stack({CarSheet(), Middle(), Haggle()}).Gradient(Rgb(0x3A8EE0), Rgb(0xF2E4C6)));
}

}  // namespace forecourt
