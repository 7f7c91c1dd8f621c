#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace forecourt {

/// What stands behind `Input`: it takes the pushed events in, and passes them on to controls, actions and rebinding.
class InputState {
public:
    /// Whether any hold of one kind is alive.
    class Claim {
    public:
        InputHold Hold() const { return InputHold(token); }
        bool IsHeld() const { return token.use_count() > 1; }

    private:
        std::shared_ptr<const void> token = std::make_shared<char>();
    };

    /// What is true of one frame only.
    struct Frame {
        std::vector<InputEvent> events;
        std::vector<Keystroke> keystrokes;
        Vec2 mouseTravel, capturedTravel, scroll;
        IVec2 navigation;
        bool wasSubmitted = false, wasCancelled = false;
    };

    void BeginFrame();
    void StopNavigationRepeat() { repeatAt = std::numeric_limits<double>::infinity(); }

    std::vector<InputEvent> pushed;
    Frame frame;

    Vec2 pointer;
    std::vector<Finger> fingers;
    std::vector<input::DeviceAdded> devices;
    Vec3 tilt;
    DeviceKind lastDevice = DeviceKind::Keyboard;
    bool wantsPointer = false, hasFocus = true, isPaused = false, hasEverTouched = false, isTiltEnabled = false;
    Claim keyboardTaken, pointerFreed, gameplaySilenced;
    Event<bool> focusChanged, pauseChanged;
    Event<> memoryLow, taken;
    Event<float, float> rumbled;

private:
    void Take(const InputEvent& event);
    void Apply(const input::ControlChanged& change);
    void Apply(const input::KeyRepeated& key) { Type(key.path); }
    void Apply(const input::TextTyped& typed);
    void Apply(const input::PointerMovedTo& move);
    void Apply(const input::PointerMovedBy& move);
    void Apply(const input::Scrolled& scrolled);
    void Apply(const input::FingerChanged& change);
    void Apply(const input::DeviceAdded& added);
    void Apply(const input::DeviceRemoved& removed);
    void Apply(const input::Tilted& tilted);
    void Apply(const input::FocusChanged& change);
    void Apply(const input::PauseChanged& change);
    void Apply(const input::MemoryLow&) { memoryLow(); }

    void AgeFingers();
    void Type(std::string_view key);
    /// Releases what one device holds, or all of them.
    void Release(std::optional<int> device);
    void PublishMouse();
    void FollowNavigation();

    IVec2 heldDirection;
    double repeatAt = 0;
};

}  // namespace forecourt
