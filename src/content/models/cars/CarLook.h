#pragma once

#include <optional>
#include <string_view>

#include "content/models/cars/CarShape.h"
#include "engine/system/JsonValue.h"

namespace forecourt {

/// The preset of `carStyle` with that name, such as "hatchback" or "carrierTruck".
std::optional<CarShape> CarStyleNamed(std::string_view name);

/// Reads a model's look from its entry in the catalogue, such as {"style": "hatchback", "length": 3.9}. "style" names
/// the preset it starts from, a saloon when it has none; every other key sets the `CarShape` number of that name, an
/// enum by the name of its value ("lamps": "Round"). A key or value that is not understood is logged once, and the
/// preset's number kept.
CarShape ReadCarLook(const Json& look);

/// The shape that the catalogue gives the model of that name; a saloon for a name it does not know.
CarShape CatalogueShape(std::string_view name);

}  // namespace forecourt
