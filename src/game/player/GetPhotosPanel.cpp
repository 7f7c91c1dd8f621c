/*
 * Enabling makes sure of the photo folder and fills the slots from it. Deleting a photo ends in
 * the same refresh, which reads the folder anew, so the slots follow the disk and not a list kept
 * in memory.
 */
#include "game/player/GetPhotosPanel.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/system/ImageCodec.h"
#include "engine/system/Log.h"
#include "game/core/EventManager.h"
#include "game/ui/TabletPhotoSlot.h"

namespace forecourt {

void GetPhotosPanel::OnEnable() {
    dataPath = EventManager::GetPhotoDataPath();
    std::error_code ignored;
    std::filesystem::create_directories(dataPath, ignored);
    UpdatePhotos();
}

std::vector<GetPhotosPanel::Photo> GetPhotosPanel::Newest(const files::Path& folder, std::size_t most) {
    struct Dated {
        files::Path path;
        std::filesystem::file_time_type time;
    };
    std::vector<Dated> files;
    for (files::Path& path : files::List(folder)) {
        std::error_code failed;
        const auto time = std::filesystem::last_write_time(path, failed);
        // A file whose time cannot be read, perhaps because it has just gone, is left out.
        if (!failed) files.push_back({std::move(path), time});
    }
    // Equal times fall back to the path, so photos saved in the same instant keep their order from
    // one refresh to the next.
    std::ranges::sort(
        files, [](const Dated& a, const Dated& b) { return a.time != b.time ? a.time > b.time : a.path > b.path; });
    std::vector<Photo> photos;
    for (const Dated& file : files) {
        // The limit counts decoded pictures, not files: with room for two and the newest of three
        // files broken, the other two are shown. Stopping here also spares decoding the older
        // ones.
        if (photos.size() == most) break;
        Result<Image> picture = DecodeImage(files::Read(file.path).ValueOr(""));
        if (picture) photos.push_back({file.path, std::make_shared<Texture>(std::move(*picture))});
    }
    return photos;
}

void GetPhotosPanel::UpdatePhotos() {
    const std::vector<Photo> photos = Newest(dataPath, photoSlots.size());
    for (std::size_t i = 0; i < photoSlots.size(); ++i) {
        TabletPhotoSlot& slot = *photoSlots[i];
        const bool shown = i < photos.size();
        if (shown) slot.Init(*this, photos[i].texture, isRemoveable, isSelectable, photos[i].path);
        slot.GetNode().SetActive(shown);
    }
    if (noHavePhotoText) noHavePhotoText->SetActive(photos.empty());
}

void GetPhotosPanel::RemovePhotoToData(const files::Path& path) {
    if (const Result<> removed = files::Remove(path); !removed) Log::Warning("{}", removed.Error());
    // Refreshes after a failed removal too, so a photo still on the disk stays in the gallery.
    UpdatePhotos();
}

}  // namespace forecourt
