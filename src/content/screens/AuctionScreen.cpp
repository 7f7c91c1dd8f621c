/*
 * Builds the auction screen out of two views that are both hidden at first: the wait for the sale,
 * and the sale itself with the car's sheets on one side and the bidding on the other. Nothing here
 * decides which view is up. Nodes are bound to fields of CarAuctionPanel, which can then show,
 * hide and fill them, and the buttons call back into the same panel. It is held by reference
 * throughout, so it must live longer than the widgets.
 */
#include "content/screens/AuctionScreen.h"

#include <fmt/format.h>

#include "content/screens/CarScreens.h"
#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/cars/CarAuctionManager.h"
#include "game/cars/CarAuctionPanel.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"

namespace forecourt {
namespace {

constexpr float timeBarHeight = 14;

Widget Waiting(CarAuctionPanel& panel) {
    return SidePanel(
               anchor::rightSide,
               {
                   TitleBar("ui_auction_title", [&] { panel.Back(); }),
                   BodyText("ui_auction_waiting"),
                   Well({Row({Glyph("schedule", theme::money),
                              Heading().Tinted(theme::money).Named("auction countdown").Bind(panel.remaingTimeText)})
                             .Gap(12)
                             .AlignChildren(Align::Centre)}),
                   Stack().Grow(),
                   VideoButton("ui_auction_skip",
                               [&] {
                                   // The manager is looked up at the click, not when the screen is
                                   // built, so it may be set later; without one the click does
                                   // nothing.
                                   if (panel.manager) panel.manager->WatchVideo_AuctionSkipp();
                               })
                       .Named("skip video"),
                   SecondaryButton("arrow_back", "ui_back", [&] { panel.Back(); }).Named("back"),
               })
        .Hidden()
        .Bind(panel.waitingPanel);
}

Widget CarSheets(CarAuctionPanel& panel) {
    const Widget sheet = Widget::RuledBy<CarInformationPanel>(CarSheet).Bind(panel.carInfoPanel);
    // The sheet and the damage map share one column bound to carSheets, so the panel can handle
    // the pair as one node, while lookCarPanel covers the whole side.
    return SidePanel(anchor::leftSide, {Column({sheet, SmallDamageMap(panel.carDamagePanel, .6f, 340)})
                                            .Gap(theme::gap)
                                            .Pivot({0, 0})
                                            .Bind(panel.carSheets)})
        .Hidden()
        .Bind(panel.lookCarPanel);
}

// The id picks the entry in bidTexts and bidBttns and is also what ClickBid receives, so the order
// of all three must agree. Bidding uses 0 to 3.
Widget BidButton(CarAuctionPanel& panel, int id) {
    // The id is captured by value, because the click comes long after this call has returned.
    const auto click = [&panel, id] { panel.ClickBid(id); };
    // Bid 0 alone gets the primary look. The wording is empty at first; the label bound to
    // bidTexts is where the text goes.
    Widget button = id == 0 ? PrimaryButton("gavel", Literal({}), click) : SecondaryButton("gavel", Literal({}), click);
    return button.Named(fmt::format("bid {}", id)).Bind(panel.bidTexts[id]).Bind(panel.bidBttns[id]);
}

Widget Bidding(CarAuctionPanel& panel) {
    return SidePanel(
        anchor::rightSide,
        {
            TitleBar("ui_auction_title", [&] { panel.Back(); }),
            Row({StatTile("ui_auction_opening", BodyText().Bold().OneLine(theme::smallSize).Bind(panel.startCashText))
                     .Width(0)
                     .Grow(),
                 StatTile("ui_auction_current", Heading()
                                                    .Tinted(theme::money)
                                                    .OneLine(theme::smallSize)
                                                    .Named("current bid")
                                                    .Bind(panel.currentCashText))
                     .Width(0)
                     .Grow()})
                .Gap(theme::gap),
            Caption("ui_auction_hammer"),
            Bar(theme::bad).Height(timeBarHeight).Named("time to the hammer").Bind(panel.timeBar),
            Stack().Grow(),
            ButtonRow({BidButton(panel, 0), BidButton(panel, 1)}),
            ButtonRow({BidButton(panel, 2), BidButton(panel, 3)}),
            SecondaryButton("arrow_back", "ui_back", [&] { panel.Back(); }).Named("back"),
        });
}

}  // namespace

// Visibility is nested: the bidding needs this screen and mainAuctionPanel shown, and the car
// sheets need lookCarPanel as well. The cash pill stands outside both views, so it stays up when
// they change.
Widget AuctionScreen(CarAuctionPanel& panel) {
    return Stack({Waiting(panel),
                  Stack({CarSheets(panel), Bidding(panel)}).At(anchor::whole).Hidden().Bind(panel.mainAuctionPanel),
                  Row({CashPill()}).At(anchor::top).Margin(theme::margin)})
        .Named("auction panel")
        .At(anchor::whole)
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
