/*
 * Switches between the pages of a screen and hands over to the decoration and office edit modes.
 * OpenPanel is the centre: it first hides the current page, then either starts a mode or shows the
 * page with that id and raises pageOpened. Enabling can reset the switcher to its home page, and
 * disabling hides whatever is shown.
 */
#include "game/office/PanelOpener.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/InGameAd.h"
#include "game/office/Computer.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/player/InputReader.h"
#include "game/ui/TabletPanel.h"
#include "game/ui/UIEvents.h"

namespace forecourt {

void PanelOpener::OnEnable() {
    if (!onEnableOpener) return;
    currentPanel = nullptr;
    lastID = -1;
    OpenPanel(homeID);
}

void PanelOpener::OnDisable() { HideCurrent(nullptr); }

void PanelOpener::HideCurrent(const Node* next) {
    // A page that fades out does so beside the next one, unless it is the next one.
    TabletPanel* fading = currentPanel ? currentPanel->Get<TabletPanel>() : nullptr;
    // When the next page is the current one it is switched off at once instead, and OpenPanel
    // switches it on again, so asking for page 3 while it shows restarts it.
    if (fading && currentPanel != next && IsLive())
        fading->Close();
    else if (currentPanel)
        currentPanel->SetActive(false);
    currentPanel = nullptr;
}

// An id that is out of range or has no page still hides the current one, but leaves lastID as it
// was and raises nothing.
void PanelOpener::OpenPanel(int id) {
    HideCurrent(id >= 0 && id < std::ssize(panels) ? panels[id].Get() : nullptr);
    // Both mode ids are tested before the range, so they work however short the list of pages is.
    if (id == officeEditID) return OpenOfficeEditMode();
    if (id == decorationID) {
        LeaveForAnotherMode();
        EventManager::UIEvents().OpenDecarationPanel(EventManager::Get().DecorationManager());
        // The panel shows the banner again as it closes.
        AdsManager::HideBannerAd(AdsManager::BannerAdTypes::BANNER);
        return;
    }
    if (id < 0 || id >= std::ssize(panels)) return;
    currentPanel = panels[id];
    if (!currentPanel) return;
    lastID = id;
    if (currentPanel->IsActiveSelf()) {
        // Still fading out from a moment ago.
        if (TabletPanel* page = currentPanel->Get<TabletPanel>()) page->Open();
    } else {
        currentPanel->SetActive(true);
    }
    pageOpened(id);
}

Computer* PanelOpener::GetActiveComputer() {
    if (Computer* computer = EventManager::Get().Computer()) return computer;
    return Scenes::Find<Computer>();
}

void PanelOpener::OpenOfficeEditMode() {
    LeaveForAnotherMode();
    OfficeUpgradeManager* building = OfficeUpgradeManager::Instance();
    if (!building) return;
    InGameAd* ads = InGameAd::Instance();
    // Set before the call, because a refusal clears it from inside; set afterwards, it would stay
    // on.
    if (ads) ads->isOfficeEdit = true;
    // Refused, it has cleared the flag again.
    building->EnableOfficeEditState();
}

void PanelOpener::LeaveForAnotherMode() {
    if (Computer* computer = GetActiveComputer(); computer && computer->isWorking)
        computer->DirectCloseItem();
    else
        PerRun<InputReader>().PlayerHideItem();
}

void PanelOpenerButton::OnEnable() {
    if (auto* button = GetNode().GetInChildren<Button>())
        Listen(button->clicked, [this] {
            // The switcher is looked at when the click comes, so a button without one does
            // nothing.
            if (panel) panel->OpenPanel(id);
        });
}

}  // namespace forecourt
