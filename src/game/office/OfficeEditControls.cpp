#include "game/office/OfficeEditControls.h"

#include <utility>

#include "engine/canvas/Canvases.h"
#include "engine/input/Actions.h"
#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/system/Screen.h"
#include "game/office/OfficeUpgradeManager.h"
#include "kits/building/BuildingPlacer.h"

namespace forecourt {
namespace {

/// A press that went further than this, in pixels, was a drag and not a click.
constexpr float clickSlop = 12;
/// Look-axis units for each pixel a finger drags, as the mouse's travel feeds them.
constexpr float fingerLookScale = .008f;

Vec2 MiddleOfTheScreen() { return Vec2(PerRun<Screen>().size) / 2.f; }

}  // namespace

void OfficeEditControls::OnEnable() {
    const auto onPerformed = [this](void (OfficeEditControls::*act)()) {
        return [this, act](const ActionCallback& callback) {
            if (callback.IsPerformed()) (this->*act)();
        };
    };
    Listen(Actions::Find("OfficeEdit/Confirm").triggered, [this](const ActionCallback& callback) {
        // A click on a widget is the widget's.
        const bool isOnWidget = Input::IsHeld(Input::leftButton) && Canvases::IsOverWidget(Input::PointerPosition());
        // A tap is the fingers' own.
        if (callback.IsPerformed() && !isOnWidget && Input::Fingers().empty()) Confirm();
    });
    Listen(Actions::Find("OfficeEdit/Rotate").triggered, onPerformed(&OfficeEditControls::Turn));
    Listen(Actions::Find("OfficeEdit/Cancel").triggered, onPerformed(&OfficeEditControls::Cancel));
}

void OfficeEditControls::OnDisable() {
    Axes::Set("Mouse X", 0);
    Axes::Set("Mouse Y", 0);
}

void OfficeEditControls::Confirm() {
    if (placer && placer->CurrentMode() != BuildMode::NONE) placer->Confirm();
}

void OfficeEditControls::Turn() {
    if (placer && placer->HasPreview()) placer->Rotate();
}

void OfficeEditControls::Cancel() {
    if (!placer || placer->CurrentMode() == BuildMode::NONE) return;
    if (upgradeManager) upgradeManager->DropSelectedObject();
    if (placer->CurrentMode() != BuildMode::NONE) placer->ChangeMode(BuildMode::NONE, /*clearPreview=*/true);
}

void OfficeEditControls::OnUpdate() {
    if (!placer) return;
    if (Input::LastDevice() == DeviceKind::Gamepad) placer->aim = MiddleOfTheScreen();
    if (Input::Fingers().empty())
        FollowMouse();
    else
        FollowFingers();
}

void OfficeEditControls::FollowMouse() {
    if (std::exchange(fingerOnWorld, false)) TurnByFinger({});
    const Vec2 pointer = Input::PointerPosition();
    if (Input::LastDevice() == DeviceKind::Mouse) placer->aim.reset();

    if (Input::WasPressed(Input::rightButton)) {
        rightPressedAt = pointer;
        rightTravel = 0;
    }
    if (Input::IsHeld(Input::rightButton)) rightTravel += glm::length(Input::MouseTravel());
    // The right button also turns the view: only a press that turned nothing lets go of the part.
    if (Input::WasReleased(Input::rightButton) && rightTravel < clickSlop && !Canvases::IsOverWidget(rightPressedAt))
        Cancel();
}

void OfficeEditControls::FollowFingers() {
    const Finger& finger = Input::Fingers().front();
    if (finger.wentDown) {
        fingerOnWorld = !Canvases::IsOverWidget(finger.position);
        fingerTravel = 0;
    }
    if (!fingerOnWorld) return;
    fingerTravel += glm::length(finger.delta);
    TurnByFinger(finger.wentUp ? Vec2() : finger.delta);
    if (!finger.wentUp || fingerTravel >= clickSlop) return;
    // A tap aims there; setting a new part down waits for the confirm button, so that it is seen first.
    placer->aim = finger.position;
    if (placer->CurrentMode() == BuildMode::EDIT || placer->CurrentMode() == BuildMode::DESTROY) Confirm();
}

void OfficeEditControls::TurnByFinger(Vec2 travel) {
    const float seconds = Time::Delta();
    const Vec2 rate = seconds > 0 ? travel * fingerLookScale / seconds : Vec2();
    Axes::Set("Mouse X", rate.x);
    Axes::Set("Mouse Y", -rate.y);
}

}  // namespace forecourt
