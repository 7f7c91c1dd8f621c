#pragma once

#include <optional>
#include <string_view>

#include "game/cars/CarData.h"

namespace forecourt {

// The names of the car record's values, as the player reads them and as analytics and saved cars spell them.

std::string_view NameOf(CarData::CarBrand brand);
std::string_view NameOf(CarData::GearType gear);
std::string_view NameOf(CarData::CarKit kit);
std::string_view NameOf(CarData::CarLevel level);
std::string_view NameOf(CarData::CarPart part);
std::string_view NameOf(CarPartID part);

/// The value of that name, if there is one.
std::optional<CarData::CarBrand> BrandNamed(std::string_view name);
std::optional<CarData::CarKit> KitNamed(std::string_view name);
std::optional<CarPartID> PartNamed(std::string_view name);

}  // namespace forecourt
