#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/race/DragRaceCityManager.h"
#include "game/race/DragRaceStreetRacerController.h"
#include "game/town/FastTravelObj.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr float evening = 19.6f;

/// Where a challenger parks beside the first racer, and which way the bay faces.
Vec3 ChallengerBay() { return plan::origin + plan::racers.ToTown({-17, 0, -6.1f}); }

DragRaceStreetRacerController& FirstRacer() { return *Scenes::Find<DragRaceCityManager>()->dragRaceStreetRacers[0]; }

/// Sleeps through to a day with racers at the lot, and takes the bus out there.
void ToTheRacers(Robot& player) {
    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    player.Press("next day");
    player.WaitUntil("the racers", [] { return FirstRacer().GetNode().IsActive() && FirstRacer().raceCar; }, 20);
    player.RideBusTo(Stop::GasStation);
}

/// The first racer in the evening, by his car under the lot's lamps.
const Moment streetRacer("street-racer", [] {
    Robot player(SavedGame().Day(3).Clock(19));
    ToTheRacers(player);
    const TimeManager& clock = *EventManager::TimeEvents().TimeManager();
    player.WaitUntil("the evening", [&] { return clock.Clock() >= evening; }, 900);
    const Node& racer = FirstRacer().GetNode();
    const Vec3 car = FirstRacer().raceCar->GetNode().Position();
    return ViewFrom(player, racer.Position() + Vec3(-5.2f, 1.7f, 4.2f),
                    (racer.Position() + car) / 2.f + Vec3(0, .8f, 0), 45);
});

/// Talking to him with a car of the player's parked alongside.
const Moment raceEntry("race-entry", [] {
    Robot player(SavedGame().Day(3).Clock(19).Cash(14'500).OwnedCar("Chevlet Vetta", ChallengerBay(), plan::north));
    ToTheRacers(player);
    player.WalkToAndUse(FirstRacer().GetNode());
    player.WaitUntil("the entry", [&] { return player.Shows("race entry"); });
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
