/*
 * Runs a camera page that opens the tablet's camera when enabled and has a simple shutter of its
 * own. CapturePhoto hides the page, waits for the end of the frame, draws the view of
 * `cameraRender` into a small square texture and shows it. SaveImage stores that picture, then
 * returns to live mode whether or not the write succeeded.
 */
#include "game/player/PhotoCapturer.h"

#include "engine/canvas/Element.h"
#include "engine/canvas/Picture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/system/ImageCodec.h"
#include "engine/system/PerRun.h"
#include "game/core/EventManager.h"
#include "game/player/NewPhotoCapturer.h"
#include "game/ui/Feedback.h"
#include "game/ui/Tablet.h"

namespace forecourt {

void PhotoCapturer::OnEnable() {
    if (tabletPanel && tabletPanel->tablet) tabletPanel->tablet->OpenCamera();
}

void PhotoCapturer::OpenLiveMode() {
    if (!tablet && tabletPanel) tablet = tabletPanel->tablet;
    SetActive(liveModePanel, true);
    SetActive(showPhotoPanel, false);
}

Routine PhotoCapturer::CapturePhoto() {
    if (canvasGroup) canvasGroup->alpha = 0;
    SetActive(liveModePanel, false);
    co_await EndOfFrame{};
    photo = toTexture2D();
    ShowSprite();
}

TexturePtr PhotoCapturer::toTexture2D() const {
    Renderer* renderer = FindPerRun<Renderer>();
    // Without a renderer or camera the photo is a black square of the same size, so showing and
    // saving still have a picture to work with.
    if (!renderer || !cameraRender) return std::make_shared<Texture>(Image(side, side, {0, 0, 0, 255}));
    return std::make_shared<Texture>(renderer->Photograph(*cameraRender, {side, side}));
}

void PhotoCapturer::ShowSprite() {
    SetActive(showPhotoPanel, true);
    // Undoes the zero alpha that CapturePhoto set; until then the page stays invisible.
    if (canvasGroup) canvasGroup->alpha = 1;
    if (image) image->SetTexture(photo);
}

void PhotoCapturer::SaveImage() {
    if (photo) {
        if (dataPath.empty()) dataPath = EventManager::GetPhotoDataPath();
        // As with the tablet's camera, a photo never takes the place of another.
        if (const std::optional<int> number = NewPhotoCapturer::FreeNumber(dataPath); !number)
            Notify("ui_photos_full");
        else if (!files::Replace(NewPhotoCapturer::PathOf(dataPath, *number), EncodeJpeg(photo->GetImage())))
            Notify("ui_photo_not_saved");
    }
    OpenLiveMode();
}

}  // namespace forecourt
