#include "content/scenes/DeveloperTools.h"

namespace forecourt {

void AddDeveloperTools(Node&, UI_Manager&) {}

}  // namespace forecourt
