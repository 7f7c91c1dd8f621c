#include "content/scenes/Bar.h"

namespace forecourt {

void AddCardTable(Node&, UI_Manager&) {}

}  // namespace forecourt
