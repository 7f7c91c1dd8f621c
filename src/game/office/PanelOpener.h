#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Computer;

/// Shows one page of a screen at a time, by its id: the pages of the office computer, of the tablet and of its sites.
/// Two ids mean the same on every switcher: `decorationID` opens the decoration panel and `officeEditID` the office
/// edit mode, each after the computer has been left or the hand item put away.
class PanelOpener final : public Behaviour {
public:
    static constexpr int homeID = 0, decorationID = 7, officeEditID = 9;

    /// The pages by id; an id may be left empty.
    std::vector<Ref<Node>> panels;
    Ref<Node> currentPanel;
    /// The last page shown, or -1 before one has been.
    int lastID = -1;
    /// Whether it starts again at the home page each time it is enabled.
    bool onEnableOpener = true;
    /// Raised with the id of each page it shows.
    Event<int> pageOpened;

    void OpenPanel(int id);
    /// The computer in use, or the first in the scene, which then answers for the scene.
    static Computer* GetActiveComputer();
    void OpenOfficeEditMode();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HideCurrent(const Node* next);
    /// Out of the computer, or the hand item away, before another mode takes over.
    static void LeaveForAnotherMode();
};

/// A button that opens a page of its switcher. It sits on the button's node.
class PanelOpenerButton final : public Behaviour {
public:
    Ref<PanelOpener> panel;
    int id = 0;

private:
    void OnEnable() override;
};

}  // namespace forecourt
