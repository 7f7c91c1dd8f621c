/*
 * Hangs posters on surfaces of the world and books an impression when one comes into sight. A
 * visitor triggers the fetch even while the holder is hidden; the impression then waits until it
 * is shown.
 */
#include "services/ads/NativeAds.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace forecourt {

class HousePosters::Holder final : public NativeAdHolder {
public:
    Holder(HousePosters& network, MeshRenderer& surface) : network(network), surface(surface) {}

    void HideAd() override {
        isHidden = true;
        if (surface) surface->SetEnabled(false);
    }
    void UnHideAd() override {
        isHidden = false;
        if (surface) surface->SetEnabled(true);
        // Counts a poster fetched while hidden. Hiding and showing the same poster again adds
        // nothing.
        if (isUnseen) Seen();
    }
    bool IsAdHidden() const override { return isHidden; }
    void ResetTriggerByColliderAdFetchCondition() override { isArmed = true; }

private:
    void OnTriggerEnter(Collider&) override {
        // Disarms before fetching, so a visit uses up the trigger even when there are no posters.
        if (std::exchange(isArmed, false)) Fetch();
    }

    void Fetch() {
        if (network.posters.empty()) return;
        // All holders share the turn counter: with three posters, turns 0, 1, 2, 3 hang posters 0,
        // 1, 2, 0.
        if (surface) surface->GetMaterial().texture = network.posters[network.turns++ % network.posters.size()];
        isUnseen = true;
        if (!isHidden) Seen();
    }

    void Seen() {
        isUnseen = false;
        ++network.impressions;
        impression();
        paid(impressionValue);
    }

    HousePosters& network;
    Ref<MeshRenderer> surface;
    bool isArmed = true, isHidden = false, isUnseen = false;
};

NativeAdHolder& HousePosters::Attach(Node& volume, MeshRenderer& surface, std::string adTag) {
    if (posters.empty() && draw) posters = draw();
    auto& holder = volume.Add<Holder>(*this, surface);
    holder.adTag = std::move(adTag);
    return holder;
}

}  // namespace forecourt
