/*
 * Static access to the run's input, read mostly from `InputState`, from `Controls` for single
 * paths, and from `ActionSet` for submit. `Push` only queues an event; `BeginFrame` starts the
 * frame.
 */
#include "engine/input/Input.h"

#include "engine/input/ActionSet.h"
#include "engine/input/Controls.h"
#include "engine/input/InputState.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

InputState& State() { return PerRun<InputState>(); }
const Controls::State& Control(std::string_view path) { return PerRun<Controls>()[path]; }

}  // namespace

// The state is brought up to date before `taken` is raised, so that its handlers find this frame's
// input.
void Input::BeginFrame() {
    State().BeginFrame();
    State().taken();
}
void Input::Push(InputEvent event) { State().pushed.push_back(std::move(event)); }
std::span<const InputEvent> Input::Events() { return State().frame.events; }

float Input::Value(std::string_view path) { return Control(path).value.x; }
bool Input::IsHeld(std::string_view path) { return Control(path).isHeld; }
// Comparing frame numbers means that no flag has to be cleared when the frame ends.
bool Input::WasPressed(std::string_view path) { return Control(path).pressedInFrame == Time::Frame(); }
bool Input::WasReleased(std::string_view path) { return Control(path).releasedInFrame == Time::Frame(); }

Vec2 Input::PointerPosition() { return State().pointer; }
Vec2 Input::MouseTravel() { return State().frame.mouseTravel; }
Vec2 Input::Scroll() { return State().frame.scroll; }
std::span<const Finger> Input::Fingers() { return State().fingers; }

bool Input::IsPrimaryHeld() {
    // A lifted finger is still in the list for that frame, hence the test.
    return IsHeld(leftButton) || std::ranges::any_of(Fingers(), [](const Finger& finger) { return !finger.wentUp; });
}

IVec2 Input::Navigation() { return State().frame.navigation; }
void Input::StopNavigationRepeat() { State().StopNavigationRepeat(); }
bool Input::WasSubmitted() { return State().frame.wasSubmitted; }
// Asks the action itself, so it is false while the action is deaf to its control, as keys are
// during typing.
bool Input::IsSubmitHeld() { return PerRun<ActionSet>().submit.Value().x > 0; }
bool Input::WasCancelled() { return State().frame.wasCancelled; }

// The keyboard is taken for as long as the caller keeps the returned hold; dropping it at once
// gives the keyboard back.
InputHold Input::TakeKeyboard() { return State().keyboardTaken.Hold(); }
bool Input::IsTyping() { return State().keyboardTaken.IsHeld(); }
std::span<const Keystroke> Input::Keystrokes() { return State().frame.keystrokes; }

// Records only the wish. Whether the pointer is captured is worked out at each query, so capture
// comes back by itself once the reasons for lending it are gone.
void Input::SetPointerCaptured(bool wanted) { State().wantsPointer = wanted; }
InputHold Input::FreePointer() { return State().pointerFreed.Hold(); }
bool Input::IsPointerCaptured() { return State().wantsPointer && !IsPointerLent(); }

bool Input::IsPointerLent() {
    const InputState& state = State();
    // Without the wish the pointer is neither captured nor lent, but simply free.
    return state.wantsPointer && (!state.hasFocus || state.pointerFreed.IsHeld() || IsHeld(rightButton));
}

InputHold Input::SilenceGameplay() { return State().gameplaySilenced.Hold(); }
bool Input::IsGameplaySilenced() { return State().gameplaySilenced.IsHeld(); }

DeviceKind Input::LastDevice() { return State().lastDevice; }
bool Input::HasEverTouched() { return State().hasEverTouched; }
std::span<const input::DeviceAdded> Input::Devices() { return State().devices; }
// Raises an event and does no shaking itself. A strength of 1.5 is passed on as 1.
void Input::Rumble(float strength, float seconds) { State().rumbled(Clamp01(strength), seconds); }
Event<float, float>& Input::Rumbled() { return State().rumbled; }

void Input::SetTiltEnabled(bool on) {
    State().isTiltEnabled = on;
    // Otherwise the last reading would remain after the sensor is switched off.
    if (!on) State().tilt = {};
}

bool Input::IsTiltEnabled() { return State().isTiltEnabled; }
Vec3 Input::Tilt() { return State().tilt; }

bool Input::HasFocus() { return State().hasFocus; }
Event<bool>& Input::FocusChanged() { return State().focusChanged; }
Event<>& Input::Taken() { return State().taken; }
Event<bool>& Input::PauseChanged() { return State().pauseChanged; }
Event<>& Input::MemoryLow() { return State().memoryLow; }

}  // namespace forecourt
