#pragma once

namespace forecourt {

class Site;

/// The park with its pond and bandstand. Its points: "seller spot 0" to "seller spot 8", where cars stand for sale.
void BuildGardens(const Site& site);

}  // namespace forecourt
