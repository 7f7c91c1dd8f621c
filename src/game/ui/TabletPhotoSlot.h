#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/system/Files.h"

namespace forecourt {

class Element;
class GetPhotosPanel;
class Picture;

/// One photo of a gallery, whose buttons show while the pointer is over it: delete it, or choose it.
class TabletPhotoSlot final : public Behaviour {
public:
    Ref<GetPhotosPanel> panel;
    Ref<Element> removeBttn, selectBttn;
    Ref<Picture> image;
    TexturePtr texture;
    files::Path path;

    void Init(GetPhotosPanel& gallery, TexturePtr photo, bool remove, bool select, files::Path file);
    void OnHover(bool isOver);
    void Remove();
    void Select();
};

}  // namespace forecourt
