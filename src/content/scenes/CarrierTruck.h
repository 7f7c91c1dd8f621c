#pragma once

namespace forecourt {

class CarSettings;
class Node;
struct CarModel;
struct CarShape;

/// What makes the carrier truck carry cars: solids that leave its decks free, the decks to stand on, the ramps that
/// slide out and tip down to the road, the two levers at its left side, the volume over each deck, and the node that
/// the carried cars are fixed to. `solid` is the node of the truck's own solids, which holds its cab already.
void AddCarrierDecks(Node& truck, Node& solid, const CarShape& shape, const CarModel& model, CarSettings& settings);

}  // namespace forecourt
