#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Element;
class Label;
class TuningPanel;
class TuningSlot;

/// The kits that the player could not pay for one by one, bought together, with cash or for a video.
class RC_BuyKit final : public Behaviour {
public:
    std::vector<Ref<TuningSlot>> tuningSlots;
    /// What the kits in it cost together.
    float buyKitPrice = 0;
    Ref<Label> buyKitPriceText;
    /// The names of the kits in it.
    Ref<Label> kitNamesText;
    Ref<Element> watchVideoBtn, buyWithPriceBtn;
    Ref<TuningPanel> tuningPanel;

    void ClearBuyData();
    /// A slot that is in it already, or whose kit the car cannot take, is left out.
    void AddTunningSlots(TuningSlot& slot);
    void BuyWithPrice();
    void WatchVideo();
    /// Leaves out the kits that the car has got meanwhile, so that none is paid for twice.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuyWithVideo();
    void Show();
};

}  // namespace forecourt
