#include "game/office/OfficeUISidebarControl.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/office/AreaUpgradeButton.h"
#include "game/office/OfficeSign.h"
#include "game/office/OfficeUpgradeManager.h"

namespace forecourt {
namespace {

void Show(Node* node, bool on) {
    if (node) node->SetActive(on);
}

void Interactable(const Ref<Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

int CurrentLevel() {
    const OfficeUpgradeManager* manager = OfficeUpgradeManager::Instance();
    return manager ? manager->UpgradeLevel() : 0;
}

}  // namespace

Node* OfficeUISidebarControl::SignCam() {
    if (!signCam)
        if (const OfficeSign* sign = Scenes::Find<OfficeSign>()) signCam = sign->signCam;
    return signCam.Get();
}

void OfficeUISidebarControl::OnFirstFrame() { Start(InitAtEndOfFrame()); }

Routine OfficeUISidebarControl::InitAtEndOfFrame() {
    // The saved level is read in the first frame.
    co_await EndOfFrame{};
    InitUpgradeButtons();
}

void OfficeUISidebarControl::Switch(std::string_view panel, bool edit, bool sign, bool upgrade) {
    currentPanel = panel;
    Show(SignCam(), sign);
    Show(editCam.Get(), edit);
    Show(upgradeAreaCam.Get(), upgrade);
    Show(editPanel.Get(), edit);
    Show(officeSignPanel.Get(), sign);
    Show(upgradeAreaPanel.Get(), upgrade);
}

void OfficeUISidebarControl::OpenEditPanel() {
    Switch(editPanelName, true, false, false);
    SwitchUpgradeAreas(-1);
    ControlCurrentUpgradeArea(true);
    Interactable(editPanelButton, false);
    Interactable(officeSignPanelButton, true);
    Interactable(upgradeAreaPanelButton, true);
}

void OfficeUISidebarControl::OpenOfficeSignPanel() {
    Switch(signPanelName, false, true, false);
    SwitchUpgradeAreas(-1);
    ControlCurrentUpgradeArea(false);
    Interactable(editPanelButton, true);
    Interactable(officeSignPanelButton, false);
    Interactable(upgradeAreaPanelButton, true);
}

void OfficeUISidebarControl::OpenUpgradeAreaPanel() {
    Switch(upgradeAreaPanelName, false, false, true);
    ControlCurrentUpgradeArea(true);
    Interactable(editPanelButton, true);
    Interactable(officeSignPanelButton, true);
    Interactable(upgradeAreaPanelButton, false);
}

void OfficeUISidebarControl::CloseAllPanels() {
    Switch(editPanelName, false, false, false);
    SwitchUpgradeAreas(-1);
    ControlCurrentUpgradeArea(false);
    Interactable(editPanelButton, false);
    Interactable(officeSignPanelButton, false);
    Interactable(upgradeAreaPanelButton, false);
}

void OfficeUISidebarControl::SwitchUpgradeAreas(int index) {
    for (const Ref<Node>& area : upgradeAreas) Show(area.Get(), false);
    if (index >= 0 && index < std::ssize(upgradeAreas)) Show(upgradeAreas[index].Get(), true);
}

void OfficeUISidebarControl::ControlCurrentUpgradeArea(bool isShow) {
    for (const Ref<Node>& area : currentUpgradeAreas) Show(area.Get(), false);
    const int level = CurrentLevel();
    if (isShow && level >= 0 && level < std::ssize(currentUpgradeAreas)) Show(currentUpgradeAreas[level].Get(), true);
}

void OfficeUISidebarControl::InitUpgradeButtons() {
    const int level = CurrentLevel();
    if (level < 0 || level > 2) return;
    // Any level above the office's own can be bought, the third straight from the first.
    for (int index = 0; index < std::ssize(upgradeAreaButtons); ++index)
        if (AreaUpgradeButton* button = upgradeAreaButtons[index].Get()) button->SetOpen(index > level);
}

}  // namespace forecourt
