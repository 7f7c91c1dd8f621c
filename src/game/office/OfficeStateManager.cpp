#include "game/office/OfficeStateManager.h"

#include "engine/canvas/Button.h"
#include "engine/input/Input.h"
#include "game/core/EventManager.h"
#include "game/office/OfficeUISidebarControl.h"
#include "game/office/OfficeUpgradeManager.h"

namespace forecourt {
namespace {

constexpr std::string_view leftControl = "<Keyboard>/leftCtrl";

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

void Interactable(const Ref<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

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

BuildMode OfficeStateManager::CurrentBuildMode() {
    if (placer) currentBuildMode = placer->CurrentMode();
    return currentBuildMode;
}

BuildMode OfficeStateManager::LastBuildMode() const { return placer ? placer->PreviousMode() : BuildMode::NONE; }

void OfficeStateManager::ChangeMode(BuildMode mode) {
    if (placer) placer->ChangeMode(mode, /*clearPreview=*/true);
}

void OfficeStateManager::OnUpdate() {
    if (!upgradeManager || !upgradeManager->isEditMode) return;
    const BuildMode mode = CurrentBuildMode();
    if (mode != BuildMode::EDIT && mode != BuildMode::DESTROY) return;
    if (Input::WasPressed(leftControl))
        ChangeMode(BuildMode::DESTROY);
    else if (Input::WasReleased(leftControl))
        ChangeMode(BuildMode::EDIT);
}

void OfficeStateManager::ShowShop(bool on) {
    Show(sideBarButtons, on);
    Show(scrollView, on);
    Show(categoryContainer, on);
}

void OfficeStateManager::OnModeChanged(BuildMode mode) {
    currentBuildMode = mode;
    ShowShop(mode == BuildMode::NONE);
    switch (mode) {
        case BuildMode::NONE:
            Show(editModeButtons, true);
            Interactable(editModeButton, true);
            Interactable(destroyModeButton, true);
            Show(PlayerControls, false);
            break;
        case BuildMode::PLACE:
            // A placed part picked up to be moved keeps the mode buttons; one from the shop shows only itself.
            if (LastBuildMode() == BuildMode::EDIT) {
                Show(editModeButtons, true);
                Show(PlayerControls, true);
            } else {
                Show(editModeButtons, false);
            }
            break;
        case BuildMode::DESTROY:
        case BuildMode::EDIT:
            Show(editModeButtons, true);
            Interactable(editModeButton, mode != BuildMode::EDIT);
            Interactable(destroyModeButton, mode != BuildMode::DESTROY);
            Show(PlayerControls, true);
            break;
    }
}

void OfficeStateManager::OnEscapeInBuildMode() {
    if (sidebarControl && sidebarControl->currentPanel != OfficeUISidebarControl::editPanelName) {
        if (upgradeManager) upgradeManager->EnableOfficeEditState();
    } else if (LastBuildMode() != BuildMode::NONE) {
        ChangeMode(BuildMode::NONE);
    } else if (upgradeManager) {
        upgradeManager->DisableOfficeEditState();
    }
    Show(PlayerControls, false);
}

}  // namespace forecourt
