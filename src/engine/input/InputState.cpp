/*
 * Turns the events pushed since the last frame into the state that the game reads during this one.
 * BeginFrame clears the frame, then feeds the pushed events one by one through Take, which records
 * an event and hands it to the Apply for its type. Control changes go on to Controls, then the
 * ActionSet, then Rebinding, in that order. Mouse movement is summed first and published once,
 * after the last event. Fingers and the held direction outlive the frame, so they are aged and
 * repeated separately.
 */
#include "engine/input/InputState.h"

#include <utility>

#include "engine/input/ActionSet.h"
#include "engine/input/ControlPath.h"
#include "engine/input/Controls.h"
#include "engine/input/Rebinding.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

// A direction held from 10.0 steps at 10.0, again at 10.4 and then about every .11 seconds, as
// frames allow.
constexpr double firstRepeatSeconds = .4, repeatSeconds = .11;

/// The way on the screen that a stick mostly points. The way it is `held` is given up later than it is taken.
IVec2 StepOf(Vec2 stick, IVec2 held) {
    constexpr float takenFrom = .5f, keptFrom = .35f;
    const Vec2 way{stick.x, -stick.y};
    // With right held, a stick at (.4, 0) still counts as right, though from rest it would be too
    // weak to be taken. At rest `held` is zero, so the dot product is zero and this cannot match.
    if (glm::dot(way, Vec2(held)) >= keptFrom) return held;
    if (glm::length(way) < takenFrom) return {};
    return std::abs(way.x) > std::abs(way.y) ? IVec2(glm::sign(way.x), 0) : IVec2(0, glm::sign(way.y));
}

}  // namespace

void InputState::BeginFrame() {
    const bool hadEvents = !frame.events.empty();
    frame = {};
    if (ActionSet* set = FindPerRun<ActionSet>()) set->Settle();
    if (hadEvents) AgeFingers();

    // The exchange empties the list first, so an event pushed while these are handled waits for
    // the next frame.
    for (const InputEvent& event : std::exchange(pushed, {})) Take(event);

    // Also runs in the frame after the last event, to bring travel and scroll back to zero.
    if (hadEvents || !frame.events.empty()) PublishMouse();
    if (heldDirection != IVec2()) FollowNavigation();
    PerRun<Rebinding>().Advance();
}

// The event must not be an element of `frame.events`: the push may move the elements and leave the
// reference dangling before the visit.
void InputState::Take(const InputEvent& event) {
    frame.events.push_back(event);
    std::visit([this](const auto& happened) { Apply(happened); }, event);
}

void InputState::Apply(const input::ControlChanged& change) {
    Controls& controls = PerRun<Controls>();
    controls.Apply(change);
    if (!controls.JustPressed().empty()) {
        lastDevice = DeviceOf(change.path).value_or(lastDevice);
        Type(change.path);
    }

    ActionSet& set = PerRun<ActionSet>();
    // A rise in value counts as a submit. The |= below keeps it when the release arrives in the
    // same frame.
    const float submitBefore = set.submit.Value().x, cancelBefore = set.cancel.Value().x;
    set.Dispatch(controls.JustPressed());
    frame.wasSubmitted |= set.submit.Value().x > submitBefore;
    frame.wasCancelled |= set.cancel.Value().x > cancelBefore;
    FollowNavigation();

    // After the actions, so that the key that ends a rebinding does nothing else.
    PerRun<Rebinding>().Hear(controls.JustPressed());
}

void InputState::Apply(const input::TextTyped& typed) {
    if (keyboardTaken.IsHeld()) frame.keystrokes.push_back({Keystroke::Kind::Text, typed.text});
}

void InputState::Apply(const input::PointerMovedTo& move) {
    pointer = move.position;
    lastDevice = DeviceKind::Mouse;
}

void InputState::Apply(const input::PointerMovedBy& move) {
    frame.mouseTravel += move.counts;
    if (Input::IsPointerCaptured()) frame.capturedTravel += move.counts;
    lastDevice = DeviceKind::Mouse;
}

void InputState::Apply(const input::Scrolled& scrolled) {
    frame.scroll += scrolled.notches;
    lastDevice = DeviceKind::Mouse;
}

