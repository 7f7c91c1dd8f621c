/*
 * Tracks the placed parts by floor and shows or hides them a floor at a time. Registry
 * announcements add and remove entries, while the floor buttons, escape in build mode and the end
 * of edit mode all lead to OnFloorButtonClicked. That method keeps floorsData, the button icons,
 * the ground blocker, the held cars and the visibility of the parts in step. Building while a
 * floor is hidden sets arePathsStale, which the next show-all answers with a rebuild.
 */
#include "game/office/OfficeFloorCheck.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/FloorsButtonManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/office/PartFloor.h"
#include "kits/building/NavRebuilder.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {

void OfficeFloorCheck::OnEnable() {
    if (!registry) registry = PartRegistry::Instance();
    if (registry) {
        Listen(registry->placing, &OfficeFloorCheck::OnPlaced);
        Listen(registry->placingDuringLoad, &OfficeFloorCheck::OnPlaced);
        Listen(registry->destroying, &OfficeFloorCheck::OnDestroyed);
    }
    auto& officeEvents = EventManager::OfficeEvents();
    Listen(officeEvents.OnEscapeInBuildMode, [this] { OnFloorButtonClicked(showAll); });
    // However edit mode is left, the office is whole outside it.
    Listen(officeEvents.OnEditModeStatusChanged, [this](bool isEditMode) {
        if (!isEditMode) OnFloorButtonClicked(showAll);
    });
}

void OfficeFloorCheck::OnFirstFrame() {
    // Every floor starts out visible. These keys are also the only floors that a button can
    // toggle.
    for (int floor = 0; floor <= highestFloor; ++floor) floorsData[floor] = true;
    // The parts that the scene counted as placed, which nobody announced.
    if (registry)
        for (const Ref<BuildingPart>& part : registry->Parts())
            if (part && takesPart(*part)) AddPart(FloorOf(*part));
    UpdateButtons();
}

PartFloor& OfficeFloorCheck::FloorOf(BuildingPart& part) {
    Node& node = part.GetNode();
    PartFloor* floor = node.Get<PartFloor>();
    if (!floor) floor = &node.Add<PartFloor>();
    floor->part = part;
    // Done on every call and not just when the component is made, so that a part set down again
    // elsewhere gets its new floor number.
    floor->Survey();
    return *floor;
}

void OfficeFloorCheck::OnPlaced(BuildingPart& part) {
    if (part.state != PartState::Placed || !takesPart(part)) return;
    NotePathsBakedWhileHidden();
    PartFloor& floor = FloorOf(part);
    // A part that is moved is announced again while still listed; it has been surveyed anew above
    // and needs no second entry.
    if (std::ranges::find(parts, &floor, &Ref<PartFloor>::Get) == parts.end()) {
        AddPart(floor);
        floor.CheckUpperFloorSockets(floorsData);
    }
    DropMissing();
    UpdateButtons();
}

void OfficeFloorCheck::OnDestroyed(BuildingPart& part) {
    if (part.state == PartState::Placed) NotePathsBakedWhileHidden();
    // The part's node still exists at this point, so DropMissing would not catch the entry yet. It
    // is taken out by identity, before the buttons are counted again.
    if (const PartFloor* floor = part.GetNode().Get<PartFloor>())
        std::erase_if(parts, [floor](const Ref<PartFloor>& entry) { return entry.Get() == floor; });
    DropMissing();
    UpdateButtons();
}

void OfficeFloorCheck::NotePathsBakedWhileHidden() {
    // A change is baked into the paths at once, without whatever is hidden then.
    if (std::ranges::any_of(floorsData, [](const auto& floor) { return !floor.second; })) arePathsStale = true;
}

void OfficeFloorCheck::AddPart(PartFloor& part) {
    DropMissing();
    if (std::ranges::find(parts, &part, &Ref<PartFloor>::Get) == parts.end()) parts.emplace_back(part);
}

void OfficeFloorCheck::DropMissing() {
    std::erase_if(parts, [](const Ref<PartFloor>& part) { return !part; });
}

int OfficeFloorCheck::GetMaxNumberOfFloors() const {
    int highest = 0;
    for (const Ref<PartFloor>& part : parts)
        if (part) highest = std::max(highest, part->floorNumber);
    return highest;
}

