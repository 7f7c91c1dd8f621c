#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Element;
class JunkyardCarManager;
class Label;

/// The card on which the carrier truck is earned: ten rewarded videos, counted across days, unlock it, and the
/// junkyard then makes it and hands it over.
class CarrierTruckUnlock final : public Behaviour {
public:
    static constexpr int videosNeeded = 10;
    /// Between two videos that the card offers.
    static constexpr float videoPauseSeconds = 30;
    static constexpr const char* placement = "rewarded_ad_watch_CarrierTruck";

    /// Opens the video offer; it can be pressed while the truck is locked.
    Ref<Element> getCarrierTruckButton;
    Ref<Node> ClaimedPanel, truckBuyPanel, lockIcon;
    /// The count of videos and "/10", and the row that shows it with its caption.
    Ref<Label> videoCounterText;
    Ref<Node> videoCounterRow;
    int videoCounter = 0;
    /// Makes the truck; the town's own when it is not set.
    Ref<JunkyardCarManager> carrierTruck;
    /// Whether the next video may be offered, and the wait until it may.
    bool isRewardedReady = true, isTimerAdDelayStart = false;
    float timeRemaining = videoPauseSeconds;

    /// Shows the card as locked or claimed.
    void CarrierLockStatus();
    void TruckBuyPanel(bool open);
    void TruckBuyVideoAd();
    void ShowRewarded();
    /// One more video watched; the tenth unlocks the truck.
    void GiveReward();
    void VideoCounter();
    void AnalyticsEvents(std::string_view event);
    /// Holds the next video back for a while.
    void ads_delayCounter();
    bool Ads_Ready() const { return isRewardedReady; }

    static bool IsUnlocked();

private:
    void OnEnable() override { CarrierLockStatus(); }
    void OnUpdate() override;
};

}  // namespace forecourt
