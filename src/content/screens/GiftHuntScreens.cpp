/*
 * Builds the counter and the offer of the gift hunt, both hidden at first and bound to the
 * PumpkinSpawner, which can then show them and write the count. Watching the video goes to the
 * HalloweenCarCase instead.
 */
#include "content/screens/GiftHuntScreens.h"

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "game/seasons/HalloweenCarCase.h"
#include "game/seasons/PumpkinSpawner.h"

namespace forecourt {

Widget GiftCounter(PumpkinSpawner& spawner) {
    return Pill({Glyph("redeem", theme::action), BodyText("gift_hunt_found"),
                 Badge({}, theme::control).Named("gift count").Bind(spawner.pumpkinCountText)})
        .Named("gift counter")
        .At(anchor::top)
        .Margin(theme::margin)
        .PassThrough()
        .Hidden()
        .Bind(spawner.canvasObj);
}

Widget GiftHuntOffer(PumpkinSpawner& spawner, HalloweenCarCase& carCase) {
    // Shared by the back button and the dialog's own way of closing, so both leave through the
    // spawner. It refers to the spawner, which must outlive the dialog.
    const auto close = [&spawner] { spawner.RewardedPanel(false); };
    return Dialog("gift_hunt_title",
                  {Row({Icon("redeem", 64).Tinted(theme::action), BodyText("gift_hunt_offer").Width(0).Grow()})
                       .Gap(theme::gap)
                       .AlignChildren(Align::Centre),
                   ButtonRow({SecondaryButton("ui_back", close).Named("gift hunt back"),
                              VideoButton("gift_hunt_watch", [&carCase] { carCase.RewardedVideoSanta(); })
                                  .Named("gift hunt video")})},
                  close, 760)
        .PopUp()
        .Named("gift hunt offer")
        .Hidden()
        .Bind(spawner.rewardedScreen);
}

}  // namespace forecourt
