/*
 * Defines pictures of the town under names by which the gallery's main finds and plays them. Most
 * leave the work to TownView, given an hour, a place to look from and one to look at; the aerial
 * sets its own light.
 */
#include "Moment.h"
#include "content/places/TownPlan.h"
#include "content/scenes/DaySky.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const Moment street("engine-street", TownView(15, {105.5f, 1.7f, 34.5f}, {135, 4.5f, 22}));
const Moment aerial("town-aerial", [] {
    // The haze is made for eyes at street level.
    Robot player(SavedGame().Clock(15));
    Scenes::Find<DaySky>()->SetEnabled(false);
    PerRun<Lighting>() = DaylightAt(15);
    // Scales the fog that the line above has just set, so it must come after it.
    PerRun<Lighting>().fogDistance *= 5;
    return ViewFrom(player, plan::origin + Vec3(-70, 60, 128), plan::origin + Vec3(38, 0, 40));
});
const Moment square("market-square", TownView(8, {87, 1.8f, 46}, {107, 6.5f, 70}));
const Moment pond("gardens-pond",
                  TownView(11, plan::gardens.ToTown({5, 1.7f, -30}), plan::gardens.ToTown({17, .5f, -42})));
const Moment porch("container-porch-night",
                   TownView(21, plan::container.ToTown({-4.5f, 1.7f, -.5f}), plan::container.ToTown({1, 2, -10})));
const Moment night("town-night", TownView(20, {106, 1.7f, 34.5f}, {140, 4, 27}));

}  // namespace
}  // namespace forecourt
