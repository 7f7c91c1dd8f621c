#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

namespace forecourt {

class AreaUpgradeButton;
class Button;

/// The sidebar of office edit mode: three panels, for building, for the office's sign and for buying the next
/// level of the office, each seen through its own camera, with the level previews and the marking of the plot
/// that the office has now.
class OfficeUISidebarControl final : public Behaviour {
public:
    static constexpr std::string_view editPanelName = "EditPanel", signPanelName = "SignPanel",
                                      upgradeAreaPanelName = "UpgradeAreaPanel";

    std::string currentPanel{editPanelName};
    /// By office level: what each level would add, and the marking of the plot that each level has.
    std::vector<Ref<Node>> upgradeAreas, currentUpgradeAreas;
    Ref<Node> signCam, editCam, upgradeAreaCam;
    Ref<Node> editPanel, officeSignPanel, upgradeAreaPanel;
    Ref<Button> editPanelButton, officeSignPanelButton, upgradeAreaPanelButton;
    /// Levels 1, 2 and 3.
    std::vector<Ref<AreaUpgradeButton>> upgradeAreaButtons;

    /// The sign's own camera, unless another is set.
    Node* SignCam();

    void OpenEditPanel();
    void OpenOfficeSignPanel();
    void OpenUpgradeAreaPanel();
    void CloseAllPanels();
    /// Shows the preview of that level alone; -1 shows none.
    void SwitchUpgradeAreas(int index);
    /// Shows the marking of the office's current level, or none.
    void ControlCurrentUpgradeArea(bool isShow);
    /// Opens the buttons of the levels that can still be bought, and closes the others.
    void InitUpgradeButtons();

private:
    void OnFirstFrame() override;
    Routine InitAtEndOfFrame();
    /// Which camera, panel and panel button are on: edit, sign, upgrade.
    void Switch(std::string_view panel, bool edit, bool sign, bool upgrade);
};

}  // namespace forecourt
