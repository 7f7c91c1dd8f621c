#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Animator;
class Camera;
class NewPhotoCapturer;
class PanelOpener;
class Slider;
class Tablet;
class VirtualCamera;

/// The tablet's screen: a canvas standing in the world, mounted on the tablet model when the tablet is set up.
class TabletMainPanel final : public Behaviour {
public:
    Ref<forecourt::Tablet> tablet;
};

/// The hand item that the player holds up to work its screen of apps: the home page, the sale site, the tax page, the
/// camera and gallery, a browser and the feedback form. A hand follows the pointer over the screen. Holding it does not
/// change the interface's state; it switches the input mode itself, and escape comes to it first.
class Tablet final : public Behaviour {
public:
    static constexpr float defaultFieldOfView = 60, poseSeconds = .3f, handReach = .6f;

    /// The camera's narrowest and widest field of view.
    Vec2 zoomMinMax{20, 60};
    float zoomSpeed = 5;

    Ref<TabletMainPanel> tabletPanel;
    Ref<Node> tabletPanelParent;
    Ref<PanelOpener> opener;

    Ref<Node> handPos;
    Ref<Animator> handAnim;
    /// The layer of the screen's collider, which the hand's ray looks for.
    int tabletLayer = 0;
    float handSpeed = 1, handMinDis = .2f;

    bool isSetup = false, isCameraOpen = false, cameraLiveMode = false, cameraPhotoMode = false;
    Ref<NewPhotoCapturer> photoCapturer;
    Ref<VirtualCamera> photoCam;
    Ref<Node> tabletInfoPanel;
    /// The model's poses while held and while photographing.
    Ref<Node> defPos, photoPos;
    Ref<Slider> camSlider;
    float num = defaultFieldOfView;
    Ref<Camera> cam;

    /// Once, from the inventory's first frame.
    void Setup();
    void OpenCamera();
    void CameraLiveMode();
    void CameraPhotoMode();
    void Capture();
    /// The shutter: only in live mode.
    void CapturePic();
    void SavePhoto();
    void RemovePhoto();
    void CloseCamera();
    /// Puts the tablet away.
    void SetClose();
    void Hide() { SetClose(); }
    /// Escape while the tablet is held.
    void Back();

    /// Where the hand goes this frame: toward the pointed point by at most `most`, and not at all once within
    /// `nearEnough` of it.
    static Vec3 HandStep(Vec3 hand, Vec3 target, float nearEnough, float most);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void MoveTo(const Ref<Node>& pose);
    /// The camera off and its view gone, whatever the tablet goes on to show.
    void StopFilming();
    void FollowZoom();
    void FollowPointer();
};

}  // namespace forecourt
