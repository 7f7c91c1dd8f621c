#include "content/scenes/LockPicking.h"

namespace forecourt {

void AddLockPicking(Node&, Node&, UI_Manager&) {}

}  // namespace forecourt
