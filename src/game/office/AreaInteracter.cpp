/*
 * Passes the player's interaction on to the bay, if one is linked.
 */
#include "game/office/AreaInteracter.h"

#include "game/office/CarAreaBase.h"

namespace forecourt {

void AreaInteracter::OnInteract() {
    if (area) area->InteractArea();
}

}  // namespace forecourt
