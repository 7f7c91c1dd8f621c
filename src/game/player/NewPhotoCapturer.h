#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/system/Files.h"

namespace forecourt {

class AudioSource;
class Picture;
class Slider;

/// The square of the screen that a photo is made of, in pixels from the lower left corner.
struct PhotoArea {
    int left = 0, bottom = 0, side = 0;

    friend bool operator==(const PhotoArea&, const PhotoArea&) = default;
};

/// The tablet's photo camera: the shutter with its flash and sound, the photo just taken, and keeping or discarding
/// it. Kept photos are numbered JPEG files in the photo folder, and a new one never takes another's place.
class NewPhotoCapturer final : public Behaviour {
public:
    /// Photos are this many pixels square.
    static constexpr int photoSide = 500;
    /// Their numbers run from 0 up to, but without, this.
    static constexpr int numbers = 1000;
    static constexpr float flashSeconds = .1f;

    Ref<Picture> photoSlot;
    Ref<Slider> slider;
    TexturePtr photo;
    Ref<Node> livePanel, photoPanel;
    bool takeSS = false;
    files::Path dataPath;
    Ref<Node> flasEffect;
    Ref<AudioSource> sound;

    void Capture();
    void SavePhoto();
    void RemovePhoto();
    void OpenLivePanel();
    /// The walking controls of a touch screen stay hidden while the player aims.
    static void PlayerInputDisable();

    /// The centred square of a screen of that size; on one narrower than a photo, the largest that fits.
    static PhotoArea AreaOf(IVec2 screen);
    /// That part of a picture of the screen, made `photoSide` square.
    static Image PhotoOf(const Image& screen);
    static files::Path PathOf(const files::Path& folder, int number);
    /// A number that no photo in the folder has yet, drawn at random; none when all are taken.
    static std::optional<int> FreeNumber(const files::Path& folder);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine TakePhoto();
    void StopTaking();
    /// The shutter's routine, stopped when the live view comes back before it is done.
    Job taking;
    /// What the camera sees now, drawn for the purpose, so that a run whose frames are not drawn takes the same photo.
    static Image SeenNow();
    void ShowPhoto(Image picture);
};

}  // namespace forecourt
