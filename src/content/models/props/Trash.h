#pragma once

#include <functional>
#include <vector>

#include "content/models/Site.h"

namespace forecourt {
class BigTrash;
class TrashBox;
class TrashObj;
}  // namespace forecourt

/// The office's trash: loose pieces to carry off, the bin they go into, and the heaps a new owner finds.
namespace forecourt::props {

// Loose pieces, each centred on a new node under `parent`, usable and falling.

TrashObj& BinBag(Node& parent);
TrashObj& CrushedCan(Node& parent);
TrashObj& PizzaBox(Node& parent);
TrashObj& PaperCup(Node& parent);
TrashObj& CrumpledPaper(Node& parent);
/// Every kind of loose piece.
std::vector<std::function<TrashObj&(Node&)>> TrashKinds();

/// A bin, 0.85 m high, whose lid swings up at its back; it stands on the site.
TrashBox& TrashBin(const Site& site);
/// A knee-high heap of bags, boxes and cans, with the dust it leaves behind when it is cleared.
BigTrash& TrashPile(const Site& site);

}  // namespace forecourt::props
