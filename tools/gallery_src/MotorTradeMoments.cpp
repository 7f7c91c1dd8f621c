/*
 * Defines named views of the town's plots, each a name paired with a function from PlotView. The
 * town is built only when that function runs: it sets up a rig, builds the whole town, lights it
 * for day or night and returns the view. Both points are given in the plot's own space and moved
 * into the town's.
 */
#include "Moment.h"
#include "content/places/Town.h"
#include "content/places/TownPlan.h"
#include "engine/render/Lighting.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A place between two points of its own plot.
Moment::Play PlotView(const plan::Plot& plot, Vec3 from, Vec3 towards, bool isNight = false) {
    // Captures by value, since the function runs after PlotView has returned and its parameters
    // are gone.
    return [=] {
        Rig rig;
        BuildTown(rig.Root());
        Lighting& light = PerRun<Lighting>() = isNight ? Lighting::Night() : Lighting::Day();
        // Turned with the plot, so that by day the sun strikes each plot from the same side
        // whichever way it faces. Night keeps its own direction.
        if (!isNight) light.sunDirection = Yaw(plot.yaw) * Direction({.5f, .62f, .6f});
        return ViewFrom(rig, plan::origin + plot.ToTown(from), plan::origin + plot.ToTown(towards));
    };
}

const Moment dealership("dealership", PlotView(plan::dealership, {10, 1.7f, -1}, {-7, 3.6f, -17}));
const Moment dealershipNight("dealership-night", PlotView(plan::dealership, {7, 1.7f, -5}, {-5, 3, -18}, true));
const Moment office("office-inside", PlotView(plan::dealership, {-9, 1.7f, -18.6f}, {-2.5f, 1.3f, -25}));
const Moment workshops("workshops", PlotView(plan::workshops, {-21, 1.7f, 1}, {-3, 3.6f, -16}));
const Moment repairs("repair-hall", PlotView(plan::workshops, {12, 1.7f, -4}, {16, 3.4f, -18}));
const Moment container("container", PlotView(plan::container, {-5, 1.7f, 0}, {0, 2, -10}));
const Moment fuelStation("fuel-station", PlotView(plan::fuelStation, {14, 1.7f, 0}, {-2, 3, -15}));
const Moment racers("racers-lot", PlotView(plan::racers, {5, 1.7f, 10}, {-1, 3.4f, -15}));
// SCRATCH
const Moment s1("s1", PlotView(plan::dealership, {-7, 1.7f, -26}, {-3, 1.3f, -18}));
// Looks down from a height of 24; the other views stand at 1.7.
const Moment s2("s2", PlotView(plan::dealership, {20, 24, 18}, {0, 0, -20}));
const Moment s3("s3", PlotView(plan::workshops, {-15, 1.7f, -4}, {-15, 3, -18}, true));
const Moment s4("s4", PlotView(plan::workshops, {5, 1.7f, -12}, {3, 2, -20}));
const Moment s5("s5", PlotView(plan::fuelStation, {-9, 1.7f, -4}, {-4, 2.5, -20}, true));
const Moment s6("s6", PlotView(plan::racers, {3, 1.7f, -8}, {-2, 2.5, -24}, true));
const Moment s7("s7", PlotView(plan::workshops, {24, 1.7f, -16.5}, {18, 1.8, -25}));
const Moment s8("s8", PlotView(plan::dealership, {-24, 1.7f, 9}, {-14, 4, -14}));
// END

}  // namespace
}  // namespace forecourt