void InputState::Apply(const input::FingerChanged& change) {
    using Phase = input::FingerChanged::Phase;
    hasEverTouched = true;
    lastDevice = DeviceKind::Touchscreen;

    // A finger that went up stays listed until the next frame, so its id may come down again as a
    // second entry.
    const auto finger = std::ranges::find_if(fingers, [&](auto& each) { return each.id == change.id && !each.wentUp; });
    if (finger != fingers.end()) {
        // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 10.
        finger->delta += change.position - std::exchange(finger->position, change.position);
        finger->wentUp = change.phase == Phase::Up;
    } else if (change.phase == Phase::Down) {
        fingers.push_back({.id = change.id, .position = change.position, .start = change.position, .wentDown = true});
    }
}

void InputState::Apply(const input::DeviceAdded& added) {
    if (std::ranges::count(devices, added.device, &input::DeviceAdded::device) == 0) devices.push_back(added);
}

void InputState::Apply(const input::DeviceRemoved& removed) {
    std::erase_if(devices, [&](const input::DeviceAdded& each) { return each.device == removed.device; });
    Release(removed.device);
}

void InputState::Apply(const input::Tilted& tilted) {
    if (isTiltEnabled) tilt = tilted.gravity;
}

void InputState::Apply(const input::FocusChanged& change) {
    if (std::exchange(hasFocus, change.hasFocus) == change.hasFocus) return;
    if (!hasFocus) {
        // The releases will go to another window.
        Release(std::nullopt);
        for (const Finger& finger : std::vector(fingers))
            if (!finger.wentUp) Take(input::FingerChanged{input::FingerChanged::Phase::Up, finger.id, finger.position});
    }
    focusChanged(hasFocus);
}

void InputState::Apply(const input::PauseChanged& change) {
    if (std::exchange(isPaused, change.isPaused) != change.isPaused) pauseChanged(isPaused);
}

void InputState::AgeFingers() {
    std::erase_if(fingers, [](const Finger& finger) { return finger.wentUp; });
    for (Finger& finger : fingers) {
        finger.delta = {};
        finger.wentDown = false;
    }
}

void InputState::Type(std::string_view key) {
    if (!keyboardTaken.IsHeld()) return;
    // Ctrl with Alt is how some keyboards reach their third row of signs.
    const bool withCtrl = Input::IsHeld("<Keyboard>/ctrl") && !Input::IsHeld("<Keyboard>/alt");
    if (const auto stroke = Keystroke::OfKey(key, Input::IsHeld("<Keyboard>/shift"), withCtrl))
        frame.keystrokes.push_back(*stroke);
}

void InputState::Release(std::optional<int> device) {
    // Walks a copy, since Take changes the controls being listed. Going through Take lets actions
    // see these releases like real ones.
    for (const input::ControlChanged& held : std::vector(PerRun<Controls>().Actuated()))
        if (!device || held.device == device) Take(input::ControlChanged{held.path, 0, held.device});
}

void InputState::PublishMouse() {
    Controls& controls = PerRun<Controls>();
    // Counts grow downwards but controls grow upwards, so (3, 5) is published as (3, -5). The
    // position below keeps its downward y.
    bool hasChanged = controls.Publish("<Mouse>/delta", {frame.capturedTravel.x, -frame.capturedTravel.y});
    // Free or captured: for turning a view while a button is held over it.
    hasChanged |= controls.Publish("<Mouse>/travel", {frame.mouseTravel.x, -frame.mouseTravel.y});
    hasChanged |= controls.Publish("<Mouse>/scroll", frame.scroll);
    hasChanged |= controls.Publish("<Mouse>/position", pointer);
    if (hasChanged) PerRun<ActionSet>().Dispatch();
}

void InputState::FollowNavigation() {
    const IVec2 direction = StepOf(PerRun<ActionSet>().navigate.Value(), heldDirection);
    const bool isNew = std::exchange(heldDirection, direction) != direction;
    // An infinite `repeatAt` stops the repeats until the direction changes.
    if (direction == IVec2() || (!isNew && Time::RealNow() < repeatAt)) return;
    frame.navigation = direction;
    repeatAt = Time::RealNow() + (isNew ? firstRepeatSeconds : repeatSeconds);
}

}  // namespace forecourt
