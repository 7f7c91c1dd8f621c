#pragma once

#include "game/core/KellScenes.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Control;
class Label;
class SettingsPanel;
class Slider;
class Toggle;

/// The menu that lies over a stopped game, with the options that are wanted most. They are saved when it closes.
class PausePanel final : public UI_PanelBase {
public:
    GameMode gameMode = GameMode::Normal;
    Ref<Control> saveBttn, respawn;
    Ref<Node> mainMenuBttn, turnCityBttn, dragInfoText;
    Ref<Label> languageText;
    Ref<Toggle> haptic;
    Ref<Slider> qualitySlider, mouseSensitivitySlider, musicVolumeSlider, effectVolumeSlider;

    void Open() override;
    void Close() override;

    /// What the quick options write into.
    static SettingsPanel& Options();
    static void SelectRightLanguage();
    static void SelectLeftLanguage();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void ShowOptions();
};

}  // namespace forecourt
