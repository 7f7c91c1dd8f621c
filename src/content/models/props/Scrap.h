#pragma once

#include <functional>
#include <vector>

namespace forecourt {
class Node;
class RustMetalPart;
class RustObject;
}  // namespace forecourt

/// The junkyard's stock: rust cars for the hammer and the scrap that comes off them.
namespace forecourt::props {

/// A rust car standing on a new node under `parent`, facing forward. Its panels are hittable, dent one shape each and
/// come off when the dent is full; it sinks away in dust when it is done.
RustObject& RustCar(Node& parent, int variant);
/// Every kind of rust car.
std::vector<std::function<RustObject&(Node&)>> RustCarKinds();

/// A piece of scrap on a new node under `parent`, that falls and can be picked up.
RustMetalPart& ScrapPiece(Node& parent, int kind);
std::vector<std::function<RustMetalPart&(Node&)>> ScrapKinds();

}  // namespace forecourt::props
