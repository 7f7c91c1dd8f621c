#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "engine/input/Keystroke.h"
#include "engine/scene/Event.h"

namespace forecourt {

/// A claim on the controls that lasts until it is destroyed or assigned `{}`. It may outlive the run.
class [[nodiscard]] InputHold {
public:
    InputHold() = default;
    explicit InputHold(std::shared_ptr<const void> claim) : claim(std::move(claim)) {}

    explicit operator bool() const { return claim != nullptr; }

private:
    std::shared_ptr<const void> claim;
};

/// A finger on the screen. One that was lifted is still listed in that frame.
struct Finger {
    int id = 0;
    /// In pixels from the screen's top left corner; `delta` is the way it went in this frame.
    Vec2 position, start, delta;
    /// Both hold for a tap within one frame.
    bool wentDown = false, wentUp = false;
};

/// What the player's devices are doing in this frame, whichever action map is active. It is kept from events alone,
/// so it is the same with a window and without. Rules listen to `Actions` and read `Axes` instead.
class Input {
public:
    static constexpr std::string_view leftButton = "<Mouse>/leftButton", rightButton = "<Mouse>/rightButton";

    /// Takes effect at the start of the next frame.
    static void Push(InputEvent event);
    /// This frame's events, in order. Losing focus or a device adds a release for everything that was held.
    static std::span<const InputEvent> Events();

    static float Value(std::string_view path);
    static bool IsHeld(std::string_view path);
    /// In this frame. Both hold for a press and release within one frame.
    static bool WasPressed(std::string_view path);
    static bool WasReleased(std::string_view path);

    /// The mouse pointer, in pixels from the screen's top left corner. It points at nothing while it is captured.
    static Vec2 PointerPosition();
    /// The counts that the mouse went in this frame, captured or not; right and down are positive.
    static Vec2 MouseTravel();
    /// The notches that the mouse wheel was turned in this frame.
    static Vec2 Scroll();
    /// The oldest first.
    static std::span<const Finger> Fingers();
    /// Whether the left mouse button or a finger is down.
    static bool IsPrimaryHeld();

    /// The step that arrow keys, sticks or direction pads ask the focus to take in this frame, repeating while they
    /// are held: zero, or one along one axis. Right and down are positive, as on the screen.
    static IVec2 Navigation();
    /// The direction that is held now repeats no more.
    static void StopNavigationRepeat();
    static bool WasSubmitted();
    static bool IsSubmitHeld();
    static bool WasCancelled();

    /// Gives the keyboard to a text field: keys other than Escape stop working actions, axes and the focus.
    static InputHold TakeKeyboard();
    static bool IsTyping();
    /// What was typed in this frame while the keyboard was taken, in order and with repeats.
    static std::span<const Keystroke> Keystrokes();

    /// Says whether the game wants the mouse for looking around. It starts free.
    static void SetPointerCaptured(bool wanted);
    /// Frees the pointer whatever the game wants, as holding the right button and losing focus do.
    static InputHold FreePointer();
    static bool IsPointerCaptured();
    /// Whether the game wants the pointer but does not have it. Clicks are then for screens, and work no action.
    static bool IsPointerLent();

    /// Brings every action and axis to rest and keeps it there. Screens can still be worked.
    static InputHold SilenceGameplay();
    static bool IsGameplaySilenced();

    static DeviceKind LastDevice();
    static bool HasEverTouched();
    /// The pads and wheels that are plugged in.
    static std::span<const input::DeviceAdded> Devices();
    /// Shakes the pad or wheel in use, if any; `strength` goes from 0 to 1.
    static void Rumble(float strength, float seconds);
    static Event<float, float>& Rumbled();

    /// The accelerometer is off until it is asked for, and then `Tilt` is zero.
    static void SetTiltEnabled(bool on);
    static bool IsTiltEnabled();
    static Vec3 Tilt();

    /// Raised once the frame's events are in, before anything of the frame reads them: for on-screen controls that
    /// feed axes, so that they are read in the frame that moved them.
    static Event<>& Taken();

    static bool HasFocus();
    static Event<bool>& FocusChanged();
    /// Raised with true when the game is put away, and with false when it is brought back.
    static Event<bool>& PauseChanged();
    /// Raised when the system warns that memory runs short.
    static Event<>& MemoryLow();

private:
    friend class App;
    static void BeginFrame();
};

}  // namespace forecourt
