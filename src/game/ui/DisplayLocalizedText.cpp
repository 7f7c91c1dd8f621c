/*
 * Sets a label's text and, in Arabic, allows it to shrink to three quarters of its size.
 */
#include "game/ui/DisplayLocalizedText.h"

#include "engine/canvas/Label.h"
#include "game/core/Language.h"
#include "game/core/SettingsManager.h"

namespace forecourt {

void DisplayLocalizedText(Label& label, std::string text) {
    constexpr float smallestShare = .75f;
    label.SetText(std::move(text));
    const bool isArabic = SettingsManager::Instance().settings.languageIndex == static_cast<int>(Language::Arabian);
    // A minimum already set is kept. Otherwise size 40 gets a minimum of 30.
    if (!isArabic || label.Style().minSize > 0) return;
    TextStyle style = label.Style();
    style.minSize = style.size * smallestShare;
    label.SetStyle(style);
}

void NotificationTextTranslator::OnEnable() {
    // The short wait lets the label receive its text first.
    AfterReal(.1f, [&label = *GetNode().Get<Label>()] { DisplayLocalizedText(label, label.GetText()); });
}

}  // namespace forecourt
