/*
 * Builds the town's panels for buying a house and for the homeless man, and the marker that points
 * to a waypoint. Each function takes the panel that rules it, wires buttons to that panel's
 * methods and binds texts and groups to its fields, through which the panel can change them later.
 * The two panels share the frame that Aside makes. All three start hidden, and the callbacks hold
 * references to their panel, so it has to outlive its widgets.
 */
#include "content/screens/TownScreens.h"

#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Symbol.h"
#include "game/town/BuyHousePanel.h"
#include "game/town/HomelessPanel.h"
#include "game/town/WaypointPanel.h"

namespace forecourt {

namespace {

/// A panel at the left, which leaves what it is about in sight and the right side to the cash and the notifications.
Widget Aside(UI_PanelBase& panel, Wording title, Widgets content) {
    constexpr float width = 600;
    // The outer stack covers the whole canvas and is modal, though only the left 600 is filled.
    // The cash is a sibling of the glass panel, so it keeps its corner while the panel eases in
    // from 40 to the left.
    return Stack({GlassPanel({TitleBar(std::move(title), [&panel] { panel.Back(); })})
                      .Holding(std::move(content))
                      .At(anchor::left)
                      .Margin(theme::margin)
                      .Width(width)
                      .Gap(theme::padding)
                      .EasingIn({.offset = {-40, 0}}),
                  CashPill().At(anchor::topRight).Margin(theme::margin)})
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden();
}

// The text starts from a width of 0 and grows into what the icon leaves, so a long translation
// doesn't widen the row.
Widget Feature(std::string icon, const char* key) {
    return Row({Glyph(std::move(icon), theme::good), BodyText(key).Width(0).Grow()}).Gap(theme::gap);
}

}  // namespace

Widget HouseOffer(BuyHousePanel& panel) {
    return Aside(panel, "ui_house_title",
                 {
                     Well({Feature("bed", "ui_house_bedroom"), Feature("weekend", "ui_house_furnished"),
                           Feature("directions_bus", "ui_house_bus")})
                         .Padding(theme::padding)
                         .Gap(theme::gap),
                     Row({BodyText("ui_house_price").Grow(), Price().Named("price").Bind(panel.priceText)}),
                     ButtonRow({SecondaryButton("ui_back", [&] { panel.Back(); }).Named("back"),
                                PrimaryButton("key", "ui_buy", [&] { panel.Click_Buy(); }).Named("buy")}),
                 })
        .Named("house offer");
}

Widget HomelessScreen(HomelessPanel& panel) {
    return Aside(
               panel, "ui_homeless_title",
               {
                   SpeechBubble("ui_homeless_greeting", true),
                   Column({BodyText().Bind(panel.wageText),
                           VideoButton("ui_homeless_hire", [&] { panel.WatchVideoToHire(); }).Named("hire")})
                       .Gap(theme::gap)
                       .Bind(panel.jobOffer),
                   PrimaryButton("volunteer_activism", "ui_homeless_donate", HomelessPanel::GiveMoney).Named("donate"),
               })
        .Named("homeless");
}

Widget WaypointMarker(WaypointPanel& panel) {
    constexpr float side = 72;
    // Gives the panel the icon name for each kind of waypoint. The icon bound to panel.image below
    // starts as "place", and a new WaypointID needs its entry here to have an icon of its own.
    panel.waypoints = {{WaypointID::Bed, "bed"},
                       {WaypointID::CarDealerShip, "storefront"},
                       {WaypointID::TravelPoint, "directions_bus"},
                       {WaypointID::BuyCar, "directions_car"}};
    const Widget badge = Row({Icon("place", 44).Tinted(theme::ink).Bind(panel.image)})
                             .Size(side)
                             .Justify(Align::Centre)
                             .Background(theme::action)
                             .Border(3, theme::ink)
                             .Rounded(theme::fullyRound);
    // The marker hangs from the canvas's top left corner with its pivot in its middle, so an
    // offset from that corner is where the centre of the badge and its metres comes to lie. The
    // stack around it covers the canvas, and without PassThrough it would catch the clicks meant
    // for what is beneath.
    return Stack({Column({badge, Badge({}, theme::panel).Named("metres").Bind(panel.meterText)})
                      .Named("waypoint")
                      .At(anchor::topLeft)
                      .Pivot({.5f, .5f})
                      .Padding(8)
                      .Gap(4)
                      .AlignChildren(Align::Centre)
                      .Bind(panel.marker)})
        .At(anchor::whole)
        .PassThrough()
        .Hidden();
}

}  // namespace forecourt
