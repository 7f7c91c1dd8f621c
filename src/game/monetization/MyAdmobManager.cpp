/*
 * Starts the mobile-ads SDK unless `CountryChecker` rules it out, then requests the banner and the
 * rectangle once it is ready.
 */
#include "game/monetization/MyAdmobManager.h"

#include "engine/system/Log.h"
#include "game/monetization/CountryChecker.h"
#include "services/ads/AdProviders.h"

namespace forecourt {

void MyAdmobManager::InitializeAdMob() {
    if (CountryChecker::russiaCountry()) return;
    Log::Info("Initializing AdMob...");
    try {
        // The callback may run after this object is gone, so it holds a `Ref` and tests it first.
        PerRun<MobileAdsSdk>().Initialize([self = Ref(*this)] {
            if (!self) return;
            Log::Info("AdMob initialized.");
            self->RequestBanner();
            self->RequestMRECAd();
        });
    } catch (const std::exception& failure) {
        Log::Error("AdMob initialization failed: {}", failure.what());
    }
}

}  // namespace forecourt
