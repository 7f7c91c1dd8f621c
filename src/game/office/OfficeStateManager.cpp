/*
 * Keeps the editor's buttons, lists and controls in step with the placer's mode. The remove key
 * and escape don't touch the shop or the mode buttons themselves: they ask for another mode, and
 * OnModeChanged redraws when the placer reports it. The sidebar follows edit mode as a whole
 * through a separate event.
 */
#include "game/office/OfficeStateManager.h"

#include "engine/canvas/Button.h"
#include "engine/input/Actions.h"
#include "game/core/EventManager.h"
#include "game/office/OfficeUISidebarControl.h"
#include "game/office/OfficeUpgradeManager.h"

namespace forecourt {
namespace {

constexpr std::string_view removeAction = "OfficeEdit/Remove";

}  // namespace

void OfficeStateManager::OnWake() {
    if (!upgradeManager) upgradeManager = GetNode().Get<OfficeUpgradeManager>();
}

void OfficeStateManager::OnEnable() {
    if (placer) Listen(placer->modeChanged, &OfficeStateManager::OnModeChanged);
    Listen(EventManager::OfficeEvents().OnEscapeInBuildMode, &OfficeStateManager::OnEscapeInBuildMode);
    Listen(EventManager::OfficeEvents().OnEditModeStatusChanged, &OfficeStateManager::OnEditModeStatusChanged);
}

void OfficeStateManager::OnEditModeStatusChanged(bool isOn) {
    // Entering opens the sidebar on building, also when an escape from another panel enters again.
    if (!sidebarControl) return;
    if (isOn)
        sidebarControl->OpenEditPanel();
    else
        sidebarControl->CloseAllPanels();
}

// Without a placer this gives the mode last reported.
BuildMode OfficeStateManager::CurrentBuildMode() {
    if (placer) currentBuildMode = placer->CurrentMode();
    return currentBuildMode;
}

BuildMode OfficeStateManager::LastBuildMode() const { return placer ? placer->PreviousMode() : BuildMode::NONE; }

void OfficeStateManager::ChangeMode(BuildMode mode) {
    if (placer) placer->ChangeMode(mode, /*clearPreview=*/true);
}

void OfficeStateManager::OnUpdate() {
    const bool isRemoveHeld = Actions::Find(removeAction).Value().x > 0;
    // True only in the frame where the key goes down or comes up. The new state is stored before
    // the tests below, so a key already held when editing begins doesn't count as a fresh press.
    const bool hasChanged = std::exchange(wasRemoveHeld, isRemoveHeld) != isRemoveHeld;
    if (!hasChanged || !upgradeManager || !upgradeManager->isEditMode) return;
    const BuildMode mode = CurrentBuildMode();
    // The key only swaps EDIT and DESTROY; in PLACE it is ignored, so a part in hand stays there.
    if (mode == BuildMode::EDIT || mode == BuildMode::DESTROY)
        ChangeMode(isRemoveHeld ? BuildMode::DESTROY : BuildMode::EDIT);
}

void OfficeStateManager::ShowShop(bool on) {
    SetActive(sideBarButtons, on);
    SetActive(scrollView, on);
    SetActive(categoryContainer, on);
}

void OfficeStateManager::OnModeChanged(BuildMode mode) {
    currentBuildMode = mode;
    ShowShop(mode == BuildMode::NONE);
    switch (mode) {
        case BuildMode::NONE:
            SetActive(editModeButtons, true);
            SetInteractable(editModeButton, true);
            SetInteractable(destroyModeButton, true);
            SetActive(PlayerControls, false);
            break;
        case BuildMode::PLACE:
            // A placed part picked up to be moved keeps the mode buttons; one from the shop shows only itself.
            if (LastBuildMode() == BuildMode::EDIT) {
                SetActive(editModeButtons, true);
                SetActive(PlayerControls, true);
            } else {
                // `PlayerControls` is left as it was: coming from NONE, it has already been
                // hidden.
                SetActive(editModeButtons, false);
            }
            break;
        case BuildMode::DESTROY:
        case BuildMode::EDIT:
            SetActive(editModeButtons, true);
            // The button of the mode that is on is blocked, leaving the other one as the way to
            // switch.
            SetInteractable(editModeButton, mode != BuildMode::EDIT);
            SetInteractable(destroyModeButton, mode != BuildMode::DESTROY);
            SetActive(PlayerControls, true);
            break;
    }
}

void OfficeStateManager::OnEscapeInBuildMode() {
    if (sidebarControl && sidebarControl->currentPanel != OfficeUISidebarControl::editPanelName) {
        // Entering edit mode again sends its event, and OnEditModeStatusChanged then brings the
        // sidebar back to the edit panel. That makes escape from another panel a step back and not
        // an exit.
        if (upgradeManager) upgradeManager->EnableOfficeEditState();
    } else if (LastBuildMode() != BuildMode::NONE) {
        ChangeMode(BuildMode::NONE);
    } else if (upgradeManager) {
        upgradeManager->DisableOfficeEditState();
    }
    // Hidden whichever branch ran, even where no mode change follows to do it.
    SetActive(PlayerControls, false);
}

}  // namespace forecourt
