/*
 * Sets up advertising at two lifetimes: the services hang from the kept node and are made once,
 * while the break screen belongs to one scene's root and is wired to objects found there.
 */
#include "content/scenes/AdServices.h"

#include "content/screens/AdScreens.h"
#include "content/screens/Canvases.h"
#include "content/screens/HouseAdScreens.h"
#include "engine/scene/Scenes.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/ServiceSettings.h"
#include "game/monetization/AdController.h"
#include "game/monetization/CountryChecker.h"
#include "game/monetization/InGameAd.h"
#include "game/monetization/MyAdmobManager.h"
#include "game/ui/TutorialManager.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/alerts/NativeAlert.h"

namespace forecourt {

// An existing AdController ends the call at once, so repeated calls add no second set.
void AddAdServices() {
    if (AdController::Instance()) return;
    Node& kept = Scenes::Kept();
    AddCanvas(kept, "Alerts", CanvasOrder::Alerts).Add<NativeAlert>(AlertScreen);
    AddCanvas(kept, "House Ads", CanvasOrder::Ads)
        .Add<HouseAdNetwork>(HouseAdNetwork::Look{HouseAdScreen, AdInspectorScreen, ConsentScreen});

    Node& ads = kept.AddChild("Ad Controllers");
    ads.Add<CountryChecker>(ServiceSettings::Get().countryAddress);
    ads.Add<MyAdmobManager>().InitializeAdMob();
    auto& controller = ads.Add<AdController>();
    // The lambda outlives this function, but it refers to the component itself and not to a local.
    controller.AfterReal(0, [&controller] { controller.StartAdController(); });
}

// The lookups happen once, here, so the tutorial, the autosave and "skip day" must already be
// under the root.
void AddAdBreaks(Node& root) {
    auto& ads = MountRuled(AddCanvas(root, "Ad Breaks", CanvasOrder::AdBreak), AdBreakScreen);
    ads.TM = root.GetInChildren<TutorialManager>();
    ads.autoSaveSystem = root.GetInChildren<AutoSaveSystem>();
    ads.skipDay = root.At("skip day");
}

}  // namespace forecourt
