#pragma once

namespace forecourt {

class Site;

/// Two lifts, the wash, the paint booth and the tuning bay, side by side behind one forecourt.
void BuildWorkshops(const Site& site);

}  // namespace forecourt
