#pragma once

namespace forecourt {

class Site;

/// Fills the land between the plots with houses, shops and their gardens, and with the landmarks that end the streets.
void BuildHomes(const Site& town);

}  // namespace forecourt
