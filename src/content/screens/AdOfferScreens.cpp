/*
 * Builds two pop-up dialogs, the store that pays for watched videos and the request for a rating.
 * The widgets keep no state: Bind hands their nodes to the VideoAdStore or RateUsPopup, which can
 * then show, hide and write to them, and the buttons call back into the same object. The callbacks
 * hold it by reference, so it must outlive its screen. Parts marked Hidden wait for their owner to
 * show them.
 */
#include "content/screens/AdOfferScreens.h"

#include <fmt/core.h>

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "game/core/KellHelper.h"
#include "game/monetization/RateUsPopup.h"
#include "game/monetization/VideoAdStore.h"

namespace forecourt {
namespace {

// Four cards take up 784 of the 960 given to the store's dialog, which leaves the rest for gaps
// and padding.
constexpr float tierWidth = 196, tierHeight = 250;
/// The tiers rise in worth from left to right.
constexpr const char* tierIcons[] = {"payments", "payments", "savings", "diamond"};

Widget TierCard(VideoAdStore& store, int tier) {
    // The same index reads the offer, the icon and the store's bound fields, so a new tier needs
    // an entry in tierIcons as well.
    const VideoAdStore::Tier& offer = VideoAdStore::tiers[tier];
    // A cover for the whole card, placed after the card's own column in the Stack so that it lies
    // on top once shown. It repeats the price because it hides the one beneath. Despite the name
    // of the field it is bound to, it has no click handler. Names count from 1, so tier 0 is "tier
    // 1 paid".
    const Widget paid = Column({Icon("check_circle", 56).Tinted(theme::good),
                                Price(Verbatim(KellHelper::GetFormatWithDollar(offer.cash))).Tinted(theme::good),
                                BodyText("ui_store_paid").Bold()})
                            .AlignChildren(Align::Centre)
                            .Justify(Align::Centre)
                            .Gap(8)
                            .At(anchor::whole)
                            .Background(theme::ink)
                            .Rounded(theme::controlRadius)
                            .Named(fmt::format("tier {} paid", tier + 1))
                            .Hidden()
                            .Bind(store.cashClaimButtons[tier]);
    return Stack({
                     Column({
                                Icon(tierIcons[tier], 64).Tinted(theme::money),
                                Price(Verbatim(KellHelper::GetFormatWithDollar(offer.cash))),
                                Spacer(),
                                QuietText()
                                    .TextAligned(TextAlign::Centre)
                                    .Named(fmt::format("tier {} caption", tier + 1))
                                    .Bind(store.tutorialText[tier]),
                            })
                         .AlignChildren(Align::Centre)
                         .Padding({12, 24, 12, 20})
                         .Gap(10)
                         .At(anchor::whole),
                     paid,
                 })
        .Size(tierWidth, tierHeight)
        .Background(theme::control)
        .Rounded(theme::controlRadius);
}

Widget CoolDown(VideoAdStore& store) {
    // Laid over the offers at nearly full opacity, so they show through only faintly. The title
    // starts without text, as the store writes the remaining time through timerText.
    return Column({
                      Icon("schedule", 72).Tinted(theme::action),
                      Heading("ui_store_cooldown"),
                      Title().Tinted(theme::action).Named("store timer").Bind(store.timerText),
                      QuietText("ui_store_cooldown_text"),
                  })
        .AlignChildren(Align::Centre)
        .Justify(Align::Centre)
        .Gap(12)
        .At(anchor::whole)
        .Background(theme::ink.WithAlpha(.96f))
        .Rounded(theme::controlRadius)
        .Named("store cool-down")
        .Hidden()
        .Bind(store.timerPanel);
}

Widget Star(RateUsPopup& popup, int index) {
    // The outline always stays and the filled star lies over it, so showing or hiding the filled
    // one is enough to change the rating. PassThrough leaves the click to the button round it. The
    // index is captured by value because the callback runs long after this call has returned.
    return Clickable(
               {
                   Icon("star_border", 72).Tinted(theme::quiet).At(anchor::centre),
                   Icon("star", 72).Tinted(theme::action).At(anchor::centre).PassThrough().Hidden().Bind(popup.stars),
               },
               [&popup, index] { popup.StarClick(index); })
        .Size(96)
        .Rounded(theme::fullyRound)
        .Named(fmt::format("star {}", index + 1));
}

}  // namespace

Widget VideoStoreScreen(VideoAdStore& store) {
    Widgets tiers;
    // Built in tier order, which puts the cards from left to right as tierIcons expects.
    for (int tier = 0; tier < std::ssize(VideoAdStore::tiers); ++tier) tiers.push_back(TierCard(store, tier));
    const Widget offers = Column({
        BodyText("ui_store_text"),
        Row(std::move(tiers)).Gap(theme::gap).Justify(Align::Centre),
        VideoButton("ui_watch_video", [&store] { store.WatchVideo(); }).Named("watch video"),
    });
    // The cool-down comes second in the Stack and so covers the offers, but not the dialog's title
    // or close button, which lie outside it. Closing and cancelling both go through the store, so
    // it learns of either.
    return Dialog(
               "ui_store_title", {Stack({Widget(offers).Gap(theme::padding), CoolDown(store)})},
               [&store] { store.Close(); }, 960)
        .Named("video store")
        .PopUp()
        .OnCancel([&store] { store.Close(); })
        .Hidden();
}

Widget RateUsScreen(RateUsPopup& popup) {
    Widgets stars;
    // The stars all bind to the same popup.stars and are built in index order, so that an entry
    // there matches the number its star passes to StarClick.
    for (int index = 0; index < RateUsPopup::starCount; ++index) stars.push_back(Star(popup, index));
    const Widget askStars = Column({
                                       BodyText("ui_rate_text").TextAligned(TextAlign::Centre),
                                       Row(std::move(stars)).Gap(12).Justify(Align::Centre),
                                       SecondaryButton("ui_rate_later", [&popup] { popup.Close(); }).Named("not now"),
                                   })
                                .AlignChildren(Align::Centre)
                                .Gap(theme::padding)
                                .Bind(popup.rateUsPanel);
    // Shares the dialog with askStars and starts hidden. The popup holds both panels and can swap
    // one for the other, as when the question gives way to the thanks.
    const Widget thanks = Column({
                                     Icon("favorite", 72).Tinted(theme::bad),
                                     Heading("ui_rate_thanks"),
                                     BodyText("ui_rate_thanks_text").TextAligned(TextAlign::Centre),
                                     PrimaryButton("ui_rate_close", [&popup] { popup.Close(); }).Named("close thanks"),
                                 })
                              .AlignChildren(Align::Centre)
                              .Gap(theme::gap)
                              .Named("rate thanks")
                              .Hidden()
                              .Bind(popup.thankYouPanel);
    // The dialog gets an empty close callback, so the ways out are "not now", "close thanks" and
    // cancel, and each calls popup.Close(). Only the inner frame is hidden and bound to rateUsBG;
    // the outer Stack just gives it the whole screen to stand in.
    return Stack({Dialog("ui_rate_title", {askStars, thanks}, {}, 720)
                      .Named("rate us")
                      .PopUp()
                      .OnCancel([&popup] { popup.Close(); })
                      .Hidden()
                      .With([&popup](Node& frame) { frame.Add<RateUsFrame>().popup = popup; })
                      .Bind(popup.rateUsBG)})
        .Named("rating")
        .At(anchor::whole);
}

}  // namespace forecourt
