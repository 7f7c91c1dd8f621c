/*
 * Talking to him sells the metal through the player's inventory; without an inventory nothing
 * happens.
 */
#include "game/town/JunkyardMan.h"

#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"

namespace forecourt {

void JunkyardMan::OnInteract() {
    if (PlayerInventory* inventory = EventManager::PlayerEvents().Inventory()) inventory->SellAllMetal();
}

}  // namespace forecourt
