#include "content/scenes/Seasons.h"

namespace forecourt {

void AddSeasonalEvents(Node&, Node&, UI_Manager&) {}

}  // namespace forecourt
