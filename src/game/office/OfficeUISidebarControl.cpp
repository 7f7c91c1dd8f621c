/*
 * Switches the edit-mode sidebar between its panels, each change setting cameras, panels, area
 * markers and panel buttons together. Each public open or close method goes through Switch and
 * then sets the markers and buttons that Switch leaves alone. The office's level comes from
 * OfficeUpgradeManager each time it is needed and is not stored here.
 */
#include "game/office/OfficeUISidebarControl.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/office/AreaUpgradeButton.h"
#include "game/office/OfficeSign.h"
#include "game/office/OfficeUpgradeManager.h"

namespace forecourt {
namespace {

// Without a manager the office counts as level 0, the first.
int CurrentLevel() {
    const OfficeUpgradeManager* manager = OfficeUpgradeManager::Instance();
    return manager ? manager->UpgradeLevel() : 0;
}

}  // namespace

// The camera is kept once found; until then each call looks for a sign again, as one may be built
// later.
Node* OfficeUISidebarControl::SignCam() {
    if (!signCam)
        if (const OfficeSign* sign = Scenes::Find<OfficeSign>()) signCam = sign->signCam;
    return signCam.Get();
}

// This runs once, so after a change of level InitUpgradeButtons has to be called again.
void OfficeUISidebarControl::OnFirstFrame() { Start(InitAtEndOfFrame()); }

Routine OfficeUISidebarControl::InitAtEndOfFrame() {
    // The saved level is read in the first frame.
    co_await EndOfFrame{};
    InitUpgradeButtons();
}

// Sets all six nodes, on or off, so the result doesn't depend on which panel was open before.
void OfficeUISidebarControl::Switch(std::string_view panel, bool edit, bool sign, bool upgrade) {
    currentPanel = panel;
    SetActive(SignCam(), sign);
    SetActive(editCam, edit);
    SetActive(upgradeAreaCam, upgrade);
    SetActive(editPanel, edit);
    SetActive(officeSignPanel, sign);
    SetActive(upgradeAreaPanel, upgrade);
}

void OfficeUISidebarControl::OpenEditPanel() {
    Switch(editPanelName, true, false, false);
    SwitchUpgradeAreas(-1);
    ControlCurrentUpgradeArea(true);
    SetInteractable(editPanelButton, false);
    SetInteractable(officeSignPanelButton, true);
    SetInteractable(upgradeAreaPanelButton, true);
}

void OfficeUISidebarControl::OpenOfficeSignPanel() {
    Switch(signPanelName, false, true, false);
    SwitchUpgradeAreas(-1);
    ControlCurrentUpgradeArea(false);
    SetInteractable(editPanelButton, true);
    SetInteractable(officeSignPanelButton, false);
    SetInteractable(upgradeAreaPanelButton, true);
}

void OfficeUISidebarControl::OpenUpgradeAreaPanel() {
    // Unlike the other methods, this one leaves the previews alone; one appears when
    // SwitchUpgradeAreas is called with a level.
    Switch(upgradeAreaPanelName, false, false, true);
    ControlCurrentUpgradeArea(true);
    SetInteractable(editPanelButton, true);
    SetInteractable(officeSignPanelButton, true);
    SetInteractable(upgradeAreaPanelButton, false);
}

void OfficeUISidebarControl::CloseAllPanels() {
    // The name goes back to the edit panel, so that escape doesn't take a closed sidebar for
    // another open panel.
    Switch(editPanelName, false, false, false);
    SwitchUpgradeAreas(-1);
    ControlCurrentUpgradeArea(false);
    SetInteractable(editPanelButton, false);
    SetInteractable(officeSignPanelButton, false);
    SetInteractable(upgradeAreaPanelButton, false);
}

void OfficeUISidebarControl::SwitchUpgradeAreas(int index) {
    for (const Ref<Node>& area : upgradeAreas) SetActive(area, false);
    // An index outside the list, such as -1, leaves everything hidden.
    if (index >= 0 && index < std::ssize(upgradeAreas)) SetActive(upgradeAreas[index], true);
}

void OfficeUISidebarControl::ControlCurrentUpgradeArea(bool isShow) {
    for (const Ref<Node>& area : currentUpgradeAreas) SetActive(area, false);
    const int level = CurrentLevel();
    if (isShow && level >= 0 && level < std::ssize(currentUpgradeAreas)) SetActive(currentUpgradeAreas[level], true);
}

void OfficeUISidebarControl::InitUpgradeButtons() {
    // At level 1 the buttons at 0 and 1 are closed and the one at 2 is open. A level outside 0 to
    // 2 changes no button.
    const int level = CurrentLevel();
    if (level < 0 || level > 2) return;
    // Any level above the office's own can be bought, the third straight from the first.
    for (int index = 0; index < std::ssize(upgradeAreaButtons); ++index)
        if (AreaUpgradeButton* button = upgradeAreaButtons[index].Get()) button->SetOpen(index > level);
}

}  // namespace forecourt
