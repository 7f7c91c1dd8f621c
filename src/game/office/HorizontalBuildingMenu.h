#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class BuildingMenu;
class Label;
class Picture;
struct PartKind;

/// Picks parts from the keyboard: B takes up the current kind, and while one is in hand Q and E step to the kind
/// before and after it. A strip shows the three kinds around the current one while a part is being placed.
class HorizontalBuildingMenu final : public Behaviour {
public:
    struct UIBuildingSlot {
        Ref<Picture> Icon;
        /// Stands in for a kind that has no thumbnail.
        Ref<Label> name;
        const PartKind* part = nullptr;
    };

    Ref<Node> m_UIBuildPanel;
    Ref<Label> m_UISelectionText;
    UIBuildingSlot m_PreviousBuildingSlot, m_CurrentBuildingSlot, m_NextBuildingSlot;
    /// Within the kinds on offer.
    int m_Index = 0;
    /// When set, only the kinds that it sells are offered, in the registry's order.
    Ref<BuildingMenu> menu;

    /// Shows the kinds around the current one, and takes the current one up.
    void Refresh();
    /// One kind on, or back, going round at either end.
    void ChangeIndex(bool increase);
    int GetPreviousIndex() const;
    int GetNextIndex() const;
    /// The kinds that it steps through.
    std::vector<const PartKind*> Offered() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    /// Shows the kinds around the one chosen, from here or from the shop.
    void Follow(const PartKind& chosen);
    static void Fill(UIBuildingSlot& slot, const PartKind* kind);

    /// Whether each of its actions was held in the last frame.
    bool wasPickHeld = false, wasPreviousHeld = false, wasNextHeld = false;
};

}  // namespace forecourt
