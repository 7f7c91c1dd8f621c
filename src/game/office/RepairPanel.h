#pragma once

#include <vector>

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Car;
class CarDamagePanel;
class Element;
class Label;
class Picture;
class RepairArea;

/// A lift's panel: the car's dented parts filling up as they are mended, the whole in per cent, and paying or
/// watching a video to start. Once a repair runs, neither can be had again until it is over.
class RepairPanel final : public UI_PanelBase {
public:
    /// One dented part: its row, its fill and its name.
    struct PartSlot {
        Ref<Element> slot;
        Ref<Picture> fill;
        Ref<Label> name;
    };

    /// How full the slot at `index` stands while part `currentPart` (from 1) is `currentPartRatio` mended.
    static float SlotFill(int index, int currentPart, float currentPartRatio);

    Ref<CarDamagePanel> carDamagePanel;
    Ref<Car> car;
    Ref<RepairArea> repairArea;
    /// Paying, the video, and the progress of a running repair.
    Ref<Element> repairButton, watchVideoToRepairBtn, totalRepairButton;
    std::vector<PartSlot> partSlots;
    Ref<Label> totalRepairText, repairPriceText, rc_repairPriceText;
    Ref<Picture> totalRepairBar;
    /// [0] while the speed skill is locked, [1] while the price skill is.
    std::vector<Ref<Element>> informationSlots;

    void Init(RepairArea& area);
    void Click_Repair();
    void WatchVideo_Repair();
    void GiveRewardRepair();
    void BackUserPanel() {}
    void Back() override;
    void Close() override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void ShowButtons();
    bool IsRepairing() const;
};

}  // namespace forecourt
