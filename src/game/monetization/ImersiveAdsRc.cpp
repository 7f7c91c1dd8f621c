/*
 * Works the billboards at two levels: whole nodes are switched on or off, while the ads inside
 * them can be hidden with the nodes left standing.
 */
#include "game/monetization/ImersiveAdsRc.h"

#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "game/monetization/InGameAd.h"
#include "services/ads/NativeAds.h"

namespace forecourt {
namespace {

struct Immersive {
    Event<bool> event;
};

}  // namespace

Event<bool>& ImersiveAdsRc::immersive() { return PerRun<Immersive>().event; }

void ImersiveAdsRc::HandleImmersiveAds(bool showAds) {
    Log::Info("showAds {}", showAds ? "True" : "False");
    for (const Ref<Node>& board : immersiveParent)
        if (board) board->SetActive(showAds);
}

void ImersiveAdsRc::HandleImmersive(bool hide) {
    Log::Info("{}", hide ? "Hide immersive" : "Show immersive");
    for (const Ref<NativeAdHolder>& holder : allImmerisves) {
        // An empty reference is skipped, so the rest of the list is still handled.
        if (!holder) continue;
        hide ? holder->HideAd() : holder->UnHideAd();
    }
}

void ImersiveAdsRc::Hide(bool hide) {
    // Does nothing in a scene without an InGameAd, or where it has no billboards assigned.
    if (const InGameAd* ads = InGameAd::Instance(); ads && ads->imersiveAdsRc)
        ads->imersiveAdsRc->HandleImmersive(hide);
}

}  // namespace forecourt
