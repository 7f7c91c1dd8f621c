/*
 * Shows the pause menu and mirrors a few options that belong to the `SettingsPanel` of the
 * `LanguageCanvas`. Enabling fills the widgets from those shared settings, and they are filled
 * again when the settings are updated or the full options screen closes. Disabling saves, so edits
 * made through `Options` are written when the menu goes away.
 */
#include "game/ui/PausePanel.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/system/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/Language.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/ui/LanguageCanvas.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {

SettingsPanel& PausePanel::Options() { return *LanguageCanvas::Instance()->settingsPanel; }

void PausePanel::Open() {
    UI_PanelBase::Open();
    UpdatePanel();
}

void PausePanel::Close() { UI_Manager::Instance()->OpenPausePanel(false); }

void PausePanel::OnEnable() {
    const bool isTutorialEnd = Preferences::GetInt("isTutorialEnd") == 1;
    saveBttn->SetInteractable(isTutorialEnd);
    respawn->SetInteractable(isTutorialEnd);
    Report(isTutorialEnd ? "Pause_clk" : "tutorial_pause_clk");
    if (NorvRemoteConfig::Get().pause_Ad) AdsManager::ShowInterStitial("Pause");
    AdsManager::ShowBannerAd(BannerAdTypes::NATIVE);

    // `gameMode` has to be set before the node is enabled, since the buttons are chosen only here.
    // A drag race, for example, shows the hint and the way back to the city, but neither save nor
    // respawn.
    dragInfoText->SetActive(gameMode == GameMode::DragRace);
    saveBttn->SetActive(gameMode == GameMode::Normal);
    mainMenuBttn->SetActive(gameMode == GameMode::Normal);
    turnCityBttn->SetActive(gameMode != GameMode::Normal);
    respawn->SetActive(gameMode != GameMode::DragRace);

    ShowOptions();
    Listen(EventManager::Get().UpdateSettings, [this](const Settings&) { ShowOptions(); });
    Listen(Options().closed, &PausePanel::ShowOptions);
}

void PausePanel::ShowOptions() {
    const Settings& settings = Options().settings;
    languageText->SetText(LanguageTitle(settings.languageIndex));
    // The slider runs opposite to the index, so index 0 puts it at `lowestQuality`.
    qualitySlider->SetValue(static_cast<float>(Settings::lowestQuality - settings.qualityIndex));
    haptic->SetOn(settings.vibration);
    mouseSensitivitySlider->SetValue(settings.mouseSensitivity);
    musicVolumeSlider->SetValue(settings.musicVolume);
    effectVolumeSlider->SetValue(settings.effectVolume);
}

void PausePanel::OnUpdate() { Audio::SetListenerVolume(0); }

void PausePanel::OnDisable() { Options().Save(); }

void PausePanel::SelectRightLanguage() {
    // Stepping only marks the language as picked; saving makes it the one that `ShowOptions`
    // reads.
    Options().SelectLanguageNext();
    Options().Save();
}

void PausePanel::SelectLeftLanguage() {
    Options().SelectLanguagePrevious();
    Options().Save();
}

}  // namespace forecourt
