#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Control;
class SettingsPanel;

/// Holds the options screen and the list of languages, for every scene.
class LanguageCanvas final : public Behaviour, public Single<LanguageCanvas> {
public:
    Ref<SettingsPanel> settingsPanel;

    void ShowLanguagePanel();
    bool IsLanguagePanelShown() const;
    static void HandleSetting(bool showBanner);

private:
    void OnWake() override;
};

/// The list of all languages.
class LanguagePanelUI final : public Behaviour {
public:
    /// A button for each language, and the mark on it.
    std::vector<Ref<Control>> languageButtons;
    std::vector<Ref<Node>> marks;
    Ref<SettingsPanel> settingPanel;

    void Select(int index);
    /// Takes the marked language.
    void SendLanguageEvent();
    /// Keeps the language that was.
    void BackLanguagePanel();

private:
    void OnEnable() override;
};

}  // namespace forecourt
