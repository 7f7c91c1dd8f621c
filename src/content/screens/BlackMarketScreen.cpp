/*
 * Builds the dealer's screen as a tree of widgets and binds the parts that change to the
 * BlackMarketPanel passed in. The panel reaches price texts, buttons and signs through those refs,
 * while presses come back to it as calls such as UnLock, GetCar and Back. No state is kept here,
 * but the callbacks hold a reference to the panel, so it must outlive the widgets. The root and
 * the signs for finished deals start hidden.
 */
#include "content/screens/BlackMarketScreen.h"

#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "game/town/BlackMarketPanel.h"

namespace forecourt {
namespace {

/// A card of the offer: what it is, a line beneath, and its button at the side.
Widget Offer(std::string icon, const char* name, Widget priceLine, Widget button) {
    // The button is held at 210 while the text column starts at zero width and grows, so a long
    // name or price has to fit the space left over instead of pushing the button out.
    return Row({Glyph(std::move(icon), theme::action).Size(theme::iconSize * 1.6f, theme::iconSize * 1.6f),
                Column({Heading(name), std::move(priceLine)}).Gap(4).Width(0).Grow(), std::move(button).Width(210)})
        .Gap(theme::gap)
        .Padding(theme::gap)
        .Background(theme::well)
        .Rounded(theme::controlRadius);
}

// hammerBttn and hammerVideoSign are both bound to the one video button, which has no separate
// sign to switch.
Widget HammerOffer(BlackMarketPanel& panel) {
    // Once owned, a sign stands where the button was.
    const Widget slot = Stack({VideoButton("blackmarket_get", [&] { panel.RwardedtoUnlockHammer(); })
                                   .Named("get hammer")
                                   .Bind(panel.hammerBttn)
                                   .Bind(panel.hammerVideoSign),
                               Row({Glyph("check_circle", theme::good), BodyText("blackmarket_owned")})
                                   .Gap(8)
                                   .Named("hammer owned")
                                   .Hidden()
                                   .Bind(panel.hammerOwnedSign)});
    // The highlight comes after the card in the stack so that it lies over it. It lets presses
    // through, or the button beneath could not be pressed while the frame is lit.
    return Stack(
        {Offer("hardware", "circleMenu_hammer", QuietText().Named("hammer price").Bind(panel.hammerPriceText), slot),
         // Lights the offer up while the dealer points at it.
         Stack()
             .At(anchor::whole)
             .Border(4, theme::action)
             .Rounded(theme::controlRadius)
             .PassThrough()
             .Hidden()
             .Named("hammer highlight")
             .Bind(panel.hammerHighlite)});
}

// The press goes to GetCar and changes nothing on the card itself: swapping the button for the
// sign is left to the holder of claimBtn and ClaimPanel.
Widget Mission(BlackMarketPanel& panel) {
    return Column({
                      Row({Glyph("directions_car", theme::good), Heading("blackmarket_mission_title").Width(0).Grow()})
                          .Gap(theme::gap),
                      BodyText("blackmarket_mission_text"),
                      PrimaryButton("flag", "blackmarket_mission", [&] { panel.GetCar(); })
                          .Named("take the job")
                          .Bind(panel.claimBtn),
                      Row({Glyph("verified", theme::good), BodyText("blackmarket_claimed")})
                          .Gap(theme::gap)
                          .Hidden()
                          .Named("job done")
                          .Bind(panel.ClaimPanel),
                  })
        .Gap(12)
        .Padding(theme::gap)
        .Background(theme::well)
        .Rounded(theme::controlRadius);
}

}  // namespace

Widget BlackMarketScreen(BlackMarketPanel& panel) {
    constexpr float width = 640;
    const Widget tablet =
        Offer("tablet_android", "circleMenu_tablet", Price().Named("tablet price").Bind(panel.tabletPriceText),
              SecondaryButton("ui_buy", [&] { panel.UnLock(BlackMarketPanel::TabletOffer); })
                  .Named("buy tablet")
                  .Bind(panel.tabletBttn));
    // Closing has two ways in: the title bar calls the panel's Back directly, whereas a cancel
    // goes through PadGoesBack.
    return Stack({GlassPanel({TitleBar("blackmarket_title", [&] { panel.Back(); })})
                      .Holding({SpeechBubble("blackmarket_greeting", true), tablet, HammerOffer(panel), Mission(panel)})
                      .At(anchor::left)
                      .Margin(theme::margin)
                      .Width(width)
                      .Gap(theme::gap)
                      .EasingIn({.offset = {-40, 0}}),
                  CashPill().At(anchor::topRight).Margin(theme::margin)})
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden()
        .Named("black market");
}

}  // namespace forecourt
