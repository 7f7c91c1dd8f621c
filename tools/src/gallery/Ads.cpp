#include "Moment.h"
#include "content/places/TownPlan.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const Moment rewarded("ad-rewarded", [] {
    Robot player{SavedGame()};
    player.Wait(2);
    player.Press("cash video");
    player.Wait(2.6f);
    return Screenshot(player);
});

const Moment adBreak("ad-break", [] {
    Robot player(SavedGame().Clock(9).At(plan::origin + Vec3(100, 0, 37)));
    player.dismissesAds = false;
    player.WaitUntil("the break", [&] { return player.Shows("ad break"); }, 130);
    return Screenshot(player);
});

/// The seconds counted down before the break, at the edge of the screen in the middle of play.
const Moment countdown("ad-countdown", [] {
    Robot player(SavedGame().Clock(9).At(plan::origin + Vec3(100, 0, 37)));
    player.dismissesAds = false;
    player.WaitUntil("the countdown", [&] { return player.Shows("ad countdown"); }, 130);
    return Screenshot(player, .3f);
});

}  // namespace
}  // namespace forecourt
