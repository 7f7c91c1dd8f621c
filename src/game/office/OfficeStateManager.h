#pragma once

#include "engine/scene/Behaviour.h"
#include "kits/building/BuildingPlacer.h"

namespace forecourt {

class Button;
class OfficeUISidebarControl;
class OfficeUpgradeManager;

/// Follows the placer's mode with the editor's panels: the shop and the sidebar while nothing is in hand, the mode
/// buttons and the on-screen controls while a part is being moved or taken away. Holding Left Control while editing
/// takes parts away, and escape steps back out of whatever is open.
class OfficeStateManager final : public Behaviour {
public:
    BuildMode currentBuildMode = BuildMode::NONE;
    Ref<BuildingPlacer> placer;
    Ref<OfficeUISidebarControl> sidebarControl;
    /// The sidebar's panel buttons, the shop's list of parts and its category bar.
    Ref<Node> sideBarButtons, scrollView, categoryContainer;
    /// Holds the edit-mode and destroy-mode buttons.
    Ref<Node> editModeButtons;
    Ref<Button> editModeButton, destroyModeButton;
    /// The on-screen controls for a part in hand.
    Ref<Node> PlayerControls;
    /// On the same node; taken from it at the start.
    Ref<OfficeUpgradeManager> upgradeManager;

    /// Reads the placer's mode into `currentBuildMode`.
    BuildMode CurrentBuildMode();
    BuildMode LastBuildMode() const;
    /// Sets the placer's mode, clearing the preview.
    void ChangeMode(BuildMode mode);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnModeChanged(BuildMode mode);
    void OnEscapeInBuildMode();
    void OnEditModeStatusChanged(bool isOn);
    /// The sidebar's buttons, the shop's list and its categories.
    void ShowShop(bool on);

    /// Whether remove was held in the last frame: it removes while it is held.
    bool wasRemoveHeld = false;
};

}  // namespace forecourt
