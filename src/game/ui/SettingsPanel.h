#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/SettingsManager.h"

namespace forecourt {

class Label;
class RebindButton;
class Selector;
class Slider;
class Toggle;

/// The options screen. It edits the options in memory; `Save` writes them and puts them into effect.
class SettingsPanel final : public Behaviour {
public:
    Ref<Selector> tabs, resolutionDropdown;
    Ref<Slider> qualitySlider, mouseSensitivitySlider;
    Ref<Slider> mainVolumeSlider, musicVolumeSlider, effectVolumeSlider, carInVolumeSlider, carOutVolumeSlider;
    Ref<Toggle> fullScreenToggle, vsyncToggle, haptic, carExitOffEngine;
    Ref<Label> currentLangaugeText;
    /// A page for each tab.
    std::vector<Ref<Node>> panels;
    /// The list of all languages.
    Ref<Node> languagePanel;
    /// Asks for the new key while a row is rebound, and says what it is for.
    Ref<Node> overlayPanel;
    Ref<Label> overlayText;
    /// Which part of a binding of several keys is asked for: "Up", "Left".
    Ref<Label> overlayPart;
    /// The row being rebound, and what hears its end.
    Ref<RebindButton> currentBttn;
    Subscription operation;

    Settings& settings = SettingsManager::Instance().settings;
    /// Saved or not, what was changed stays in `settings`.
    Event<> closed;

    void Open();
    void Close();
    void Save();
    void SelectPanel(int id);
    void ShowLanguagePanel();
    void HideLanguagePanel();

    /// Waits for the key or button that the row's action shall have from now on, until the game is closed. Nothing
    /// else hears the controls meanwhile; Escape, or the pad's View button, cancels.
    void ClickRebindButton(RebindButton& bttn);
    void EndToRebind();
    void CancelToRebind();

    void SelectResolution(int index) { settings.resolutionIndex = index; }
    void SelectQuality(int index) { settings.qualityIndex = index; }
    /// The slider runs from the lowest quality up.
    void SelectQualitySldier(float value) { SelectQuality(Settings::lowestQuality - static_cast<int>(value)); }
    void SelectFullScreen(bool on) { settings.fullScreen = on; }
    void SelectVsync(bool on) { settings.vsync = on; }
    void SelectVibration(bool on) { settings.vibration = on; }
    void SelectMainVolume(float volume) { settings.mainVolume = volume; }
    void SelectMusicVolume(float volume);
    void SelectEffectVolume(float volume);
    void SelectCarInVolume(float volume) { settings.carInVolume = volume; }
    void SelectCarOutVolume(float volume) { settings.carOutVolume = volume; }
    void SelectMouseSensitivity(float sensitivity) { settings.mouseSensitivity = sensitivity; }
    void SelectOffEngineExitCar(bool on) { settings.exitCarToOffEngine = on; }
    void SelectLanguage(int index);
    /// The arrows go round a few of the languages; the list has them all.
    void SelectLanguageNext() { StepLanguage(1); }
    void SelectLanguagePrevious() { StepLanguage(-1); }

    // Options that are only stored, and have no control on the screen.
    void SelectShadow(bool on) { settings.shadows = on; }
    void SelectShadowDistance(float metres) { settings.shadowDistance = metres; }
    void SelectShadowResolution(int index) { settings.shadowResolution = index; }
    void SelectTextureQuality(int index) { settings.textureQualityIndex = index; }
    void SelectAntiAlising(int index) { settings.antiAlingsing = index; }
    void SelectVignette(bool on) { settings.vignette = on; }
    void SelectBloom(bool on) { settings.bloom = on; }
    void SelectMotionBlur(bool on) { settings.motionBlur = on; }
    void SelectDepthOfField(bool on) { settings.depthOfField = on; }
    void SelectAutoGear(bool on) { settings.autoGear = on; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void StepLanguage(int by);

    /// Where the arrows stand in their round.
    int currentLanguageIndex = 0;
};

/// The pickers of the quality level and of the driving style on a touch screen, which keep their choices in the
/// preferences. Whichever was applied last holds.
class NewQualitySettings final : public Behaviour {
public:
    /// The mark of each option.
    std::vector<Ref<Node>> performance;
    /// An option for each driving style, whose first child is its mark: touch buttons, steering wheel, tilt.
    std::vector<Ref<Node>> controls;

    void ChanagePerformance(int index);
    void ChangeControl(int index);

private:
    void OnFirstFrame() override;
};

}  // namespace forecourt
