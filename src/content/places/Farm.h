#pragma once

namespace forecourt {

class Site;

/// The farm at the west end of High Street, and the fields round the town.
void BuildFarm(const Site& town);

}  // namespace forecourt
