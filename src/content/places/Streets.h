#pragma once

namespace forecourt {

class Site;

/// Lays the roads with their markings, the kerbs and pavements, and the grass that every plot starts from.
void BuildStreets(const Site& town);

}  // namespace forecourt
