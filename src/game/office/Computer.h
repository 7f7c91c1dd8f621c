#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class PanelOpener;
class Tablet_PostPanel;

/// The office's desk computer. Using it puts the player in its chair: its pages fill the screen over the view of the
/// desk, and the pointer is free until the player leaves. Escape goes back to the home page first, then away.
class Computer final : public Behaviour, public IInteractable {
public:
    Computer() : IInteractable(InteractID::Computer) {}

    /// The pages, over the whole screen while in use.
    Ref<Node> canvas;
    /// The view of the desk, shown while in use.
    Ref<Node> cam;
    Ref<PanelOpener> opener;
    /// The picture on the monitor while nobody sits at it.
    Ref<Node> closePanel;
    Ref<Tablet_PostPanel> postPanel;
    Ref<Node> editModeButton;
    Ref<Node> highlite_Home;
    bool isWorking = false;

    void OnInteract() override;
    void ExitComputer();
    /// Leaves it for another mode, with no banner or interstitial.
    void DirectCloseItem() { ExitComputer(); }
    void ClickEscape();
    /// Gets up from any page, and the banner comes back.
    void Leave();
    /// For the office-upgrade button away from the computer: says where the office is rebuilt.
    static void OpenUpgradeOffice();

private:
    void OnEnable() override;
    void ShowPlayer(bool shown);
};

}  // namespace forecourt
