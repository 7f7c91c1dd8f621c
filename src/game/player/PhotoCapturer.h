#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/system/Files.h"

namespace forecourt {

class Camera;
class Element;
class Picture;
class Tablet;
class TabletMainPanel;

/// The camera app's page on the tablet's screen: showing it turns the tablet into a camera. It can also take a small
/// photo of its own camera's view and keep it, for a page that is laid out with its own buttons.
class PhotoCapturer final : public Behaviour {
public:
    static constexpr int side = 150;

    Ref<TabletMainPanel> tabletPanel;
    Ref<forecourt::Tablet> tablet;
    Ref<Node> liveModePanel, showPhotoPanel;
    /// What it photographs.
    Ref<Camera> cameraRender;
    TexturePtr photo;
    Ref<Picture> image;
    /// Hidden while the photo is taken, so that the page is not in it.
    Ref<Element> canvasGroup;
    files::Path dataPath;

    void OpenLiveMode();
    Routine CapturePhoto();
    void ShowSprite();
    TexturePtr toTexture2D() const;
    void SaveImage();
    void RemoveImage() { OpenLiveMode(); }

private:
    void OnEnable() override;
};

}  // namespace forecourt
