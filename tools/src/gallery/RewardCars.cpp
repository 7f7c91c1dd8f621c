#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 In(const plan::Plot& plot, Vec3 point) { return plan::origin + plot.ToTown(point); }

const Moment calendar("calendar", [] {
    // Most of the first week taken, and the next day ready.
    Robot player(SavedGame().Preference("DailyRewardDay", 6).Preference("DailySkill", 1), Robot::AtStartScreen);
    player.Press("start");
    player.WaitUntil("the calendar", [&] { return player.Shows("day 7"); }, 5);
    player.Wait(1);
    return Screenshot(player);
});

const Moment rewardCar("reward-car", [] {
    // Walking up to the first prize podium across the square, the morning the car was won.
    Robot player(
        SavedGame().Clock(10).Preference("DailyCar", 1).Preference("CarID", 0).At(In(plan::square, {10, 0, -12.5f})));
    player.LookAt(player.Root().At("reward platform 0").Position() + axis::up * .5f);
    return Screenshot(player);
});

const Moment luxuryGarage("luxury-garage", [] {
    // From across the pavement: the window shows the car that waits behind the door.
    Robot player(SavedGame().Clock(11).At(In(plan::neighbourhood, {16.5f, 0, 5.5f})));
    player.LookAt(In(plan::neighbourhood, {19.6f, 1.3f, -2}));
    return Screenshot(player);
});

const Moment luxuryGarageOwned("luxury-garage-owned", [] {
    // The house bought: the door has swung up, and the car is the player's.
    SavedGame game = SavedGame().Clock(11).At(In(plan::neighbourhood, {16.5f, 0, 5.5f}));
    game.data.gameManagerSave.isHouseBuy = 1;
    Robot player(game);
    player.Wait(3);
    player.LookAt(In(plan::neighbourhood, {19.6f, 1.3f, -2}));
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
