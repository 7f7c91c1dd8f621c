/*
 * Registers the views of places, in the town and away from it. Town places are seen in the real
 * game, with points given in the plot's own space and turned into the town's; places away from the
 * town are built alone in a bare Rig. Both helpers return a play, so nothing is built until it is
 * called.
 */
#include "Moment.h"
#include "content/models/Site.h"
#include "content/places/TownPlan.h"
#include "content/places/Tracks.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A place between two points of its own plot.
Moment::Play PlotView(const plan::Plot& plot, Vec3 from, Vec3 towards, bool isNight = false) {
    // The hour depends on which way the plot faces: 15 for north, 8 for south and 17 for any other
    // yaw. The yaw is compared exactly, so a plot turned slightly off north would get 17.
    const int sunOnItsFront = plot.yaw == plan::north ? 15 : plot.yaw == plan::south ? 8 : 17;
    // Night is hour 20 whatever the yaw. TownView adds the town's origin itself, so it must not be
    // added here. The points are worked out when the constants are initialised, so the plots must
    // have their values by then.
    return TownView(isNight ? 20 : sunOnItsFront, plot.ToTown(from), plot.ToTown(towards));
}

/// A place away from the town, built by itself in a bare scene at midday.
Moment::Play AwayView(void (*build)(const Site&), Vec3 from, Vec3 towards, float fieldOfView = 50) {
    // Copies the builder and the points, which the play needs after this function has returned.
    // Each call makes its own Rig, so two views of one place share no scene.
    return [=] {
        Rig rig;
        rig.Root().AddChild("place", [&](Node& node) { build(Site(node)); });
        return ViewFrom(rig, from, towards, fieldOfView);
    };
}

const Moment airfield("airfield", AwayView(BuildAirfield, {5, 3.2f, -22}, {-1, 1.5f, 40}));
// The same airfield seen from far along it: the eye is at z 270, where the view above starts at
// -22.
const Moment airfieldFinish("airfield-finish", AwayView(BuildAirfield, {-6.5f, 2.4f, 270}, {3, 3, 320}));
// Seen from a height of 32, with a field of view of 60 in place of 50 to take in more of the
// track.
const Moment forestTrack("forest-track", AwayView(BuildForestTrack, {24, 32, 2860}, {-95, 0, 3060}, 60));
const Moment forestStart("forest-track-start", AwayView(BuildForestTrack, {4, 3, -40}, {-2, 1, 60}));
const Moment desertTrack("desert-track", AwayView(BuildDesertTrack, {-6, 4.5f, -40}, {30, 1, 30}));

// In these plot views the eye is 1.7 above the plot's ground and looks towards smaller z, which
// leads from the front of a plot to its back.
const Moment dealership("dealership", PlotView(plan::dealership, {8.5f, 1.7f, -5}, {-7, 3.6f, -18}));
const Moment dealershipNight("dealership-night", PlotView(plan::dealership, {7, 1.7f, -5}, {-5, 3, -18}, true));
// An interior is part of its plot, so it needs no builder of its own, only an eye further in: z
// -18.6 here against -5 for the front.
const Moment office("office-inside", PlotView(plan::dealership, {-9, 1.7f, -18.6f}, {-2.5f, 1.3f, -25}));
const Moment workshops("workshops", PlotView(plan::workshops, {24, 1.7f, 1}, {13, 4.5f, -16}));
const Moment repairs("repair-hall", PlotView(plan::workshops, {24, 1.7f, -15}, {18, 1.8f, -25}));
const Moment container("container", PlotView(plan::container, {-5, 1.7f, 0}, {0, 2, -10}));
const Moment fuelStation("fuel-station", PlotView(plan::fuelStation, {14, 1.7f, 0}, {-2, 3, -15}));
const Moment racers("racers-lot", PlotView(plan::racers, {5, 1.7f, 10}, {-1, 3.4f, -15}));

const Moment neighbourhood("neighbourhood", PlotView(plan::neighbourhood, {-31, 1.7f, 9}, {-12, 3.4f, -8}));
const Moment market("car-market", PlotView(plan::carMarket, {8, 1.7f, 12}, {0, 3.8f, -10}));
const Moment marketRows("car-market-inside", PlotView(plan::carMarket, {3, 1.7f, -22}, {-4, 2.4f, -37}));
const Moment auction("auction-hall", PlotView(plan::auctionHall, {16, 1.7f, 12}, {5, 4.6f, -10}));
const Moment saleroom("auction-inside", PlotView(plan::auctionHall, {3.5f, 1.7f, -12}, {6, 2, -30}));
const Moment junkyard("junkyard", PlotView(plan::junkyard, {3, 1.7f, -6}, {-4, 4, -28}));
const Moment junkyardGate("junkyard-gate", PlotView(plan::junkyard, {7, 1.7f, 12}, {-1, 4, -10}));
const Moment bar("bar-outside", PlotView(plan::bar, {10, 1.7f, 9}, {-1, 3.8f, -6}, true));

}  // namespace
}  // namespace forecourt
