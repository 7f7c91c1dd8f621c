/*
 * Assembles the town under one node placed at the plan's origin, so that the builders can work in
 * plan coordinates. Streets, roadside, homes, farm and countryside get the town's own frame, while
 * most places get a part of it that is set and turned to their plot.
 */
#include "content/places/Town.h"

#include "content/models/Site.h"
#include "content/places/AuctionHall.h"
#include "content/places/CarMarket.h"
#include "content/places/Container.h"
#include "content/places/Countryside.h"
#include "content/places/Dealership.h"
#include "content/places/Farm.h"
#include "content/places/FuelStation.h"
#include "content/places/Gardens.h"
#include "content/places/Homes.h"
#include "content/places/HouseForSale.h"
#include "content/places/Junkyard.h"
#include "content/places/Neighbourhood.h"
#include "content/places/RacersLot.h"
#include "content/places/RedBarPlace.h"
#include "content/places/Roadside.h"
#include "content/places/Square.h"
#include "content/places/Streets.h"
#include "content/places/TownPlan.h"
#include "content/places/Workshops.h"

namespace forecourt {
namespace {

// Gives the frame that Plot describes: the middle of the front at 0 and +z towards the street.
Site PlotOf(const Site& town, const plan::Plot& plot) {
    return town.Part(std::string(plot.name), plot.front, plot.yaw);
}

void BuildPlaces(const Site& town) {
    BuildContainer(PlotOf(town, plan::container));
    BuildDealership(PlotOf(town, plan::dealership));
    BuildWorkshops(PlotOf(town, plan::workshops));
    BuildFuelStation(PlotOf(town, plan::fuelStation));
    BuildRacersLot(PlotOf(town, plan::racers));
    // A part of the town itself, not of the neighbourhood, though placed from its plot. That plot
    // faces south, so 15.25 along its front comes out at x -18.25 in the town.
    BuildHouseForSale(town.Part("house for sale", plan::neighbourhood.ToTown({15.25f, 0, 0}), plan::neighbourhood.yaw));
    BuildNeighbourhood(PlotOf(town, plan::neighbourhood));
    BuildCarMarket(PlotOf(town, plan::carMarket));
    BuildAuctionHall(PlotOf(town, plan::auctionHall));
    BuildJunkyard(PlotOf(town, plan::junkyard));
    BuildRedBarPlace(PlotOf(town, plan::bar));
    BuildSquare(PlotOf(town, plan::square));
    BuildGardens(PlotOf(town, plan::gardens));
}

}  // namespace

Node& BuildTown(Node& parent) {
    return parent.AddChild("town", [](Node& root) {
        // The origin is a world position set as a local one, so the parent has to stand unturned
        // at the world's origin for the streets to match TownRoads.
        root.SetLocalPosition(plan::origin);
        const Site town(root);
        BuildStreets(town);
        BuildRoadside(town);
        BuildPlaces(town);
        BuildHomes(town);
        BuildFarm(town);
        BuildCountryside(town);
    });
}

}  // namespace forecourt
