#pragma once

#include <string>

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class BlackMarketMan;
class Control;
class Junkyard;
class Label;

/// The dealer's offer: the tablet for cash, the hammer for a video, and the job of smashing the junkyard's rust cars.
class BlackMarketPanel final : public UI_PanelBase {
public:
    enum Offer { TabletOffer, HammerOffer };

    Ref<Label> tabletPriceText, hammerPriceText;
    Ref<Control> tabletBttn, hammerBttn;
    /// What stands at the hammer's button once it is owned, and while it is not.
    Ref<Node> hammerOwnedSign, hammerVideoSign;
    float tabletPrice = 1500;
    Ref<BlackMarketMan> man;
    Ref<Node> hammerHighlite;
    Ref<Control> claimBtn;
    Ref<Node> ClaimPanel;
    Ref<Junkyard> junkyard;
    std::string getHammer = "Get Hammer First";

    void Init(BlackMarketMan& dealer);
    void UnLock(int id);
    void RwardedtoUnlockHammer();
    void GiveReward();
    /// The junkyard's job.
    void GetCar();
    void CheckClaimed();
    void Back() override;
    void Close() override;
    void OnBackBlackMarket();

private:
    void OnEnable() override;
    void ShowHammerOwned();
};

}  // namespace forecourt
