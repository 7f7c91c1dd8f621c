#pragma once

#include <string>

#include "engine/math/Math.h"

namespace forecourt {

class Car;
class Node;
class RandomStream;
struct CarData;

/// Builds the object of a catalogue entry under `parent`: what is seen and heard of it, its body and wheels, its
/// lights, doors and cabin, and every behaviour that the rules expect of a car. No set-up has touched it yet.
Car& BuildCar(Node& parent, const CarData& entry, Vec3 position, Vec3 eulerAngles);

/// A car of that model as it is seen, in a paint and on wheels of its own choosing: no body, no rules.
Node& BuildDecorativeCar(Node& parent, const std::string& model, RandomStream& looks);

/// Lets the rules make cars in the scene that is loaded, and gives the catalogue its sounds.
void InstallCarTemplates();

}  // namespace forecourt
