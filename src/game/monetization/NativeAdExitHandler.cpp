/*
 * Links a billboard's ad holder to analytics and to its trigger volume. The holder is looked up on
 * waking and its events are subscribed on the first frame; leaving the volume starts a delayed
 * reset.
 */
#include "game/monetization/NativeAdExitHandler.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "game/monetization/AdsManager.h"
#include "services/ads/NativeAds.h"

namespace forecourt {

void NativeAdExitHandler::OnWake() { nativeAdHolder = GetNode().Get<NativeAdHolder>(); }

void NativeAdExitHandler::OnFirstFrame() {
    if (!nativeAdHolder) return Log::Error("The billboard {} has no ad holder", GetNode().name);
    Listen(nativeAdHolder->impression, &NativeAdExitHandler::HandleAdImpressionEvent);
    Listen(nativeAdHolder->paid, [](double) {});
}

void NativeAdExitHandler::HandleAdImpressionEvent() {
    Log::Info("Ad impression event received!");
    // The holder needs no test here, because the subscription is made only when one was found.
    AdsManager::CustomEvent(fmt::format("Imersive_ad_{}_billBoard", nativeAdHolder->adTag));
}

void NativeAdExitHandler::OnTriggerExit(Collider& other) {
    const std::string& tag = other.GetNode().tag;
    if (tag == "Player" || tag == "daily" || tag == "Car") Start(ResetTriggerByColliderAdFetchCondition());
}

Routine NativeAdExitHandler::ResetTriggerByColliderAdFetchCondition() {
    co_await Seconds{rearmSeconds};
    Log::Info("ResetTriggerByColliderAdFetchCondition");
    // Seven seconds have passed since the exit, so the holder is tested again before use.
    if (nativeAdHolder) nativeAdHolder->ResetTriggerByColliderAdFetchCondition();
}

}  // namespace forecourt
