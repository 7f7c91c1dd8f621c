#include "content/scenes/Bar.h"

namespace forecourt {

void AddBackRoom(Node&, UI_Manager&) {}

}  // namespace forecourt
