#include "support/Robot.h"

namespace forecourt {

// Until this device's controls are worked here, the body uses keys and the mouse.
std::unique_ptr<Limbs> OnScreenControls() { return KeysAndMouse(); }

}  // namespace forecourt
