/*
 * Takes the player from the end of the demo to the `GameEntry` scene, by way of a feedback panel.
 * `OpenDemoPanel` sets the stage, `Send` gathers the answers, and `Post` delivers them before
 * changing scene. A failed wipe or post is only logged, so neither holds the player up.
 */
#include "game/monetization/DemoManager.h"

#include "engine/canvas/Control.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Host.h"
#include "engine/system/Log.h"
#include "game/core/EventManager.h"
#include "game/core/KellScenes.h"
#include "game/core/SaveManager.h"
#include "game/core/ServiceSettings.h"
#include "game/ui/TabletFeedBacksPanel.h"

namespace forecourt {

DemoManager::DemoManager() : URL(ServiceSettings::Get().demoForm) {}
DemoManager::~DemoManager() = default;

void DemoManager::OnEnable() { EventManager::Get().isDemo = true; }
void DemoManager::OnDisable() { EventManager::Get().isDemo = false; }

void DemoManager::OpenDemoPanel() {
    if (const Result<> wiped = SaveManager::RemoveAllData(); !wiped) Log::Warning("{}", wiped.Error());
    if (demoPanel) demoPanel->SetActive(true);
    if (Node* player = EventManager::PlayerEvents().Player) player->SetActive(false);
    if (EventManager::UIEvents().OpenCursor.IsSet()) EventManager::UIEvents().OpenCursor(true);
}

void DemoManager::Send() {
    // Switched off first, so that a second press cannot start another post while this one is under
    // way.
    if (sendButton) sendButton->SetInteractable(false);
    // A toggle that is not bound counts as off.
    const auto isOn = [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); };
    doyoulikegameText = TabletFeedBacksPanel::LikeAnswer(isOn(yes), isOn(no));
    optimizasyonText = TabletFeedBacksPanel::PerformanceAnswer(isOn(good), isOn(bad));
    std::string text = feedback1 ? feedback1->GetText() : std::string();
    // One toggle or any text is enough to post. An untouched form goes straight to the menu.
    if (!text.empty() || isOn(yes) || isOn(no) || isOn(good) || isOn(bad))
        Start(Post(std::move(text)));
    else
        GoToMainMenu();
}

// `text` is taken by value because the routine outlives the call that starts it. The sender is
// made on first use, and `posted` is read only after the wait, once the sending is over.
Routine DemoManager::Post(std::string text) {
    if (!sender) sender = std::make_unique<WebFormFeedback>(URL);
    co_await sender->Send(
        {.feedback = std::move(text), .likesGame = doyoulikegameText, .performance = optimizasyonText}, posted);
    if (!posted) Log::Warning("The demo's answers could not be posted to {}: {}", URL.address, posted.Error());
    GoToMainMenu();
}

void DemoManager::GoToMainMenu() { Scenes::Load(SceneName(KellScenes::GameEntry)); }

void DemoManager::Steam() {
    const std::string& page = ServiceSettings::Get().desktopStorePageAddress;
    // An empty address means that there is no page to open.
    if (page.empty()) return;
    if (const Result<> opened = Host::Current().OpenLink(page); !opened) Log::Warning("{}", opened.Error());
}

}  // namespace forecourt
