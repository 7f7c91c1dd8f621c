/*
 * Builds what the player sees at the wheel: two dials with lamps and bars beside them, the truck's
 * ramp buttons, a notice that the car can't be used, and the key hints. Each part takes the
 * DrivePanel and binds the widgets it makes to the panel's fields, which is how the panel reaches
 * them afterwards. Touches go the other way, through callbacks that call the panel's methods. The
 * finished screen starts hidden, and nothing here shows it, so that is left to whoever holds it.
 */
#include "content/screens/DriveScreen.h"

#include "content/screens/Prompts.h"
#include "content/screens/Theme.h"
#include "content/screens/TouchControls.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/cars/DrivePanel.h"

namespace forecourt {
namespace {

/// Where the dials begin, clockwise from the top, and how far they sweep.
constexpr float dialStart = -135, dialSweep = 270;
/// The share of the rev counter that is red.
constexpr float redLine = .82f;

Widget Dial(float size, float width, Color color, Ref<Picture>& arc, Ref<Element>& needle, Widgets middle,
            bool hasRedLine) {
    // Captures by copy, since the painter runs when the dial is drawn, long after the parameters
    // of this function are gone.
    const auto track = [=](Overlay& overlay, const Rect& rect) {
        const float outer = rect.Size().x / 2, inner = outer - width;
        overlay.Arc({rect.Centre(), inner, outer, dialStart, dialSweep, 0, true}, theme::control);
        if (hasRedLine)
            overlay.Arc(
                {rect.Centre(), inner, outer, dialStart + redLine * dialSweep, (1 - redLine) * dialSweep, 0, true},
                theme::bad.WithAlpha(.7f));
    };
    // Drawn pointing straight up, so an unturned needle stands in the middle of the sweep and has
    // to be turned by dialStart to show nothing. It reaches from 58% of the radius to the middle
    // of the ring: on the dial of 240 with a ring of 14, from 69.6 to 113 above the centre.
    const auto pointer = [=](Overlay& overlay, const Rect& rect) {
        const Vec2 centre = rect.Centre();
        const float radius = rect.Size().x / 2;
        overlay.Line(centre - Vec2(0, radius * .58f), centre - Vec2(0, radius - width / 2), 6, theme::text);
    };
    return Stack({
                     Stack().At(anchor::whole).Painted(track).PassThrough(),
                     Filled(color, {.amount = 0, .kind = Fill::Kind::Radial, .startDegrees = dialStart})
                         .At(anchor::whole)
                         .With<Picture>([width](Picture& ring) { ring.ringWidth = width; })
                         .PassThrough()
                         .Bind(arc),
                     Stack().At(anchor::whole).Painted(pointer).PassThrough().Bind(needle),
                     Column(std::move(middle)).At(anchor::centre).AlignChildren(Align::Centre),
                 })
        .Size(size);
}

Widget TellTale(std::string icon, Ref<Element>& lamp) { return Icon(std::move(icon), 44).Bind(lamp); }

Widget Aids(DrivePanel& panel) {
    return Row({Badge("kit_abs", theme::good).Bind(panel.ABSImage), Badge("kit_esp", theme::good).Bind(panel.ESPImage)})
        .Gap(10);
}

// The button reports both the press and the release, and HoldNos gets true or false accordingly.
// The one bar is bound to two fields of the panel, so a change made through either shows on the
// same widget. It starts full.
Widget Nitrous(DrivePanel& panel) {
    return Row({
                   IconButton("whatshot")
                       .Named("nitrous")
                       .Size(theme::controlHeight)
                       .Background(theme::video)
                       .Unfocusable()
                       .OnHold([&](bool held) { panel.HoldNos(held); })
                       .Bind(panel.nosButton),
                   Bar(theme::video, 1).Grow().Bind(panel.nosBar).Bind(panel.NosSlider),
               })
        .Gap(12);
}

// The gear stands inside the rev counter and not in a dial of its own, and only the rev counter
// has the red stretch. The whole row is bound as carUIBg, so hiding that hides the dials, lamps,
// fuel and nitrous together.
Widget Dashboard(DrivePanel& panel) {
    const Widget speed = Dial(
        240, 14, theme::action, panel.speedDial, panel.speedNeedle,
        {Text({}, {.size = 62, .weight = FontWeight::Bold, .color = theme::text}).Named("speed").Bind(panel.speedText),
         QuietText("km/h")},
        false);
    const Widget revs = Dial(
        168, 11, theme::text, panel.rpmDial, panel.rpmNeedle,
        {Text({}, {.size = 46, .weight = FontWeight::Bold, .color = theme::action}).Named("gear").Bind(panel.gearText),
         QuietText("drive_gear")},
        true);
    const Widget lamps =
        Column({
                   Row({TellTale("arrow_left", panel.leftIndicator), TellTale("power_settings_new", panel.engineLight),
                        TellTale("arrow_right", panel.rightIndicator)})
                       .Gap(12),
                   Row({TellTale("highlight", panel.lowBeam), TellTale("flare", panel.highBeam)}).Gap(12),
                   Aids(panel),
                   Row({Glyph("local_gas_station", theme::quiet), Bar(theme::good).Grow().Bind(panel.fuelBar)}).Gap(12),
                   Nitrous(panel),
               })
            .Width(180)
            .Gap(12);
    return Row({revs, speed, lamps})
        .Named("dashboard")
        .At(anchor::bottomRight)
        .Margin(theme::margin)
        .Padding({theme::padding, theme::gap})
        .Gap(theme::gap)
        .Background(theme::panel)
        .Rounded(124)
        .Shadowed()
        .EasingIn({.offset = {0, 40}})
        .Bind(panel.carUIBg);
}

/// Above the dials, the carrier truck's ramps: each button lets its deck's ramp down, or raises it.
Widget Decks(DrivePanel& panel) {
    // The ramp buttons hang from the same corner as the dashboard, so this distance alone keeps
    // them off it. It has to grow if the dashboard gets taller.
    constexpr float aboveTheDials = 330;
    // Each button is hidden and bound on its own, so the panel can offer one deck without the
    // other. The click handler copies isUpper but refers to the panel, which therefore has to
    // outlive the buttons.
    const auto deck = [&panel](bool isUpper) {
        return SecondaryButton(isUpper ? "vertical_align_top" : "vertical_align_bottom",
                               isUpper ? "drive_upper_deck" : "drive_lower_deck",
                               [&panel, isUpper] { panel.ControlFloor(isUpper); })
            .Named(isUpper ? "upper deck" : "lower deck")
            .Unfocusable()
            .Hidden()
            .Bind(isUpper ? panel.upperFloorButton : panel.lowerFloorButton);
    };
    return Column({deck(true), deck(false)})
        .Named("decks")
        .At(anchor::bottomRight, {-theme::margin, -aboveTheDials})
        .Gap(theme::gap)
        .AlignChildren(Align::Stretch);
}

Widget Keys(DrivePanel& panel) {
    const std::pair<const char*, const char*> keys[] = {{"Car/Start/Stop Engine", "drive_engine"},
                                                        {"Car/ExitCar", "drive_exit"},
                                                        {"Car/Low Beam Lights", "drive_lights"},
                                                        {"Car/Change Camera", "drive_camera"}};
    // The rows are bound to references into this list, and a list that grew past its capacity
    // would move its entries from under them. Reserving room for the four keys prevents that,
    // provided the list is empty when the screen is built.
    panel.prompts.reserve(std::size(keys));
    Widgets rows;
    // The order of the table is the order of the rows on the screen and of the entries in
    // panel.prompts.
    for (const auto& [action, name] : keys) {
        DriveKeyPrompt& prompt = panel.prompts.emplace_back(action);
        rows.push_back(KeyHint(action, name).Bind(prompt.key).Bind(prompt.row));
    }
    return Column(std::move(rows))
        .Named("car keys")
        .With(HideFromFingers)
        .At(anchor::bottomLeft)
        .Margin(theme::margin)
        .Padding({22, theme::gap})
        .Gap(10)
        .Background(theme::panel)
        .Rounded(theme::controlRadius)
        .PassThrough();
}

}  // namespace

// Besides building the widgets, this hands the panel its three lamp colours, so the panel itself
// needs no knowledge of the theme. The dim colour is nearly transparent, which leaves an unlit
// lamp faintly visible in its place.
Widget DriveScreen(DrivePanel& panel) {
    panel.litColor = theme::good;
    panel.beamColor = Rgb(0x6FB7FF);
    panel.dimColor = theme::quiet.WithAlpha(.3f);
    return Stack({
                     Dashboard(panel),
                     Decks(panel),
                     Pill({Glyph("block", theme::bad), BodyText("drive_not_usable")})
                         .Named("not usable")
                         .At(anchor::top, {0, 160})
                         .Hidden()
                         .Bind(panel.carNotUsable),
                     Keys(panel),
                 })
        .Named("driving")
        .At(anchor::whole)
        .Hidden();
}

}  // namespace forecourt
