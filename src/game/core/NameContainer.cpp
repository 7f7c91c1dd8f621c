/*
 * Picks the name to show for the player, and random names from a text with one per line.
 */
#include "game/core/NameContainer.h"

#include <ranges>
#include <vector>

#include "engine/scene/Random.h"
#include "kits/localization/Localization.h"

namespace forecourt {

std::string NameContainer::ShownName() const {
    return steamName.empty() ? Localization::Get("ui_dragRace_you") : steamName;
}

std::string NameContainer::GetRandomName() const {
    std::vector<std::string> names;
    // An empty text splits into no lines, hence the check before picking.
    for (const auto line : std::views::split(randomNames, '\n')) names.emplace_back(line.begin(), line.end());
    return names.empty() ? std::string() : Random().Pick(names);
}

}  // namespace forecourt
