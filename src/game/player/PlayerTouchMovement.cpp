/*
 * Turns one finger's drag into a walking vector. Each frame the fingers are read in turn: a
 * landing may claim the stick, the claiming finger moves it, and its lift releases it. The result
 * then goes to the move action, and to the labels if there are any. MovementFinger holds the
 * claim, and while it is set other landings are ignored.
 */
#include "game/player/PlayerTouchMovement.h"

#include <fmt/core.h>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/system/PerRun.h"
#include "engine/system/Screen.h"

namespace forecourt {
namespace {

std::string Describe(Vec2 pixel) { return fmt::format("({:.2f}, {:.2f})", pixel.x, pixel.y); }

}  // namespace

void PlayerTouchMovement::FingerDown(const Finger& finger) {
    // Judged by where the finger landed, so a claimed finger may later cross into the right half
    // and keep the stick.
    if (MovementFinger || finger.start.x > PerRun<Screen>().size.x / 2.f) return;
    // A thumb on a button works the button.
    if (Canvases::IsOverWidget(finger.start)) return;
    MovementFinger = finger.id;
    MovementAmount = {};
    startPixel = finger.start;
    if (!Joystick.rect) return;
    Joystick.rect->MoveToPixel(finger.start);
    Joystick.rect->alpha = 1;
}

void PlayerTouchMovement::FingerUp(const Finger& finger) {
    if (finger.id != MovementFinger) return;
    MovementFinger.reset();
    MovementAmount = {};
    // Back where it waits for the next thumb.
    if (Joystick.rect) {
        Joystick.rect->offset = {};
        Joystick.rect->alpha = restingAlpha;
    }
    if (Joystick.Knob) Joystick.Knob->offset = {};
}

void PlayerTouchMovement::OnUpdate() {
    const Finger* tracked = nullptr;
    for (const Finger& finger : Input::Fingers()) {
        // Down, follow, up, in this order: a tap that starts and ends within one frame is claimed
        // and released in the same pass.
        if (finger.wentDown) FingerDown(finger);
        if (finger.id == MovementFinger) {
            tracked = &finger;
            Follow(finger);
        }
        if (finger.wentUp) FingerUp(finger);
    }
    Feed(MovementAmount);
    ShowDiagnostics(MovementFinger ? tracked : nullptr);
}

void PlayerTouchMovement::Follow(const Finger& finger) {
    const float reach = ReachInPixels();
    Vec2 offset = finger.position - startPixel;
    // Beyond the reach only the direction counts: with a reach of 150, a drag of (200, 0) is cut
    // to (150, 0) and gives an amount of (1, 0).
    if (glm::length(offset) > reach) offset *= reach / glm::length(offset);
    MovementAmount = Vec2(offset.x, -offset.y) / reach;
    if (Joystick.Knob && Joystick.rect) {
        const float canvasPerPixel = Joystick.rect->Size().x / std::max(1.f, Joystick.rect->RectInPixels().Size().x);
        Joystick.Knob->offset = offset * canvasPerPixel;
    }
}

float PlayerTouchMovement::ReachInPixels() const {
    if (Joystick.rect && Joystick.rect->RectInPixels().Size().x > 0) return Joystick.rect->RectInPixels().Size().x / 2;
    constexpr float referenceHeight = 1080;
    // Without a laid-out base the drawn size is scaled by screen height: 300 units on a screen
    // 2160 high give 150 * 2 = 300 pixels.
    return JoystickSize.x / 2 * PerRun<Screen>().size.y / referenceHeight;
}

void PlayerTouchMovement::OnDisable() {
    // Releasing needs the id alone, so a finger made up from it will do; without this the stick
    // would still be claimed when enabled again.
    if (MovementFinger) FingerUp(Finger{.id = *MovementFinger});
    Feed({});
}

void PlayerTouchMovement::Feed(Vec2 amount) {
    if (amount == fed) return;
    fed = amount;
    Actions::Find("Player/Move").SetFromScreen(amount);
}

void PlayerTouchMovement::ShowDiagnostics(const Finger* tracked) const {
    if (!screenSizeText) return;
    const IVec2 size = PerRun<Screen>().size;
    screenSizeText->SetPlainText(fmt::format("Screen Size ({0}, {1})", size.x, size.y));
    fingerText->SetPlainText(tracked ? fmt::format("Finger Start Position: {0}", Describe(tracked->start))
                                     : "No Current Movement Touch");
    fingerNowText->SetPlainText(tracked ? fmt::format("Finger Current Position: {0}", Describe(tracked->position))
                                        : std::string());
}

}  // namespace forecourt
