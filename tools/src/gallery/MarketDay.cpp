#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Scenes.h"
#include "game/cars/CarTradeArea.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr int tuesday = 2;

Vec3 InMarket(Vec3 point) { return plan::origin + plan::carMarket.ToTown(point); }

/// Just inside the gate on a market morning, once every bay has its car: a row of sellers by their cars, the stalls
/// and the balloon beyond.
const Moment marketDay("market-day", [] {
    const Vec3 eye = InMarket({3, 1.65f, -6});
    Robot player(SavedGame().Day(tuesday).Clock(10).At(Flat(eye) + axis::up * .2f));
    player.WaitUntil("the market has filled", [] { return Scenes::Find<CarTradeArea>()->isOpenToday; }, 90);
    return ViewFrom(player, eye, InMarket({14, .9f, -14}), 62);
});

}  // namespace
}  // namespace forecourt
