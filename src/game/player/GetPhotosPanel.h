#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/system/Files.h"

namespace forecourt {

class TabletPhotoSlot;

/// A gallery of the tablet's photos, newest first, in a fixed set of slots. It can offer to delete each photo, or to
/// choose one, as the posting form does for a car's pictures.
class GetPhotosPanel final : public Behaviour {
public:
    bool isRemoveable = false, isSelectable = false;
    files::Path dataPath;
    /// In display order; there are never more photos shown than slots.
    std::vector<Ref<TabletPhotoSlot>> photoSlots;
    Event<TexturePtr> selectPhoto;
    /// Shown while the folder holds no photo.
    Ref<Node> noHavePhotoText;

    void UpdatePhotos();
    void SelectPhoto(TexturePtr photo) { selectPhoto(std::move(photo)); }
    void RemovePhotoToData(const files::Path& path);

    struct Photo {
        files::Path path;
        TexturePtr texture;
    };
    /// The pictures in the folder, newest first, up to `most`; a file that is no picture is passed over.
    static std::vector<Photo> Newest(const files::Path& folder, std::size_t most);

private:
    void OnEnable() override;
};

}  // namespace forecourt
