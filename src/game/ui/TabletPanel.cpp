#include "game/ui/TabletPanel.h"

#include "engine/canvas/Element.h"
#include "engine/scene/Node.h"

namespace forecourt {

void TabletPanel::OnEnable() {
    Element* page = GetNode().Get<Element>();
    if (!page) return;
    page->scale = Vec2(0);
    page->alpha = 0;
    page->SetInteractable(true);
    Open();
}

void TabletPanel::Open() {
    Element* page = GetNode().Get<Element>();
    if (!page) return;
    // Opened again while it fades out, it comes back instead of going.
    tween::Kill(*page);
    page->SetInteractable(true);
    tween::Zoom(*page, 1, seconds);
    tween::Fade(*page, 1, seconds);
}

void TabletPanel::Close() {
    Element* page = GetNode().Get<Element>();
    if (!page) return ClosePanel();
    page->SetInteractable(false);
    tween::Zoom(*page, 0, seconds);
    tween::Fade(*page, 0, seconds).OnComplete([this] { ClosePanel(); });
}

void TabletPanel::ClosePanel() { GetNode().SetActive(false); }

}  // namespace forecourt
