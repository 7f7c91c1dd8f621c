#include "content/scenes/Bar.h"

namespace forecourt {

void AddRedBar(Node&, Node&, UI_Manager&) {}

}  // namespace forecourt
