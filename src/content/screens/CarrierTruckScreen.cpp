/*
 * Builds the computer page for earning the carrier truck and binds it to a CarrierTruckUnlock. The
 * button on the page opens an offer over it through TruckBuyPanel(true); from there the player
 * either goes back with TruckBuyPanel(false) or starts a video with TruckBuyVideoAd. The lock, the
 * counter, the button and the claimed sign are bound to the card, which can switch them as the
 * truck is earned. The card is captured by reference and must outlive the page.
 */
#include "content/screens/CarrierTruckScreen.h"

#include "content/screens/ComputerScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "game/cars/CarrierTruckUnlock.h"

namespace forecourt {
namespace {

using namespace theme;

// Sizes of the round tile and of the lock's disc on it; as both are fully rounded, these are
// diameters.
constexpr float pictureSize = 300, signSize = 76;

/// The truck on a round tile, with the lock on its shoulder while it is still to be earned.
Widget TruckPicture(CarrierTruckUnlock& card) {
    // The lock comes after the truck's icon to lie above it, and its offset draws it 8 inwards and
    // 8 down from the tile's corner, onto the edge of the circle. It starts visible, so the page
    // shows a locked truck until the card hides it.
    return Stack({
                     Icon("local_shipping", 190).Tinted(paper).At(anchor::centre),
                     Stack({Icon("lock", 44).Tinted(paper).At(anchor::centre)})
                         .Named("truck lock")
                         .Size(signSize)
                         .Background(web::red)
                         .Rounded(fullyRound)
                         .Border(5, paper)
                         .At(anchor::topRight, {-8, 8})
                         .Bind(card.lockIcon),
                 })
        .Size(pictureSize)
        .Background(web::navy)
        .Rounded(fullyRound);
}

// The whole row is bound as well as the number in it, so the card can update the count or take the
// row away altogether.
Widget Progress(CarrierTruckUnlock& card) {
    return Row({Icon("smart_display", 44).Tinted(video),
                Column({WebText("truck_videos").FontSize(smallSize),
                        WebHeading().Named("truck videos").OneLine().Bind(card.videoCounterText)})})
        .Gap(gap)
        .AlignChildren(Align::Centre)
        .Named("truck progress")
        .Bind(card.videoCounterRow);
}

// The one part of the text column that starts hidden, in contrast to the counter and the button,
// so a page just built shows the truck as not yet earned.
Widget Claimed(CarrierTruckUnlock& card) {
    return Row({Stack({Icon("check", 40).Tinted(paper).At(anchor::centre)})
                    .Size(60)
                    .Background(web::green)
                    .Rounded(fullyRound),
                WebText("truck_claimed").Width(0).Grow()})
        .Named("truck claimed")
        .Gap(gap)
        .Padding(gap)
        .AlignChildren(Align::Centre)
        .Background(page)
        .Rounded(controlRadius)
        .Hidden()
        .Bind(card.ClaimedPanel);
}

/// Over the page while it is open: what a video brings, and the video.
Widget Offer(CarrierTruckUnlock& card) {
    // The tinted backing spans the page's content, with the same corner radius as the sheet
    // beneath, so no square corners stick out. Both ways on go through the component: nothing here
    // hides the offer by itself, not even the start of a video.
    return Stack({WebCard({
                              WebHeading("truck_offer_title"),
                              WebText("truck_offer"),
                              Row({SecondaryButton("ui_back", [&card] { card.TruckBuyPanel(false); })
                                       .Named("truck offer back"),
                                   VideoButton("truck_watch", [&card] { card.TruckBuyVideoAd(); })
                                       .Named("carrier truck video")
                                       .Width(0)
                                       .Grow()})
                                  .Gap(gap),
                          })
                      .Width(760)
                      .Padding(padding)
                      .Gap(gap)
                      .At(anchor::centre)})
        .Named("truck offer")
        .At(anchor::whole)
        .Background(ink.WithAlpha(.35f))
        .Rounded(controlRadius)
        .Hidden()
        .Bind(card.truckBuyPanel);
}

}  // namespace

// The spacer pushes the button to the foot of the column, below the counter and the claimed sign.
// The column starts at zero width and grows, so the text takes what the fixed picture leaves.
Widget CarrierTruckPage(CarrierTruckUnlock& card) {
    const Widget about = Column({
                                    WebHeading("truck_title").FontSize(titleSize),
                                    WebText("truck_text"),
                                    Progress(card),
                                    Claimed(card),
                                    Spacer(),
                                    PrimaryButton("local_shipping", "truck_get", [&card] { card.TruckBuyPanel(true); })
                                        .Named("get carrier truck")
                                        .AlignSelf(Align::Start)
                                        .Bind(card.getCarrierTruckButton),
                                })
                             .Width(0)
                             .Grow()
                             .Gap(gap);
    // The offer is stacked after the row, in the same stack, so that it opens above the truck and
    // its text.
    return WebPage("local_shipping", "truck_page",
                   {Stack({Row({TruckPicture(card), about})
                               .At(anchor::whole)
                               .Padding(padding)
                               .Gap(margin)
                               .AlignChildren(Align::Centre)
                               .Background(paper)
                               .Rounded(controlRadius),
                           Offer(card)})
                        .Grow()},
                   video)
        .Named("truck page");
}

}  // namespace forecourt
