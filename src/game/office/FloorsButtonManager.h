#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class FloorButton;

/// The fold-out of floor buttons in edit mode, one for each floor that has been built.
class FloorsButtonManager final : public Behaviour {
public:
    /// What opens the fold-out: it shows in edit mode only.
    Ref<Node> panel;
    /// The arrow of the fold-out, as it points while open and while shut.
    Ref<Node> openedArrow, closedArrow;
    /// What folds out.
    Ref<Node> content;
    /// The button at index i serves floor i.
    std::vector<Ref<FloorButton>> floorButtons;

    /// Shows the buttons of floors 0 to `maxFloorNumber` and hides the rest.
    void SetMaxButtons(int maxFloorNumber);
    void ChangeEyeSprite(int floorNumber, bool isOpen);
    void ChangeAll(bool isVisible);
    void Show();
    void Hide();
    /// The arrow's press: folds out what is folded, and back.
    void Toggle();

private:
    void OnEnable() override;
    void ShowInEditMode(bool isEditMode);
};

}  // namespace forecourt
