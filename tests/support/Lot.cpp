#include "support/Lot.h"

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {

Vec3 OnTheLot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

bool Holds(int item) {
    const PlayerInventory& inventory = *EventManager::PlayerEvents().Inventory();
    return inventory.currentItemID == item && inventory.inventoryList[item]->IsActiveSelf() && !inventory.switchingItem;
}

void TakeOutTheTablet(Robot& player) {
    player.Trigger("Player/OpenInventory");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Press("tablet");
    player.WaitUntil("the tablet in hand", [] { return Holds(PlayerInventory::TabletItem); });
}

SavedGame DryCarAndTablet() {
    CarSaveDatas dry = SavedGame::TidyCar("Honrda Viciv", OnTheLot({8, 0, -12}), 90);
    dry.fuelValue = 30;
    return SavedGame().Cash(5'000).Clock(11).OwnedCar(dry).At(OnTheLot({8, 0, -7})).Tablet();
}

}  // namespace forecourt
