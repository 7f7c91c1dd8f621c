/*
 * Runs the lock-picking as a small state machine over flags. Enabling it calls ResetLockPick,
 * which slides in a pick and draws a hidden window of angles; OnUpdate then lets Controller turn
 * the pick until a press pushes it in. Once it is in, Trying adds up time inside the window
 * towards Success, or wears the pick down towards Fail. Fail either starts over with another pick
 * or tells the inventory that the attempt is lost, and disabling the item drops any step still
 * pending.
 */
#include "game/player/LockpickController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"

namespace forecourt {
namespace {

constexpr float slideInSeconds = .3f, pressSeconds = .15f, releaseSeconds = .25f;
constexpr float fullTurn = 360;

float Turn(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and is lifted to 330, while 725 becomes
    // 5.
    const float turned = std::fmod(degrees, fullTurn);
    return turned < 0 ? turned + fullTurn : turned;
}

}  // namespace

LockpickController::Window LockpickController::WindowFor(int r, int angleValue) {
    // A window that would run past a full turn is moved back below r instead.
    if (r + angleValue > fullTurn) {
        // With r 350 and a width of 20 the end would be 370, so the window becomes 310 to 330.
        // With r 340 it ends exactly at 360 and stays, so no window ever wraps past zero.
        const float low = static_cast<float>(r - 2 * angleValue);
        return {low, low + static_cast<float>(angleValue)};
    }
    return {static_cast<float>(r), static_cast<float>(r + angleValue)};
}

void LockpickController::OnEnable() {
    if (!inventory) inventory = EventManager::PlayerEvents().Inventory();
    EventManager::UIEvents().OpenCursor(true);
    ResetLockPick();
}

void LockpickController::OnDisable() {
    EventManager::UIEvents().OpenCursor(false);
    // A pending slide must not complete once the item is put away, as its completion would hand
    // back control or start the scrape.
    tween.Kill();
    // What was left to do for a lock no longer in the hands is not done to the next one.
    CancelDelayedCalls();
    isController = trying = isInLock = false;
    if (source) source->Stop();
}

void LockpickController::SetCar(Car& c) { car = c; }

void LockpickController::SetRotateValue(float degrees) {
    rotateValue = Turn(degrees);
    if (lockPickRotater) lockPickRotater->SetLocalRotation(AngleAxis(rotateValue, axis::forward));
}

void LockpickController::MovePick(const Ref<Node>& spot, float seconds) {
    // Killing the running move also drops its completion: a press let go before the pick is fully
    // in never sets isInLock.
    tween.Kill();
    if (lockPick && spot) tween = tween::LocalMove(*lockPick, spot->LocalPosition(), seconds);
}

void LockpickController::ResetLockPick() {
    if (lockPick) lockPick->SetActive(false);
    NewLockPick();
    if (lockPickBody) lockPickBody->SetLocalPosition({}).SetActive(true);
    // Fail leaves the pieces moved, turned and visible, so they go back to their places and are
    // hidden.
    for (const Ref<Node>& piece : lockPickRagdoll)
        if (piece) piece->SetLocalPosition({}).SetLocalRotation({}).SetActive(false);
    // Each new pick gets a new window, so an angle learnt with the last one is of no use.
    const Window window = WindowFor(Random().Range(0, 360), AngleValue);
    minValue = window.minValue, maxValue = window.maxValue;
    isFoundRight = isPressing = false;
    tmpHealth = LockpickHealth;
}

void LockpickController::NewLockPick() {
    isWaitLockPick = true;
    trying = isInLock = false;
    // With no pick node there is no slide to wait for, so control starts at once.
    if (!lockPick) return StartLockPick();
    if (waitLockPickPos) lockPick->SetLocalPosition(waitLockPickPos->LocalPosition());
    lockPick->SetActive(true);
    MovePick(defaultLockPickPos, slideInSeconds);
    tween.OnComplete([this] { StartLockPick(); });
}

void LockpickController::StartLockPick() {
    isController = true;
    isWaitLockPick = false;
}

void LockpickController::OnUpdate() {
    if (!isController || isWaitLockPick) return;
    isPressing = Input::IsPrimaryHeld();
    if (!trying && isPressing) {
        trying = true;
        // The time inside the window starts again with each press, but tmpHealth does not: wear
        // adds up over all presses of the same pick.
        foundRightTmpTime = 0;
        tmpRotateValue = rotateValue;
        MovePick(pressLockPickPos, pressSeconds);
        tween.OnComplete([this] {
            isInLock = true;
            if (source) source->Play();
        });
    } else if (!trying) {
        Controller();
    } else if (!isPressing) {
        isInLock = trying = false;
        if (source) source->Stop();
        MovePick(defaultLockPickPos, releaseSeconds);
    }
    // isInLock is set when the push-in move completes, so neither time nor wear counts while the
    // pick is still on its way.
    if (isInLock) Trying();
}

void LockpickController::Controller() {
    if (!cam) cam = Camera::Main();
    if (!cam || !lockPickRotater) return;
    const Vec3 pivot = cam->WorldToScreenPoint(lockPickRotater->Position());
    parentPos = Vec2(pivot);
    mousePos = Input::PointerPosition() - parentPos;
    // Within a pixel of the pivot the direction means nothing, so the pick keeps its turn.
    if (glm::length(mousePos) < 1) return;
    // The screen's y runs down; the pick turns counterclockwise towards the pointer.
    angleValue = Turn(glm::degrees(std::atan2(-mousePos.y, mousePos.x)));
    // Each frame covers half of what is left: from 0 towards 90 degrees the pick goes to 45, then
    // 67.5.
    SetRotateValue(LerpAngle(rotateValue, angleValue, .5f));
}

void LockpickController::Trying() {
    isFoundRight = IsInside(rotateValue, minValue, maxValue);
    // The pick jitters past where it was pressed, and the next frame tests where it went.
    constexpr float jitterStep = 10;
    // The step is 10, 20 or 30 degrees, from the pressed angle and not the last one, so the jitter
    // does not drift. Pressed at 100 with a window of 105 to 125, the pick is inside at 110 and
    // 120 and outside at 130.
    SetRotateValue(tmpRotateValue + jitterStep * static_cast<float>(Random().Range(1, 4)));
    if (isFoundRight) {
        // A frame outside the window does not clear this time, so the frames inside need not
        // follow one another.
        foundRightTmpTime += Time::Delta();
        if (foundRightTmpTime >= foundRightTime) Success();
    } else {
        tmpHealth -= Time::Delta();
        if (tmpHealth <= 0) Fail();
    }
}

void LockpickController::Success() {
    // With control off OnUpdate returns early, so the lock cannot be opened twice during the delay
    // below.
    isController = false;
    isInLock = trying = false;
    if (source) {
        source->Stop();
        if (openClip) source->PlayOneShot(openClip);
    }
    if (lockAnim) lockAnim->SetTrigger("OpenLock");
    // The cylinder turns before the hands go down.
    constexpr float openSeconds = .7f;
    After(openSeconds, [this] {
        if (inventory) inventory->SuccesLockPick();
    });
}

void LockpickController::Fail() {
    isController = false;
    isInLock = trying = false;
    tween.Kill();
    if (source) {
        source->Stop();
        if (breakClip) source->PlayOneShot(breakClip);
    }
    if (lockPickBody) lockPickBody->SetActive(false);
    float side = -1;
    for (const Ref<Node>& piece : lockPickRagdoll) {
        if (!piece) continue;
        piece->SetActive(true);
        // The halves drop apart, each turning its own way.
        tween::LocalMove(*piece, {side * .012f, -.05f, -.01f}, brokenSeconds).With(Ease::InQuad);
        tween::Spin(*piece, {side * 25, 0, side * 70}, brokenSeconds);
        side = -side;
    }
    // The count holds the spares, not the pick in hand. With a count of 2, two breaks each bring a
    // new pick and the third ends in FailLockPick.
    if (inventory && inventory->lockPickCount > 0) {
        inventory->AddLockPick(-1);
        After(brokenSeconds, [this] { ResetLockPick(); });
        return;
    }
    After(brokenSeconds, [this] {
        if (inventory) inventory->FailLockPick();
    });
}

}  // namespace forecourt
