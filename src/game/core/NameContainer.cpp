#include "game/core/NameContainer.h"

#include <ranges>
#include <vector>

#include "engine/scene/Random.h"

namespace forecourt {

std::string NameContainer::GetRandomName() const {
    std::vector<std::string> names;
    for (const auto line : std::views::split(randomNames, '\n')) names.emplace_back(line.begin(), line.end());
    return names.empty() ? std::string() : Random().Pick(names);
}

}  // namespace forecourt
