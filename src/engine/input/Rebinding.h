#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Action.h"

namespace forecourt {

/// Waits for the player to press the control that an action shall have. While it does, no action fires and no key or
/// pad works a screen. The mouse is not heard; Escape, or Select on a pad, cancels.
class Rebinding {
public:
    /// Asks for each part of the action's binding for `device` in turn. Cancels a rebinding that is running.
    static void Start(Action& action, DeviceKind device);
    /// Leaves the action as it was.
    static void Cancel();
    static bool IsRunning();
    /// The part of a composite that is asked for now, such as "up"; otherwise empty.
    static std::string_view PartName();
    /// Raised with true when the action has its new binding, and with false when the rebinding was canceled.
    static Event<bool>& Ended();

private:
    friend class InputState;

    struct Request {
        Action* action = nullptr;
        DeviceKind device = DeviceKind::Keyboard;
        std::vector<Binding::Part> parts;
        std::vector<std::string> chosen;
        /// The best match so far for the part that is asked for.
        std::string best;
        double decideAt = 0;
    };

    void Hear(std::span<const std::string_view> justPressed);
    void Advance();
    void End(bool isCompleted);

    std::optional<Request> request;
    Event<bool> ended;
};

}  // namespace forecourt
