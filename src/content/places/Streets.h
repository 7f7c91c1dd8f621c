#pragma once

namespace forecourt {

class RoadMap;
class Site;

/// Lays the roads with their markings, the kerbs and pavements, and the grass that every plot starts from.
void BuildStreets(const Site& town);
/// The middle of every road, in the world, for the guides that lead a driver.
RoadMap TownRoads();

}  // namespace forecourt
