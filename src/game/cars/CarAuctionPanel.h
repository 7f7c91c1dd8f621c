#pragma once

#include <array>

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class CarAuctionManager;
class CarDamagePanel;
class CarInformationPanel;
class Element;
class Label;
class Picture;

/// The bidding screen of a seated player: the time to the sale while it is to come, then the car on show with its
/// sheet and damage, how long it has left before the hammer, its opening and running value and four bid steps.
class CarAuctionPanel final : public UI_PanelBase {
public:
    Ref<CarAuctionManager> manager;
    Ref<Node> waitingPanel, mainAuctionPanel, lookCarPanel;
    Ref<CarInformationPanel> carInfoPanel;
    Ref<CarDamagePanel> carDamagePanel;
    /// The sheet and the damage together, which give the car more room while bidding is open.
    Ref<Element> carSheets;
    Ref<Picture> timeBar;
    Ref<Label> startCashText, currentCashText, remaingTimeText;
    std::array<Ref<Element>, 4> bidBttns;
    std::array<Ref<Label>, 4> bidTexts;

    /// "hh:mm" of the time from `clock` to the sale's hour.
    static std::string RemainingTime(int openClock, float clock);

    void Init(CarAuctionManager& hall);
    void ClickBid(int id);
    void UpdateAuctionState();
    void UpdateBidPanels();
    void UpdateTimeBar();
    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ScaleSheets(float scale) const;
};

}  // namespace forecourt
