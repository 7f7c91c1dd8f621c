/*
 * Takes a square photo of what the main camera sees, shows it, and writes it to disk as a JPEG if
 * the player keeps it. Capture starts the shutter routine, which ends by cropping the view and
 * handing it to ShowPhoto. The picture then waits in `photo` until SavePhoto or RemovePhoto
 * empties it. Capturing, returning to the live panel and being disabled all go through StopTaking
 * first, so no two shutters overlap.
 */
#include "game/player/NewPhotoCapturer.h"

#include <set>
#include <string>

#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Picture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/system/ImageCodec.h"
#include "engine/system/Screen.h"
#include "game/core/EventManager.h"
#include "game/ui/Feedback.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr float hideControlsSeconds = .2f, hideControlsAgainSeconds = .05f;
constexpr std::string_view prefix = "screen_shot", extension = ".jpg";

}  // namespace

PhotoArea NewPhotoCapturer::AreaOf(IVec2 screen) {
    // On a 1920 by 1080 screen the side is 500, with left 710 and bottom 290. On 800 by 400 the
    // side shrinks to 400, with left 200 and bottom 0.
    const int side = std::min({photoSide, screen.x, screen.y});
    return {(screen.x - side) / 2, (screen.y - side) / 2, side};
}

Image NewPhotoCapturer::PhotoOf(const Image& screen) {
    // The area is measured from the bottom, so its top row has to be worked out. With a height of
    // 1081 and a bottom of 290, the crop starts at row 291.
    const PhotoArea area = AreaOf({screen.width, screen.height});
    // The picture's rows run from the top.
    const Image square = Cropped(screen, area.left, screen.height - area.bottom - area.side, area.side, area.side);
    return area.side == photoSide ? square : Resized(square, photoSide, photoSide);
}

files::Path NewPhotoCapturer::PathOf(const files::Path& folder, int number) {
    return folder / fmt::format("{}{}{}", prefix, number, extension);
}

std::optional<int> NewPhotoCapturer::FreeNumber(const files::Path& folder) {
    std::vector<int> free;
    // Listing the free numbers first means a single draw is enough, even when only one of them is
    // left.
    for (int number = 0; number < numbers; ++number)
        if (!files::Exists(PathOf(folder, number))) free.push_back(number);
    if (free.empty()) return std::nullopt;
    return free[Random().Range(0, static_cast<int>(free.size()))];
}

void NewPhotoCapturer::OnFirstFrame() {
    dataPath = EventManager::GetPhotoDataPath();
    // A failure to make the folder is passed over here; SavePhoto tells the player when a write
    // fails.
    std::error_code ignored;
    std::filesystem::create_directories(dataPath, ignored);
}

void NewPhotoCapturer::OnEnable() { After(hideControlsSeconds, PlayerInputDisable); }

void NewPhotoCapturer::OnDisable() { StopTaking(); }

void NewPhotoCapturer::StopTaking() {
    // A shutter cut short leaves neither its flash nor a half-taken photo behind.
    taking.Stop();
    takeSS = false;
    SetActive(flasEffect, false);
}

void NewPhotoCapturer::OpenLivePanel() {
    StopTaking();
    SetActive(livePanel, true);
    SetActive(photoPanel, false);
}

void NewPhotoCapturer::Capture() {
    StopTaking();
    taking = Start(TakePhoto());
}

// The flash is lit for a tenth of a second and gone for another, then one frame passes with
// `takeSS` raised, so the picture is drawn a little over 0.2 seconds after the press.
Routine NewPhotoCapturer::TakePhoto() {
    SetActive(livePanel, false);
    SetActive(flasEffect, true);
    if (sound) sound->Play();
    co_await Seconds{flashSeconds};
    SetActive(flasEffect, false);
    co_await Seconds{flashSeconds};
    takeSS = true;
    co_await NextFrame{};
    takeSS = false;
    ShowPhoto(PhotoOf(SeenNow()));
}

Image NewPhotoCapturer::SeenNow() {
    const IVec2 size = PerRun<Screen>().size;
    Renderer* renderer = FindPerRun<Renderer>();
    const Camera* camera = Camera::Main();
    if (renderer && camera) return renderer->Photograph(*camera, size);
    // A run that draws nothing sees nothing.
    return Image(size.x, size.y, {0, 0, 0, 255});
}

void NewPhotoCapturer::ShowPhoto(Image picture) {
    photo = std::make_shared<Texture>(std::move(picture));
    if (photoSlot) photoSlot->SetTexture(photo);
    SetActive(photoPanel, true);
}

void NewPhotoCapturer::SavePhoto() {
    // Scheduled ahead of the early returns, so the controls are hidden again even when there is
    // nothing to save.
    After(hideControlsAgainSeconds, PlayerInputDisable);
    if (!photo) return;
    // Taking the photo out first means a second press finds none and cannot write the same picture
    // under another number.
    const TexturePtr kept = std::exchange(photo, nullptr);
    if (dataPath.empty()) dataPath = EventManager::GetPhotoDataPath();
    const std::optional<int> number = FreeNumber(dataPath);
    if (!number) return Notify("ui_photos_full");
    if (!files::Replace(PathOf(dataPath, *number), EncodeJpeg(kept->GetImage()))) Notify("ui_photo_not_saved");
}

void NewPhotoCapturer::RemovePhoto() {
    photo = nullptr;
    After(hideControlsAgainSeconds, PlayerInputDisable);
}

void NewPhotoCapturer::PlayerInputDisable() {
    const UI_Manager* ui = EventManager::UIEvents().UIManager();
    if (ui && ui->PlayerMobileInputs) ui->PlayerMobileInputs->SetActive(false);
}

}  // namespace forecourt
