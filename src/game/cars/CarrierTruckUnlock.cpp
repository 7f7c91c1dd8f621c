/*
 * Counts finished rewarded videos towards the carrier truck and shows its card as locked or
 * claimed. ShowRewarded passes GiveReward to the ad as its callback; that raises the stored count
 * and, once videosNeeded is reached, stores the unlock, redraws the card, asks the yard for the
 * truck and reports it. The count and the unlock live in Preferences, and videoCounter is a
 * working copy of the first.
 */
#include "game/cars/CarrierTruckUnlock.h"

#include <fmt/core.h>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/Feedback.h"

namespace forecourt {
namespace {

// Players' progress is stored under these two keys, so renaming either would lose it.
constexpr const char* counterKey = "videoCounterTruck";
constexpr const char* unlockKey = "CarrierTruckUnlock";

void ShowCount(const Ref<Label>& text, int count) {
    if (text) text->SetPlainText(fmt::format("{}/{}", count, CarrierTruckUnlock::videosNeeded));
}

}  // namespace

bool CarrierTruckUnlock::IsUnlocked() { return Preferences::GetInt(unlockKey) != 0; }

void CarrierTruckUnlock::CarrierLockStatus() {
    const bool isLocked = !IsUnlocked();
    Log::Info("lockStatus_{}", isLocked);
    if (getCarrierTruckButton) getCarrierTruckButton->SetInteractable(isLocked);
    SetActive(lockIcon, isLocked);
    SetActive(ClaimedPanel, !isLocked);
    SetActive(videoCounterRow, isLocked);
    if (!videoCounterText) return;
    videoCounterText->SetActive(isLocked);
    videoCounter = Preferences::GetInt(counterKey);
    ShowCount(videoCounterText, videoCounter);
}

void CarrierTruckUnlock::TruckBuyPanel(bool open) { SetActive(truckBuyPanel, open); }

void CarrierTruckUnlock::TruckBuyVideoAd() { ShowRewarded(); }

void CarrierTruckUnlock::ShowRewarded() {
    AdsManager::ShowRewardedAd(placement, *this, [this] { GiveReward(); });
}

void CarrierTruckUnlock::GiveReward() {
    // One truck only, however many videos end.
    if (IsUnlocked()) return;
    VideoCounter();
    // A stored count of 8 has just become 9 and stops here; 9 has become 10 and goes on to unlock.
    if (videoCounter < videosNeeded) return;
    // Has to be stored before CarrierLockStatus runs, which reads this key to decide how the card
    // looks.
    Preferences::SetInt(unlockKey, 1);
    TruckBuyPanel(false);
    CarrierLockStatus();
    Notify("ui_carriertruck");
    if (JunkyardCarManager* yard = carrierTruck ? carrierTruck.Get() : JunkyardCarManager::Instance())
        yard->SpawnCarrierTruck();
    AnalyticsEvents(placement);
}

void CarrierTruckUnlock::VideoCounter() {
    // Counts on from the stored value, not from the member, which CarrierLockStatus refreshes only
    // when there is a label to show it.
    videoCounter = Preferences::GetInt(counterKey) + 1;
    Preferences::SetInt(counterKey, videoCounter);
    ShowCount(videoCounterText, videoCounter);
    timeRemaining = videoPauseSeconds;
}

// Reports the event along with a longer name made from it, such as
// "tutorial_rewarded_ad_watch_CarrierTruck" for the placement.
void CarrierTruckUnlock::AnalyticsEvents(std::string_view event) { Report(event, fmt::format("tutorial_{}", event)); }

void CarrierTruckUnlock::ads_delayCounter() {
    isRewardedReady = false;
    After(videoPauseSeconds, [this] { isRewardedReady = true; });
}

void CarrierTruckUnlock::OnUpdate() {
    if (isTimerAdDelayStart && timeRemaining > 0) timeRemaining -= Time::Delta();
}

}  // namespace forecourt
