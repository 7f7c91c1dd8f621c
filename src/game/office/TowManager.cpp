/*
 * Offers the tow slots to the rest of the game through the office events, with a slot's index in
 * `towSlots` as its identity throughout.
 */
#include "game/office/TowManager.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/Statistics.h"
#include "game/office/Office.h"
#include "game/office/TowSlot.h"

namespace forecourt {

void TowManager::OnEnable() {
    OfficeEvents& events = EventManager::OfficeEvents();
    Provide(events.TowManager, [this] { return this; });
    Provide(events.GetTowSlotStates, [this] { return GetSlotState(); });
    Listen(events.AddToCarTowSlot, &TowManager::AddCar);
    // The office may have read its saved level before the slots were there to be told.
    if (const Office* office = events.Office()) UpdateSlots(office->towSlotID);
}

void TowManager::UpdateSlots(int id) {
    // With `id` 1, slots 0 and 1 open and the later ones close. An empty entry is skipped but
    // still uses up its index.
    for (int i = 0; i < static_cast<int>(towSlots.size()); ++i)
        if (TowSlot* slot = towSlots[i]) slot->SetOpen(i <= id);
}

std::vector<bool> TowManager::GetSlotState() const {
    std::vector<bool> states;
    // An empty entry reports false instead of being left out, so that positions in the result
    // match the `slot` that AddCar takes.
    for (const Ref<TowSlot>& slot : towSlots) states.push_back(slot && slot->IsFree());
    return states;
}

void TowManager::AddCar(Car& car, int slot) {
    // A bad index or an empty entry ends here, before the car is touched or the tow is counted in
    // the statistics.
    if (slot < 0 || slot >= static_cast<int>(towSlots.size()) || !towSlots[slot]) return;
    Node& node = car.GetNode();
    if (auto* body = node.Get<RigidBody>()) body->SetInterpolated(false);
    EventManager::Get().AddStats(SteamStatsID::tow_car);
    node.SetPose(towSlots[slot]->GetNode().GetPose());
}

}  // namespace forecourt
