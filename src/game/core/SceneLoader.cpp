/*
 * Switches scenes behind a loading panel and times the adverts around it. `LoadScene` starts the
 * `Load` routine, which raises the panel, waits and loads; `CloseLoadingPanel` has to be called
 * afterwards to take the panel down. Without an instance, `LoadScene` does nothing.
 */
#include "game/core/SceneLoader.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Log.h"
#include "game/core/KellHelper.h"
#include "game/core/SettingsManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceChecks.h"

namespace forecourt {
namespace {

/// For which the panel shows before the old scene goes.
constexpr float leadSeconds = .5f;

}  // namespace

void SceneLoader::OnWake() {
    // A later copy, as when its scene loads again, removes itself and leaves the first in charge.
    if (!BecomeInstance()) return GetNode().Destroy();
    Scenes::Keep(GetNode());
}

void SceneLoader::LoadScene(KellScenes scene) {
    SceneLoader* loader = Instance();
    if (!loader) return;
    InternetAvailabilityTestScript::Check();
    // Drops a load still waiting, so the latest request wins.
    loader->loading.Stop();
    loader->AfterReal(leadSeconds, [] {
        // The panel may have been closed during the delay.
        if (IsPanelUp()) AdsManager::ShowBannerAd(BannerAdTypes::NATIVE);
    });
    AdsManager::ShowBannerAd(BannerAdTypes::BANNER);
    loader->loading = loader->Start(loader->Load(scene));
}

Routine SceneLoader::Load(KellScenes scene) {
    KellHelper::SetActiveList(loadingBGs, false);
    if (!loadingBGs.empty()) Random().Pick(loadingBGs)->SetActive(true);
    loadingPanel->SetActive(true);
    co_await RealSeconds{leadSeconds};
    Scenes::Load(SceneName(scene));
}

void SceneLoader::CloseLoadingPanel() {
    AdsManager::HideBannerAd(BannerAdTypes::NATIVE);
    if (SceneLoader* loader = Instance()) loader->loadingPanel->SetActive(false);
    Log::Info("Loading screen disabled");
    // Restores the player's volume only if the sound was silenced; any other level stays as it is.
    if (Audio::ListenerVolume() <= 0) Audio::SetListenerVolume(SettingsManager::Instance().settings.mainVolume);
}

bool SceneLoader::IsPanelUp() { return Instance() && Instance()->loadingPanel->IsActive(); }

}  // namespace forecourt
