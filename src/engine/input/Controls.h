#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace forecourt {

/// Where every key, button and stick stands: `PerRun<Controls>()`. Devices of one kind count as one, the control that
/// is pushed furthest winning. Beside what devices report it keeps what follows from that: "leftStick" and
/// "leftStick/up" from the stick's two axes, "dpad" from its four buttons, "shift" from either shift key.
class Controls {
public:
    struct State {
        /// A control with one dimension only uses x.
        Vec2 value;
        bool isHeld = false;
        std::int64_t pressedInFrame = -1, releasedInFrame = -1;
    };

    const State& operator[](std::string_view path) const;

    void Apply(const input::ControlChanged& change);
    /// Sets a control that no device reports as such. Says whether that changed it.
    bool Publish(std::string_view path, Vec2 value);

    /// The controls that the last `Apply` pressed, the reported one before those that follow from it.
    std::span<const std::string_view> JustPressed() const { return justPressed; }
    /// Every report that is not at rest.
    const std::vector<input::ControlChanged>& Actuated() const { return actuated; }

private:
    float Reported(std::string_view path) const;
    void PublishStick(const std::string& stick);
    void PublishOnScreenStick(const std::string& stick);
    void PublishDirectionPad(const std::string& pad);
    void PublishModifiers(std::string_view changedKey);

    std::map<std::string, State, std::less<>> states;
    std::vector<input::ControlChanged> actuated;
    std::vector<std::string_view> justPressed;
};

}  // namespace forecourt
