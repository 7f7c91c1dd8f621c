#include "content/scenes/AdOffers.h"

#include "content/models/props/Signs.h"
#include "content/screens/AdOfferScreens.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/core/Layers.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/ImersiveAdsRc.h"
#include "game/monetization/NativeAdExitHandler.h"
#include "game/monetization/RateUsPopup.h"
#include "game/monetization/VideoAdStore.h"
#include "game/town/Billboard.h"
#include "game/ui/UI_Manager.h"
#include "services/ads/NativeAds.h"

namespace forecourt {
namespace {

/// Which of the town's billboards carry ads, by their place among the boards, and the tag of each.
constexpr std::pair<std::size_t, const char*> adBoards[] = {{0, "west_road"}, {1, "east_road"}, {4, "office_road"}};

/// The street before a board, where passing by fetches its next ad.
constexpr Vec3 volumeSize{26, 6, 22};

}  // namespace

void AddBillboardAds(Node& root, Node& town) {
    Node* boards = town.Find("billboards");
    if (!boards) return;
    std::vector<Node*> all;
    for (Node* board : boards->Children())
        if (board->name == "billboard") all.push_back(board);

    auto& ads = root.AddChild("Billboard Ads").Add<ImersiveAdsRc>();
    for (const auto& [index, tag] : adBoards) {
        if (index >= all.size()) continue;
        Node& board = *all[index];
        Node& picture = board.At("advert");
        // The ad takes the place of the town's own cycle of posters.
        if (auto* cycle = picture.Get<Billboard>()) cycle->SetEnabled(false);
        // From the picture down to the street in front of it.
        const float height = board.Position().y - town.Position().y;
        board.AddChild("billboard ad", [&](Node& volume) {
            volume.SetLayer(layer::ignoreRays);
            volume.Add<Collider>(BoxShape{volumeSize}, Vec3(0, volumeSize.y / 2 - height, volumeSize.z / 2 + 1))
                .SetTrigger(true);
            ads.allImmerisves.emplace_back(PerRun<NativeAdsSdk>().Attach(volume, *picture.Get<MeshRenderer>(), tag));
            volume.Add<NativeAdExitHandler>();
        });
        ads.immersiveParent.emplace_back(picture);
    }
}

void AddVideoStore(Node&, UI_Manager& ui) {
    auto& store = MountRuled(ui.GetNode(), VideoStoreScreen);
    ui.videoAdStore = store.GetNode();
}

RateUsPopup& AddRateUs(Node& root, UI_Manager& ui) {
    RateUsPopup& popup = MountRuled(ui.GetNode(), RateUsScreen);
    if (auto* ads = root.GetInChildren<AdsManager>()) ads->rateUS = popup.rateUsBG;
    return popup;
}

}  // namespace forecourt
