/*
 * Builds the bus journey's screen from the choice of a stop, the choice of a fare and the ride. A
 * stop's button hands its id to the panel, a fare button hands over the way of paying, and the
 * panel's departed event then tells the ride's sign which stop to announce. The id is an index
 * into both destinations and plan::busStops all the way through. The panel gets hold of the parts
 * through the fields they are bound to, and has to outlive them.
 */
#include "content/screens/TravelScreen.h"

#include <fmt/core.h>

#include "content/places/TownPlan.h"
#include "content/screens/Backdrop.h"
#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "content/screens/TownMap.h"
#include "content/sounds/Things.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/town/TravelPanel.h"

namespace forecourt {

namespace {

// The words and icon for one bus stop; where it lies comes from the entry of plan::busStops with
// the same index.
struct Destination {
    const char *icon, *name, *about;
    /// The point of its button that lies on the stop, so that no two overlap.
    Vec2 pivot;
};

constexpr std::array<Destination, plan::busStops.size()> destinations{{
    {"storefront", "ui_stop_office", "ui_stop_office_about", {.8f, -.05f}},
    {"holiday_village", "ui_stop_neighbourhood", "ui_stop_neighbourhood_about", {.65f, 1.1f}},
    {"directions_car", "ui_stop_car_market", "ui_stop_car_market_about", {.75f, 1.1f}},
    {"local_gas_station", "ui_stop_gas_station", "ui_stop_gas_station_about", {.04f, 1.2f}},
    {"sports_bar", "ui_stop_red_bar", "ui_stop_red_bar_about", {.2f, -.1f}},
    {"bed", "ui_stop_container", "ui_stop_container_about", {.8f, -.1f}},
}};

Widget StopButton(TravelPanel& panel, int id) {
    constexpr float height = 64;
    const Destination& stop = destinations[id];
    // The callback catches id by value, since it runs long after the loop that made the button.
    const Widget button = Clickable({Glyph(stop.icon, theme::action),
                                     BodyText(stop.name).Bold().OneLine(theme::readableSize).MaxWidth(240)},
                                    [&panel, id] { panel.SelectTravelPoint(id); })
                              .Named(fmt::format("stop {}", id))
                              .Height(height)
                              .Padding({16, 0})
                              .Gap(8)
                              .Background(theme::ink)
                              .Rounded(theme::controlRadius)
                              .Shadowed()
                              .Bind(panel.buttons);
    // The mark goes on the side away from the stop. A button above its stop gets the mark on its
    // top edge with the pivot at the mark's bottom, and the others get it beneath, so that it
    // doesn't cover the stop.
    const bool isAboveStop = stop.pivot.y > 1;
    const Widget here = Row({Icon("person_pin_circle", 28).Tinted(theme::ink),
                             QuietText("ui_you_are_here").Bold().Tinted(theme::ink).OneLine()})
                            .Named("you are here")
                            .At(isAboveStop ? anchor::top : anchor::bottom)
                            .Pivot({.5f, isAboveStop ? 1.f : 0.f})
                            .Padding({12, 4})
                            .Gap(4)
                            .Background(theme::action)
                            .Rounded(10)
                            .Bind(panel.hereMarks);
    // The ground keeps the name readable while its button is disabled.
    return Stack({button, here})
        .At(OnTownMap(plan::busStops[id].position))
        .Pivot(stop.pivot)
        .Background(theme::control)
        .Rounded(theme::controlRadius);
}

Widget ChooseStop(TravelPanel& panel) {
    Widgets stops;
    // Buttons and marks are bound as they are built, so the loop has to run in the order of the
    // ids.
    for (int id = 0; id < std::ssize(destinations); ++id) stops.push_back(StopButton(panel, id));
    const auto close = [&] { panel.Back(); };
    // The map is 1240 wide, which leaves 40 on each side within the dialog's 1320. The buttons are
    // held by the map itself because their anchors are shares of it.
    return Dialog("ui_travel_title", {TownMap().Holding(stops)}, close, 1320).OnCancel(PadGoesBack);
}

Widget ChooseFare(TravelPanel& panel) {
    Widgets names;
    // Each destination gets its own row, all in one well and bound to travelPoint in the order of
    // the ids. The panel can then pick the row of the chosen stop without setting any text.
    for (const Destination& stop : destinations)
        names.push_back(Row({Icon(stop.icon, 64).Tinted(theme::action),
                             Column({Heading(stop.name), QuietText(stop.about)}).Gap(4).Width(0).Grow()})
                            .Gap(theme::padding)
                            .Bind(panel.travelPoint));
    // Closing this dialog calls a different method from closing the map, so the panel can tell
    // which of the two steps is being left.
    const auto back = [&] { panel.TravelRewardedPanelBack(); };
    // Makes a callback for a fare. The inner lambda takes the fare by value because pay's
    // parameter is gone once pay returns.
    const auto pay = [&panel](TravelPanel::Fare fare) { return [&panel, fare] { panel.TravelType(fare); }; };
    return Dialog(
               "ui_travel_fare_title",
               {
                   Well(names).Padding(theme::padding),
                   Row({BodyText("ui_travel_fare").Grow(), Price().Named("fare").Bind(panel.travelPriceText)}),
                   ButtonRow({VideoButton("ui_travel_video", pay(TravelPanel::Fare::Video)).Named("travel video"),
                              PrimaryButton("confirmation_number", "ui_travel_ticket", pay(TravelPanel::Fare::Ticket))
                                  .Named("ticket")}),
               },
               back)
        .Named("choice of fare")
        .OnCancel(PadGoesBack)
        .Hidden()
        .Bind(panel.travelTypePanel);
}

Widget Ride(TravelPanel& panel) {
    // Runs when the sign is built and only subscribes. The text and the sound come with each
    // departed event, whose id has to be a valid index into destinations.
    const auto announce = [&panel](Label& name) {
        name.Listen(panel.departed, [&name](int id) {
            name.SetKey(destinations[id].name);
            Audio::Play(sounds::Bus());
        });
    };
    const auto showProgress = [&panel](Picture& bar) {
        bar.Listen(panel.departed, [&bar](int) {
            // The bar fills over rideSeconds, the panel's own constant, so a change of the ride's
            // length carries over. The even pace makes the bar a true share of the time: half full
            // means half of the ride.
            tween::Value(bar, 0.f, 1, TravelPanel::rideSeconds, [&bar](float share) {
                bar.SetFill(share);
            }).With(Ease::Linear);
        });
    };
    const Widget sign =
        GlassPanel({Caption("ui_travel_next_stop"), Title().With<Label>(announce), Bar().With<Picture>(showProgress)})
            .At(anchor::top)
            .Margin(theme::margin * 2)
            .Width(640);
    // Modal and as large as the canvas, so that nothing on the map or among the fares can be
    // pressed during the ride.
    return Stack({BusBackdrop(), sign})
        .Named("bus ride")
        .At(anchor::whole)
        .EasingIn()
        .Modal()
        .Hidden()
        .Bind(panel.travelingPanel);
}

}  // namespace

// Building the screen also writes to the panel: it turns on useBlur and fills the fields that the
// parts are bound to. The ride comes last in the stack, to lie over the map, the fares and the
// cash.
Widget TravelScreen(TravelPanel& panel) {
    panel.useBlur = true;
    return Stack({ChooseStop(panel), ChooseFare(panel), CashPill().At(anchor::topRight).Margin(theme::margin),
                  Ride(panel)})
        .Named("travel")
        .At(anchor::whole)
        .Hidden();
}

}  // namespace forecourt
