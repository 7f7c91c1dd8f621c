/*
 * Builds two screens as widget trees: a computer page that sells tow slots, and a side panel for
 * working a fuel pump. No state is kept here. Button callbacks call straight into the
 * `OfficePanel` or `GasStationPanel` passed in, and labels, ticks, buttons and the needle are
 * bound to members of that panel, through which it can reach them. The callbacks hold the panel by
 * reference, so it must outlive its widgets. The gauge is drawn by two painters that share the
 * constants `gaugeSize` and `gaugeStart`.
 */
#include "content/screens/TowingScreens.h"

#include <cmath>

#include <fmt/core.h>

#include "content/screens/ComputerScreens.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/render/Overlay.h"
#include "game/office/GasStationPanel.h"
#include "game/office/OfficePanel.h"

namespace forecourt {
namespace {

using namespace theme;

// The number of cards on the page. A fourth would need a `tow_slot_4` text, and a panel that takes
// slot 3 in `UpgradeTow` and `WatchVideo`.
constexpr int towSlots = 3;
constexpr float cardHeight = 470;

// The computer's page

Widget SlotCard(OfficePanel& panel, int slot) {
    // Slots count from 0 for the panel and from 1 in names and text keys: slot 0 gives "buy tow
    // slot 1" and `tow_slot_1`, but calls `UpgradeTow(0)`.
    const std::string number = std::to_string(slot + 1);
    const Widget buy = PrimaryButton("shopping_cart", "tow_buy", [&panel, slot] { panel.UpgradeTow(slot); })
                           .Named(fmt::format("buy tow slot {}", number))
                           .Bind(panel.towUpgradeButtons);
    // Shares one `Stack` with the buy button and fills it, so the two take the same place at the
    // foot of the card.
    const Widget video = VideoButton("tow_video", [&panel, slot] { panel.WatchVideo(slot); })
                             .Named(fmt::format("tow video {}", number))
                             .At(anchor::whole)
                             .Bind(panel.twoVideoBtns);
    return Column({
                      Stack({Icon("local_shipping", 64).Tinted(paper).At(anchor::centre),
                             Stack({Icon("check", 34).Tinted(paper).At(anchor::centre)})
                                 .Size(52)
                                 .Background(web::green)
                                 .Rounded(fullyRound)
                                 .Border(4, paper)
                                 .At(anchor::topRight, {10, -10})
                                 .Hidden()
                                 .Bind(panel.towTicks)})
                          .Size(120)
                          .Background(web::navy)
                          .Rounded(60),
                      WebHeading(Translated(fmt::format("tow_slot_{}", number))).TextAligned(TextAlign::Centre),
                      WebText("tow_slot_text").FontSize(smallSize).TextAligned(TextAlign::Centre),
                      Spacer(),
                      WebHeading()
                          .Tinted(web::navy)
                          .OneLine()
                          .Named(fmt::format("tow price {}", number))
                          .Bind(panel.towUpgradePrices),
                      Stack({buy, video}).AlignSelf(Align::Stretch).Height(buttonHeight),
                  })
        .Named(fmt::format("tow slot {}", number))
        .Width(0)
        .Grow()
        .Height(cardHeight)
        .Padding(padding)
        .Gap(12)
        .AlignChildren(Align::Centre)
        .Background(paper)
        .Rounded(controlRadius)
        .Shadowed({.color = ink.WithAlpha(0.14f), .blur = 10, .offset = {0, 3}})
        .Bind(panel.towCards);
}

// The pump

constexpr float gaugeSize = 340, gaugeRing = 26, gaugeStart = -135;

/// The dial: a red band towards empty, amber, then green towards full, with a mark every quarter.
void PaintDial(Overlay& overlay, const Rect& rect) {
    // The centre comes from `rect` but the radii from `gaugeSize`, so the dial fits only a square
    // of that size. With 340 the coloured ring runs from 136 to 162, and the dark backing from 122
    // to 170, just reaching the edge.
    const Vec2 hub = rect.Centre();
    const float outer = gaugeSize / 2 - 8, inner = outer - gaugeRing;
    constexpr float sweep = GasStationPanel::needleSweep;
    overlay.Arc({hub, inner - 14, outer + 8, gaugeStart - 4, sweep + 8, 0, true}, Rgb(0x0E1620));
    // The shares must add up to 1 for the bands to end where the scale does. Here amber starts at
    // .2 of the sweep and green at .45, so the quarter mark falls on amber and the half mark on
    // green.
    const std::pair<float, Color> bands[] = {{.2f, bad}, {.25f, action}, {.55f, good}};
    float from = 0;
    for (const auto& [share, color] : bands) {
        overlay.Arc({hub, inner, outer, gaugeStart + sweep * from, sweep * share, 3}, color);
        from += share;
    }
    for (int mark = 0; mark <= 4; ++mark) {
        // Already radians, as `std::sin` and `std::cos` take them. Angles run clockwise from
        // straight up with y pointing down, so -135 gives about (-.71, .71), the lower left where
        // the E stands.
        const float degrees = glm::radians(gaugeStart + sweep * static_cast<float>(mark) / 4);
        const Vec2 way(std::sin(degrees), -std::cos(degrees));
        overlay.Line(hub + way * (inner - 30), hub + way * (inner - 8), 4, text.WithAlpha(.8f));
    }
}

/// The needle points at empty before it is turned.
void PaintNeedle(Overlay& overlay, const Rect& rect) {
    const Vec2 hub = rect.Centre();
    const float degrees = glm::radians(gaugeStart);
    const Vec2 way(std::sin(degrees), -std::cos(degrees));
    // The tip reaches 126 from the hub, 10 short of the coloured ring, and a tail of 22 sticks out
    // behind.
    overlay.Line(hub - way * 22.f, hub + way * (gaugeSize / 2 - 44), 8, action);
    overlay.Arc({hub, 0, 20.f}, action);
    overlay.Arc({hub, 0, 9.f}, ink);
}

// The needle is a node of its own, so it can turn while the dial stays still. Both fill the same
// square and so share one centre.
Widget Gauge(GasStationPanel& panel) {
    return Stack(
               {
                   Stack().At(anchor::whole).Painted(PaintDial).PassThrough(),
                   Text(Literal("E"), {.size = textSize, .weight = FontWeight::Bold, .color = bad})
                       .At(anchor::bottomLeft, {62, -36}),
                   Text(Literal("F"), {.size = textSize, .weight = FontWeight::Bold, .color = good})
                       .At(anchor::bottomRight, {-62, -36}),
                   Glyph("local_gas_station", quiet).At(anchor::centre, {0, -64}),
                   Stack().At(anchor::whole).Painted(PaintNeedle).PassThrough().Named("needle").Bind(panel.fuelNeedle),
                   Heading().OneLine().Named("tank").At(anchor::bottom, {0, -34}).Bind(panel.tankText),
               })
        .Size(gaugeSize)
        .AlignSelf(Align::Centre);
}

// `name` is the key of the caption's text, while `widget` names the node that shows the value. The
// caption grows to push the value to the right end of the row.
Widget Figure(const char* name, Ref<Label>& value, const char* widget) {
    return Row({QuietText(name).Width(0).Grow(), Price().OneLine().Named(widget).Bind(value)})
        .AlignChildren(Align::Centre)
        .Gap(gap);
}

// Holding starts the flow through `AddGas` and letting go calls `UpAddGas`, so the panel hears of
// both ends of a press. What is bound to `fuelPanel` is this button, not the side panel around it.
Widget PumpButton(GasStationPanel& panel) {
    return PrimaryButton("local_gas_station", "fuel_hold")
        .Named("pump")
        .OnHold([&panel](bool held) { held ? panel.AddGas() : panel.UpAddGas(); })
        .FocusedFirst()
        .Bind(panel.fuelPanel);
}

}  // namespace

// Cards are made in slot order, since each binds to the same members of the panel as the others.
Widget TowSlotsPage(OfficePanel& panel) {
    Widgets cards;
    for (int slot = 0; slot < towSlots; ++slot) cards.push_back(SlotCard(panel, slot));
    return WebPage("local_shipping", "tow_title",
                   {
                       WebText("tow_intro"),
                       Row(std::move(cards)).Gap(padding).Padding({12, 20}).AlignChildren(Align::Centre),
                   },
                   web::navy)
        .Named("tow page");
}

// The screen starts hidden, and so does the row with the lock inside it. They are bound
// separately, so showing the screen does not by itself show that row.
Widget GasStationScreen(GasStationPanel& panel) {
    panel.useGamePanel = false;
    return SidePanel(anchor::rightSide,
                     {
                         TitleBar("fuel_title", [&panel] { panel.Back(); }),
                         Gauge(panel),
                         Well({Figure("fuel_unit_price", panel.unitPriceText, "unit price"),
                               Figure("fuel_spent", panel.spentText, "spent")}),
                         Row({Glyph("lock", quiet), QuietText("fuel_price_locked").Width(0).Grow()})
                             .Gap(10)
                             .Hidden()
                             .Bind(panel.infoPrice),
                         Spacer(),
                         QuietText("fuel_hint").TextAligned(TextAlign::Centre),
                         PumpButton(panel),
                     })
        .Named("fuel")
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
