/*
 * Shows the floor buttons during edit mode and keeps their eyes in step with the floors. Edit mode
 * switches the panel, while Show, Hide and Toggle fold the content in and out under it.
 */
#include "game/office/FloorsButtonManager.h"

#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/office/FloorButton.h"

namespace forecourt {

void FloorsButtonManager::OnEnable() {
    Listen(EventManager::OfficeEvents().OnEditModeStatusChanged, &FloorsButtonManager::ShowInEditMode);
}

void FloorsButtonManager::ShowInEditMode(bool isEditMode) {
    SetActive(panel, isEditMode);
    // Folded away on leaving, so that the next edit starts shut.
    if (!isEditMode) Hide();
}

void FloorsButtonManager::SetMaxButtons(int maxFloorNumber) {
    // The limit is included: 2 shows floors 0, 1 and 2. The cast keeps the comparison signed, so
    // -1 hides them all instead of turning into a huge number.
    for (std::size_t floor = 0; floor < floorButtons.size(); ++floor)
        if (floorButtons[floor]) floorButtons[floor]->GetNode().SetActive(static_cast<int>(floor) <= maxFloorNumber);
}

void FloorsButtonManager::ChangeEyeSprite(int floorNumber, bool isOpen) {
    // Floors without a button are passed over silently.
    if (floorNumber < 0 || floorNumber >= static_cast<int>(floorButtons.size())) return;
    if (const Ref<FloorButton>& button = floorButtons[floorNumber]) button->ChangeSprite(isOpen);
}

void FloorsButtonManager::ChangeAll(bool isVisible) {
    for (const Ref<FloorButton>& button : floorButtons)
        if (button) button->ChangeSprite(isVisible);
}

void FloorsButtonManager::Show() {
    SetActive(openedArrow, true);
    SetActive(closedArrow, false);
    SetActive(content, true);
    AdsManager::CustomEvent("officeEdit_Floor_clk");
}

void FloorsButtonManager::Hide() {
    SetActive(openedArrow, false);
    SetActive(closedArrow, true);
    SetActive(content, false);
}

// The content's own switch is the only record of being open; with no content set, this goes to
// Show.
void FloorsButtonManager::Toggle() { content && content->IsActiveSelf() ? Hide() : Show(); }

}  // namespace forecourt
