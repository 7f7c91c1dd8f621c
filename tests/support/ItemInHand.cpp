/*
 * Takes an item out through the item wheel, as a player does, and judges by the inventory when the
 * change is complete.
 */
#include "support/ItemInHand.h"

#include <string>

#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {

bool Holds(int item) {
    const PlayerInventory& inventory = *EventManager::PlayerEvents().Inventory();
    // The list is indexed only once the item is the current one; its object must also be active
    // and the switch over.
    return inventory.currentItemID == item && inventory.inventoryList[item]->IsActiveSelf() && !inventory.switchingItem;
}

void TakeOut(Robot& player, std::string_view button, int item) {
    player.Trigger("Player/OpenInventory");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Press(button);
    player.WaitUntil("the " + std::string(button) + " in hand", [item] { return Holds(item); });
}

}  // namespace forecourt
