#pragma once

namespace forecourt {

class Node;
class TownCarSpawner;

/// Puts the cars on offer into the built town: the car pool, the street sellers in the gardens and by the houses,
/// the cars by the kerbs, the weekly market and the super cars turning in the square. Gives the kerbs' spawner, which
/// the town opens and closes.
TownCarSpawner& AddCarsOnOffer(Node& town, Node& life);

}  // namespace forecourt
