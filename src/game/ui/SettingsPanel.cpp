/*
 * Edits the options, runs the rebinding of controls, and applies the pickers for quality and
 * driving style. The widgets are filled from `settings` when the screen is enabled, and the option
 * setters write straight into that shared object. The language is the exception: it waits in
 * `languageIndexClick` until `Save` takes it over. A rebind goes from `ClickRebindButton` through
 * the end event to `EndToRebind` or `CancelToRebind`, and both switch the input on again.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Selector.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/Actions.h"
#include "engine/input/Rebinding.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "game/cars/MobileCarControls.h"
#include "game/core/KellHelper.h"
#include "game/core/Language.h"
#include "game/core/SettingsHelper.h"
#include "game/player/InputManager.h"
#include "game/ui/RebindButton.h"

namespace forecourt {
namespace {

constexpr std::array allLanguagesId{Language::English, Language::Arabian, Language::Turkish,
                                    Language::Russian, Language::German,  Language::Greece};

}  // namespace

void SettingsPanel::OnEnable() {
    SelectPanel(0);
    std::vector<Wording> resolutions;
    // Each size goes in front, so the list is reversed: sizes a, b, c are offered as c, b, a, and
    // `resolutionIndex` 0 means the last size that `Screen` lists.
    for (const IVec2& size : PerRun<Screen>().resolutions)
        resolutions.insert(resolutions.begin(), Literal(fmt::format("{}x{}", size.x, size.y)));
    resolutionDropdown->SetOptions(std::move(resolutions));
    resolutionDropdown->SetValue(settings.resolutionIndex);

    qualitySlider->SetValue(static_cast<float>(Settings::lowestQuality - settings.qualityIndex));
    mouseSensitivitySlider->SetValue(settings.mouseSensitivity);
    mainVolumeSlider->SetValue(settings.mainVolume);
    musicVolumeSlider->SetValue(settings.musicVolume);
    effectVolumeSlider->SetValue(settings.effectVolume);
    carInVolumeSlider->SetValue(settings.carInVolume);
    carOutVolumeSlider->SetValue(settings.carOutVolume);
    fullScreenToggle->SetOn(settings.fullScreen);
    vsyncToggle->SetOn(settings.vsync);
    haptic->SetOn(settings.vibration);
    carExitOffEngine->SetOn(settings.exitCarToOffEngine);
    SelectLanguage(settings.languageIndex);
}

void SettingsPanel::OnDisable() {
    if (Rebinding::IsRunning()) Rebinding::Cancel();
}

void SettingsPanel::OnUpdate() {
    if (!overlayPart || !Rebinding::IsRunning()) return;
    // The two ends of an axis are the two ways that it steers.
    std::string_view part = Rebinding::PartName();
    part = part == "negative" ? "left" : part == "positive" ? "right" : part;
    // An empty name hides the label; "negative" ends up as the key `ui_controls_part_left`.
    overlayPart->GetNode().SetActive(!part.empty());
    if (!part.empty()) overlayPart->SetKey(fmt::format("ui_controls_part_{}", part));
}

void SettingsPanel::ClickRebindButton(RebindButton& bttn) {
    // A rebind still waiting is cancelled first, so that if its end switches the input on, the
    // next line switches it off again.
    Rebinding::Cancel();
    InputManager::ChangeStateInput(false);
    currentBttn = bttn;
    Log::Info("start rebind");
    if (overlayPanel) overlayPanel->SetActive(true);
    if (overlayText) overlayText->SetKey(bttn.title);
    // Subscribed before the start, so that an early end is not missed.
    operation = Rebinding::Ended().Subscribe([this](bool isCompleted) {
        operation = {};
        isCompleted ? EndToRebind() : CancelToRebind();
    });
    Rebinding::Start(Actions::Find(bttn.action), KindOf(bttn.device));
}

void SettingsPanel::EndToRebind() {
    if (overlayPanel) overlayPanel->SetActive(false);
    if (currentBttn) currentBttn->UpdateUI();
    currentBttn = nullptr;
    InputManager::ChangeStateInput(true);
    Log::Info("completed rebind");
}

void SettingsPanel::CancelToRebind() {
    Log::Info("canceled rebind");
    InputManager::ChangeStateInput(true);
    if (overlayPanel) overlayPanel->SetActive(false);
}

void SettingsPanel::Open() { GetNode().SetActive(true); }

void SettingsPanel::Close() {
    // A language picked but not saved falls back to the stored one; the other options keep their
    // edits.
    SelectLanguage(settings.languageIndex);
    GetNode().SetActive(false);
    closed();
}

void SettingsPanel::Save() {
    // Has to come before the saving, or the newly picked language would not be in `settings` when
    // they are saved.
    settings.languageIndex = settings.languageIndexClick;
    SettingsManager::Instance().SaveSettings();
}

void SettingsPanel::SelectPanel(int id) {
    tabs->SetValue(id);
    KellHelper::ShowOnly(panels, id);
}

void SettingsPanel::ShowLanguagePanel() { languagePanel->SetActive(true); }

void SettingsPanel::HideLanguagePanel() { languagePanel->SetActive(false); }

// The music and effect volumes are applied as they change, while the setters of the other volumes
// only store them.
void SettingsPanel::SelectMusicVolume(float volume) { SettingsHelper::SetMusicVolume(settings.musicVolume = volume); }

void SettingsPanel::SelectEffectVolume(float volume) {
    SettingsHelper::SetEffectVolume(settings.effectVolume = volume);
}

void SettingsPanel::SelectLanguage(int index) {
    Log::Info("Select Languaige");
    settings.languageIndexClick = index;
    currentLangaugeText->SetText(LanguageTitle(index));
}

void SettingsPanel::StepLanguage(int by) {
    constexpr int count = allLanguagesId.size();
    const auto* picked = std::ranges::find(allLanguagesId, static_cast<Language>(settings.languageIndexClick));
    // If the picked language is not in the round, the arrows go on from where they last stood.
    if (picked != allLanguagesId.end()) currentLanguageIndex = static_cast<int>(picked - allLanguagesId.begin());
    // Adding `count` keeps the remainder from going negative: from English at 0, a step of -1
    // gives (0 - 1 + 6) % 6 = 5, which is Greece.
    currentLanguageIndex = (currentLanguageIndex + by + count) % count;
    SelectLanguage(static_cast<int>(allLanguagesId[currentLanguageIndex]));
}

void NewQualitySettings::OnFirstFrame() {
    // Until the player picks a level here, the quality set in the settings stands.
    if (Preferences::HasKey("performance")) ChanagePerformance(Preferences::GetInt("performance"));
    ChangeControl(Preferences::GetInt("control"));
}

void NewQualitySettings::ChangeControl(int index) {
    // Options without a child have no mark to switch and are passed over.
    for (int at = 0; at < std::ssize(controls); ++at)
        if (controls[at] && !controls[at]->Children().empty()) controls[at]->Children().front()->SetActive(at == index);
    // The accelerometer waits for the driving controls to show.
    if (const auto mode = MobileCarControls::ModeOfStyle(index))
        MobileCarControls::SetMobileController(static_cast<int>(*mode));
    Preferences::SetInt("control", index);
}

void NewQualitySettings::ChanagePerformance(int index) {
    KellHelper::ShowOnly(performance, index);
    // This creates the key that `OnFirstFrame` looks for, so the level is applied again at the
    // next start.
    Preferences::SetInt("performance", index);
    SettingsHelper::SetQuality(index);
}

}  // namespace forecourt
