/*
 * Lays out the choice before a race: a car sheet at either side, the deal at the foot between them
 * and the cash at the top. What changes is bound to fields of the DragRaceSelectPanel, and presses
 * call its methods directly. Each sheet is ruled by its own CarInformationPanel, so the two cars
 * can be filled separately. The root starts hidden and is bound to canvasGroup, the handle for the
 * view as a whole.
 */
#include "content/screens/DragRaceEntryScreen.h"

#include "content/screens/CarScreens.h"
#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Symbol.h"
#include "game/cars/CarInformationPanel.h"
#include "game/race/DragRaceSelectPanel.h"

namespace forecourt {
namespace {

constexpr float bigIcon = 48;
/// What is left between the two side panels.
constexpr float dealWidth = 1920 - 2 * (600 + theme::margin + theme::gap);

/// Whose car a sheet shows, over the sheet.
Widget Side(std::string icon, const char* whose, Color color) {
    return Row({Glyph(std::move(icon), color), Heading(whose).Tinted(color)}).Gap(12).AlignChildren(Align::Centre);
}

// Both sides use the same CarSheet builder. This one is the player's because its
// CarInformationPanel lands in myCarInfo, where RivalCar puts its own in aiCarInfo.
Widget MyCar(DragRaceSelectPanel& panel) {
    return SidePanel(anchor::leftSide,
                     {Side("person", "ui_dragRace_yourCar", theme::good),
                      Widget::RuledBy<CarInformationPanel>(CarSheet).Named("my car").Bind(panel.myCarInfo)});
}

Widget RivalCar(DragRaceSelectPanel& panel) {
    return SidePanel(anchor::rightSide,
                     {Side("sports_score", "ui_dragRace_rivalCar", theme::bad),
                      Widget::RuledBy<CarInformationPanel>(CarSheet).Named("rival car").Bind(panel.aiCarInfo)});
}

/// A big icon beside a quiet name over its value.
Widget Fact(Widget icon, const char* name, Widget value) {
    return Well({Row({std::move(icon),
                      Column({QuietText(name).OneLine(theme::readableSize), std::move(value)}).Width(0).Grow()})
                     .Gap(theme::gap)
                     .AlignChildren(Align::Centre)})
        .Width(0)
        .Grow();
}

/// What is raced for, and where, over the buttons: between the two cars, at the foot of the screen.
Widget TheDeal(DragRaceSelectPanel& panel) {
    const Widget stake =
        Fact(Icon("payments", bigIcon).Tinted(theme::money), "ui_dragRace_stake",
             Heading().Tinted(theme::money).OneLine(theme::smallSize).Named("stake").Bind(panel.betText));
    // The backing square is 48 + 20 = 68 wide, which leaves 10 around the icon. The icon is bound
    // and the square is not, so a change of symbol keeps the background.
    const Widget map =
        Fact(Stack({Icon("flight_takeoff", bigIcon).At(anchor::centre).Bind(panel.mapIcon)})
                 .Size(bigIcon + 20)
                 .Background(theme::video)
                 .Rounded(theme::controlRadius),
             "ui_dragRace_map", BodyText().Bold().OneLine(theme::smallSize).Named("map").Bind(panel.mapText));
    // The width is worked out from a view 1920 wide and side panels 600 wide, not measured, so
    // other side panels need a new dealWidth.
    return GlassPanel({TitleBar("ui_dragRace_title"), Row({stake, map}).Gap(theme::gap),
                       PrimaryButton("sports_score", "ui_dragRace_race", [&] { panel.Race(); })
                           .Named("race")
                           .Bind(panel.raceBttn),
                       ButtonRow({VideoButton("ui_dragRace_video", [&] { panel.WatchVideo1000(); })
                                      .Named("cash video")
                                      .Bind(panel.watchVideoPanel100CashDragRace),
                                  SecondaryButton("arrow_back", "ui_back", [&] { panel.Back(); }).Named("back")})})
        .At(anchor::bottom)
        .Margin(theme::margin)
        .Width(dealWidth)
        .EasingIn({.offset = {0, 60}});
}

}  // namespace

Widget DragRaceEntryScreen(DragRaceSelectPanel& panel) {
    return Stack(
               {MyCar(panel), RivalCar(panel), TheDeal(panel), Row({CashPill()}).At(anchor::top).Margin(theme::margin)})
        .Named("race entry")
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden()
        .Bind(panel.canvasGroup);
}

}  // namespace forecourt
