#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class NativeAdHolder;

/// The town's billboard ads: it puts the billboards up when the town starts, and takes their ads out of sight while a
/// panel covers the view.
class ImersiveAdsRc final : public Behaviour {
public:
    std::vector<Ref<NativeAdHolder>> allImmerisves;
    /// The billboards, up only while ads are shown.
    std::vector<Ref<Node>> immersiveParent;

    /// Asks every enabled one to put its billboards up or down. Nothing in the game raises it.
    static Event<bool>& immersive();

    void HandleImmersiveAds(bool showAds);
    void HandleImmersive(bool hide);
    void OffIdRemoveAD() { HandleImmersiveAds(true); }

    /// Hides or shows the town's billboard ads, in a scene that has them.
    static void Hide(bool hide);

private:
    void OnEnable() override { Listen(immersive(), &ImersiveAdsRc::HandleImmersiveAds); }
    void OnFirstFrame() override { HandleImmersiveAds(true); }
};

}  // namespace forecourt
