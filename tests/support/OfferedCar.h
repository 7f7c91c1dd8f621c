#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace forecourt {

class Car;

/// Puts a car of that catalogue name on offer there, with its seller beside it, as a street seller would. `liar`
/// makes the seller lie about something an inspection reads, and otherwise tell the truth.
Car& OfferCarAt(std::string_view catalogueName, Vec3 position, float yaw, bool liar);

}  // namespace forecourt
