#include "game/ui/Tablet_WebSite.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "game/office/PanelOpener.h"

namespace forecourt {
void Tablet_WebSite::OnEnable() { OpenPage(0); }

void Tablet_WebSite::SetProgress(float share) {
    if (loadingBar) loadingBar->SetFill(share);
}

void Tablet_WebSite::OpenPage(int i) {
    s.Kill();
    if (panelOpener) panelOpener->OpenPanel(-1);
    lastSelected = i;
    if (loadingPage) loadingPage->SetActive(true);
    SetProgress(0);
    if (urlText && i >= 0 && i < std::ssize(urls)) urlText->SetText(urls[i]);

    const float part = loadTimes.Value(), firstSeconds = loadTimes.Value() * mostStepSeconds,
                restSeconds = loadTimes.Value() * mostStepSeconds;
    const auto fill = [this](float from, float to, float seconds) {
        return tween::Value<float>(*this, from, to, seconds, [this](float share) { SetProgress(share); });
    };
    Sequence load(*this);
    load.Then(fill(0, part, firstSeconds)).Then(fill(part, 1, restSeconds)).Call([this] { OpenPage(); });
    s = load;
}

void Tablet_WebSite::OpenPage() {
    if (loadingPage) loadingPage->SetActive(false);
    SetProgress(0);
    if (panelOpener) panelOpener->OpenPanel(lastSelected);
}

}  // namespace forecourt