void OfficeFloorCheck::UpdateButtons() {
    if (floorsButtonManager) floorsButtonManager->SetMaxButtons(GetMaxNumberOfFloors());
}

void OfficeFloorCheck::FreezeAllCars(bool isFreeze) {
    if (!isFreeze) {
        // Cars that have gone since they were frozen are skipped.
        for (const Ref<Car>& car : frozenCars)
            if (auto* body = car ? car->GetNode().Get<RigidBody>() : nullptr) body->SetKinematic(false);
        frozenCars.clear();
        return;
    }
    const Office* owner = office ? office.Get() : EventManager::OfficeEvents().Office();
    if (!owner) return;
    for (const Ref<Car>& car : owner->allCars) {
        // The check for a kinematic body also makes a repeated freeze harmless: a car already held
        // is not listed twice.
        RigidBody* body = car ? car->GetNode().Get<RigidBody>() : nullptr;
        // One that a bay already holds is the bay's to let go.
        if (!body || body->IsKinematic()) continue;
        body->SetKinematic(true);
        frozenCars.push_back(car);
    }
}

void OfficeFloorCheck::OnFloorButtonClicked(int floor) {
    // Once the map is filled, a call with 7 ends here. Without this test, the operator[] below
    // would add floor 7 to the map as a hidden one.
    if (floor != hideAll && floor != showAll && !floorsData.contains(floor)) return;
    if (OfficeUpgradeManager* manager = OfficeUpgradeManager::Instance()) manager->DropSelectedObject();
    // The loops here and in ShowFloor use the entries without a null check, so those that have
    // gone must be dropped first.
    DropMissing();

    if (floor == hideAll || floor == showAll) {
        const bool shown = floor == showAll;
        for (auto& [number, visible] : floorsData) visible = shown;
        if (floorsButtonManager) floorsButtonManager->ChangeAll(shown);
        SetActive(groundBlocker, !shown);
        FreezeAllCars(!shown);
        for (const Ref<PartFloor>& part : parts) {
            part->SetVisibility(shown);
            part->SetSocketVisibility(-1, true);
        }
        // Comes after the loop that shows the parts, because a bake leaves out whatever is hidden.
        // The exchange clears the flag, so showing all again without further building does not
        // bake again.
        if (shown && std::exchange(arePathsStale, false))
            if (NavRebuilder* rebuilder = NavRebuilder::Instance()) rebuilder->Rebuild();
        return;
    }

    const bool wasVisible = floorsData[floor];
    // Showing one floor again holds them still all the same: only showing every floor lets them go.
    if (wasVisible) FreezeAllCars(true);
    // Hiding floor 1, for example: wasVisible is true, the cars are frozen, the entry turns false,
    // and ShowFloor(1, false) hides its parts.
    floorsData[floor] = !wasVisible;
    if (floorsButtonManager) floorsButtonManager->ChangeEyeSprite(floor, !wasVisible);
    // The blocker is the reverse of floor 0, so it takes the old visibility: hiding the floor
    // turns it on.
    if (floor == 0) SetActive(groundBlocker, wasVisible);
    ShowFloor(floor, !wasVisible);
}

void OfficeFloorCheck::ShowFloor(int floor, bool shown) {
    // Judged from the parts and not from floorsData, so a floor above with no parts on it does not
    // count as hidden.
    const bool upperIsHidden = std::ranges::any_of(
        parts, [floor](const Ref<PartFloor>& part) { return part->floorNumber == floor + 1 && !part->isVisible; });
    // Touches two floors at most. Showing floor 1 while floor 2 is hidden shows the parts on floor
    // 1 but hides their sockets for floor 2, and shows the sockets for floor 1 on the parts of
    // floor 0.
    for (const Ref<PartFloor>& part : parts) {
        if (part->floorNumber == floor) {
            part->SetVisibility(shown);
            if (upperIsHidden) part->SetSocketVisibility(floor + 1, false);
        } else if (part->floorNumber == floor - 1) {
            part->SetSocketVisibility(floor, shown);
        }
    }
}

}  // namespace forecourt
