#include "game/ui/TabletPhotoSlot.h"

#include "engine/canvas/Element.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "game/player/GetPhotosPanel.h"

namespace forecourt {

void TabletPhotoSlot::Init(GetPhotosPanel& gallery, TexturePtr photo, bool remove, bool select, files::Path file) {
    panel = gallery;
    path = std::move(file);
    texture = std::move(photo);
    if (image) image->SetTexture(texture);
    if (removeBttn) removeBttn->GetNode().SetActive(remove);
    if (selectBttn) selectBttn->GetNode().SetActive(select);
    OnHover(false);
}

void TabletPhotoSlot::OnHover(bool isOver) {
    // Quiet until the pointer comes, but never gone: a finger has no hover.
    constexpr float restingAlpha = .6f;
    for (const Ref<Element>& button : {removeBttn, selectBttn})
        if (button) button->alpha = isOver ? 1.f : restingAlpha;
}

void TabletPhotoSlot::Remove() {
    if (panel) panel->RemovePhotoToData(path);
}

void TabletPhotoSlot::Select() {
    if (panel) panel->SelectPhoto(texture);
}

}  // namespace forecourt
