#pragma once

#include <vector>

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Car;
class Element;
class Label;
class Picture;
class WashArea;

/// The wash's screen: how dirty the car is, the price with a video beside it, and once it runs, how far it has come.
class WashPanel final : public UI_PanelBase {
public:
    Ref<Car> car;
    Ref<WashArea> washArea;
    /// The pay button, and the row that holds it beside the video button; neither shows while a wash runs.
    Ref<Element> repairButton, rcButtons;
    /// The progress, shown while a wash runs.
    Ref<Element> totalRepairButton;
    Ref<Label> totalWashText;
    /// The price on the pay button, and the one that the video saves.
    Ref<Label> washPriceText, rc_WashPriceText;
    Ref<Picture> bar;
    /// How dirty the car is, before the wash.
    Ref<Picture> dirtBar;
    Ref<Label> dirtText;
    /// Shown before and during a wash.
    Ref<Element> carisDirty, carClearing;
    /// [0] while the speed skill is locked, [1] while the price skill is locked.
    std::vector<Ref<Element>> informationSlots;

    void Init(WashArea& area);
    void Close() override;
    void ClickWash();
    void WatchVideo_Wash();
    void GiveRewardWash();

private:
    void OnUpdate() override;
    void OnDisable() override;
    /// Which views show, by whether a wash runs.
    void ShowWashing(bool washing);
};

}  // namespace forecourt
