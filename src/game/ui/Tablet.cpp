#include "game/ui/Tablet.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Slider.h"
#include "engine/input/Action.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/core/EventManager.h"
#include "game/office/PanelOpener.h"
#include "game/player/InputManager.h"
#include "game/player/InputReader.h"
#include "game/player/NewPhotoCapturer.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

void ShowDescription(bool shown) {
    const UI_Manager* ui = EventManager::UIEvents().UIManager();
    if (ui && ui->description) ui->description->SetActive(shown);
}

/// The aiming mark, which would sit on the screen's middle; the camera aims with it.
void ShowSights(bool shown) {
    const UI_Manager* ui = EventManager::UIEvents().UIManager();
    if (ui && ui->sights) ui->sights->alpha = shown ? 1.f : 0.f;
}

}  // namespace

void Tablet::Setup() {
    if (isSetup) return;
    UI_Manager* ui = EventManager::UIEvents().UIManager();
    if (!ui || !ui->tabletPanel) return;
    isSetup = true;
    tabletPanel = ui->tabletPanel;
    Node& screen = tabletPanel->GetNode();
    if (tabletPanelParent) {
        screen.SetParent(*tabletPanelParent);
        screen.SetLocalPose({});
        screen.SetLocalScale(Vec3(1));
    }
    opener = screen.GetInChildren<PanelOpener>();
    tabletPanel->tablet = this;
    screen.SetActive(true);
}

void Tablet::OnFirstFrame() {
    if (handPos) handAnim = handPos->GetInChildren<Animator>();
    cam = Camera::Main();
}

void Tablet::OnEnable() {
    Listen(PerRun<InputReader>().Fire, [this](const ActionCallback& click) {
        if (click.IsPerformed() && Input::IsPointerCaptured()) CapturePic();
    });
    if (defPos) GetNode().SetLocalPose({defPos->LocalPosition(), defPos->LocalRotation()});
    InputManager::EnableInput(InputType::Tablet);
    EventManager::UIEvents().OpenCursor(true);
    if (photoCapturer) photoCapturer->GetNode().SetActive(false);
    SetActive(tabletInfoPanel, true);
    ShowDescription(false);
    ShowSights(false);
}

void Tablet::OnDisable() {
    // Put away from the item wheel while aiming, it takes its camera along.
    if (isCameraOpen) StopFilming();
    if (photoCam) photoCam->fieldOfView = defaultFieldOfView;
    ShowDescription(true);
    ShowSights(true);
}

void Tablet::MoveTo(const Ref<Node>& pose) {
    if (!pose) return;
    tween::LocalMove(GetNode(), pose->LocalPosition(), poseSeconds);
    tween::LocalRotate(GetNode(), pose->LocalRotation(), poseSeconds);
}

void Tablet::OpenCamera() {
    isCameraOpen = true;
    MoveTo(photoPos);
    if (photoCapturer) photoCapturer->GetNode().SetActive(true);
    if (photoCam) {
        // It sees from the player's eyes, whichever way they turn.
        if (VirtualCamera* eyes = VirtualCamera::Foremost(); eyes && eyes != photoCam.Get()) {
            photoCam->GetNode().SetParent(eyes->GetNode());
            photoCam->GetNode().SetLocalPose({});
        }
        photoCam->SetEnabled(true);
    }
    SetActive(tabletInfoPanel, false);
    SetActive(handPos, false);
    ShowSights(true);
    CameraLiveMode();
}

void Tablet::CameraLiveMode() {
    cameraLiveMode = true;
    cameraPhotoMode = false;
    if (photoCapturer) photoCapturer->OpenLivePanel();
    InputManager::EnableInput(InputType::Player);
    // The pointer turns the view to aim, and a click takes the photo; the buttons are a held right button away.
    EventManager::UIEvents().OpenCursor(false);
}

void Tablet::CameraPhotoMode() {
    cameraLiveMode = false;
    cameraPhotoMode = true;
    InputManager::EnableInput(InputType::Tablet);
    EventManager::UIEvents().OpenCursor(true);
}

void Tablet::Capture() {
    if (photoCapturer) photoCapturer->Capture();
    CameraPhotoMode();
}

void Tablet::CapturePic() {
    if (cameraLiveMode) Capture();
}

void Tablet::SavePhoto() {
    if (photoCapturer) photoCapturer->SavePhoto();
    CameraLiveMode();
}

void Tablet::RemovePhoto() {
    if (photoCapturer) photoCapturer->RemovePhoto();
    CameraLiveMode();
}

void Tablet::StopFilming() {
    if (camSlider) camSlider->SetValue(defaultFieldOfView);
    num = defaultFieldOfView;
    if (photoCam) {
        photoCam->fieldOfView = defaultFieldOfView;
        photoCam->SetEnabled(false);
    }
    isCameraOpen = cameraLiveMode = cameraPhotoMode = false;
    if (photoCapturer) photoCapturer->GetNode().SetActive(false);
}

void Tablet::CloseCamera() {
    StopFilming();
    SetActive(tabletInfoPanel, true);
    MoveTo(defPos);
    InputManager::EnableInput(InputType::Tablet);
    EventManager::UIEvents().OpenCursor(true);
    if (opener) opener->OpenPanel(PanelOpener::homeID);
    SetActive(handPos, true);
    ShowSights(false);
}

void Tablet::SetClose() {
    if (isCameraOpen) CloseCamera();
    isCameraOpen = false;
    if (PlayerInventory* inventory = EventManager::PlayerEvents().Inventory()) inventory->ClosingItem();
    InputManager::EnableInput(InputType::Player);
    EventManager::UIEvents().OpenCursor(false);
}

void Tablet::Back() {
    if (isCameraOpen && cameraLiveMode) return CloseCamera();
    if (isCameraOpen && cameraPhotoMode) return CameraLiveMode();
    if (opener && opener->lastID != PanelOpener::homeID) return opener->OpenPanel(PanelOpener::homeID);
    SetClose();
}

void Tablet::OnUpdate() {
    if (handAnim) handAnim->SetBool("Click", Input::IsPrimaryHeld());
    if (isCameraOpen) return FollowZoom();
    FollowPointer();
}

void Tablet::FollowZoom() {
    if (!camSlider) return;
    num = std::clamp(camSlider->GetValue(), zoomMinMax.x, zoomMinMax.y);
    if (photoCam) photoCam->fieldOfView = num;
    if (photoCapturer && photoCapturer->slider) photoCapturer->slider->SetValue(num);
}

void Tablet::FollowPointer() {
    if (!handPos || !cam) return;
    const Camera::Sightline sight = cam->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RayHit> hit = Physics::Raycast(sight.origin, sight.direction, handReach,
                                                       {.layers = MaskOf(tabletLayer), .triggers = Triggers::Include});
    handPos->SetActive(hit.has_value());
    if (hit) handPos->SetPosition(HandStep(handPos->Position(), hit->point, handMinDis, handSpeed * Time::Delta()));
}

Vec3 Tablet::HandStep(Vec3 hand, Vec3 target, float nearEnough, float most) {
    const Vec3 way = target - hand;
    const float distance = glm::length(way);
    if (distance <= nearEnough) return hand;
    return hand + way * (std::min(most, distance) / distance);
}

}  // namespace forecourt
