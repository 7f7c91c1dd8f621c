#pragma once

namespace forecourt {

class Site;

/// The market square with its shops, town hall and fountain. Its points: "super car 0" to "super car 2" on their
/// podiums and "reward platform 0" to "reward platform 3" on theirs, each where a car stands.
void BuildSquare(const Site& site);

}  // namespace forecourt
