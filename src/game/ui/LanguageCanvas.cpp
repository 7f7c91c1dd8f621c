/*
 * Gives access to one settings panel kept across scenes, and runs the language list on top of it.
 * `Select` passes a choice to the panel and moves the mark. Confirming saves and closes, while
 * going back selects the index in the settings again and closes without saving.
 */
#include "game/ui/LanguageCanvas.h"

#include <fmt/core.h>

#include "engine/canvas/Control.h"
#include "engine/scene/Scenes.h"
#include "game/core/KellHelper.h"
#include "game/core/Language.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/SettingsPanel.h"

namespace forecourt {

// A second canvas, as when its scene loads again, finds the place taken and destroys itself.
void LanguageCanvas::OnWake() { BecomeInstance() ? Scenes::Keep(GetNode()) : GetNode().Destroy(); }

void LanguageCanvas::ShowLanguagePanel() { settingsPanel->ShowLanguagePanel(); }

bool LanguageCanvas::IsLanguagePanelShown() const { return settingsPanel->languagePanel->IsActive(); }

void LanguageCanvas::HandleSetting(bool showBanner) {
    (showBanner ? AdsManager::ShowBannerAd : AdsManager::HideBannerAd)(BannerAdTypes::BANNER);
}

void LanguagePanelUI::OnEnable() {
    const int current = settingPanel->settings.languageIndex;
    // `index` counts along with the buttons, so only the current language's button takes the first
    // focus.
    for (int index = 0; Control * button : languageButtons) button->isFocusedFirst = index++ == current;
    Select(current);
}

void LanguagePanelUI::Select(int index) {
    settingPanel->SelectLanguage(index);
    KellHelper::ShowOnly(marks, index);
}

void LanguagePanelUI::SendLanguageEvent() {
    settingPanel->Save();
    Report(fmt::format("{}_Selected", languageNames.at(settingPanel->settings.languageIndex)));
    settingPanel->HideLanguagePanel();
}

void LanguagePanelUI::BackLanguagePanel() {
    settingPanel->SelectLanguage(settingPanel->settings.languageIndex);
    settingPanel->HideLanguagePanel();
}

}  // namespace forecourt
