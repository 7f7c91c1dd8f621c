#include "game/ui/Tablet_MainMenu.h"

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "game/core/EventManager.h"
#include "game/monetization/InGameAd.h"
#include "game/office/Office.h"
#include "game/ui/TutorialManager.h"
#include "kits/localization/Localization.h"

namespace forecourt {

void Tablet_MainMenu::OnEnable() {
    Localize();
    Listen(Localization::LanguageChanged(), &Tablet_MainMenu::Localize);
    const TutorialManager* tutorial = EventManager::Get().TutorialManager();
    const bool inTutorial = tutorial && tutorial->isTutorial;
    // The apps held back come back once the lessons are over or skipped.
    HoldBack(inTutorial);
    if (!inTutorial) return;
    const InGameAd* ads = InGameAd::Instance();
    if (ads && ads->webPageTutorialHighlite && tutorial->tutorialIndex == postingStep)
        ads->webPageTutorialHighlite->SetActive(true);
}

void Tablet_MainMenu::Localize() {
    welcome = Localization::Get("ui_tablet_welcome");
    UpdateText();
}

void Tablet_MainMenu::UpdateText() {
    const Office* office = EventManager::OfficeEvents().Office();
    if (officeNameText) officeNameText->SetText(Format(welcome, "<b>" + (office ? office->officeName : "") + "</b>"));
}

void Tablet_MainMenu::ShowWebPageInTutorial() { HoldBack(true); }

void Tablet_MainMenu::HoldBack(bool held) {
    for (const Ref<Element>& button : menuBtns) {
        if (!button) continue;
        button->SetInteractable(!held);
        if (Element* picture = button->Children().empty() ? nullptr : button->Children().front())
            picture->alpha = held ? heldBackAlpha : 1;
    }
}

}  // namespace forecourt
