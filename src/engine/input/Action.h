#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/input/Binding.h"
#include "engine/scene/Event.h"

namespace forecourt {

/// What an action tells its listeners.
struct ActionCallback {
    enum class Phase { Started, Performed, Canceled };

    Phase phase = Phase::Performed;
    /// A button or an axis only uses x.
    Vec2 value;
    DeviceKind device = DeviceKind::Keyboard;

    bool IsPerformed() const { return phase == Phase::Performed; }
};

/// Something the player can do, apart from the controls that do it. Found through `Actions`.
class Action {
public:
    enum class Type {
        /// Started and performed by a press, canceled by the release. What was held before it listened is no press.
        Button,
        /// Started on leaving rest, performed at every change, canceled back at rest.
        Value,
        /// Performed at every change.
        PassThrough,
    };

    Action(std::string map, std::string name, Type type, std::vector<Binding> bindings);

    /// Whatever is under way when the action stops listening is canceled, so nothing stays held.
    Event<const ActionCallback&> triggered;

    const std::string& Map() const { return map; }
    const std::string& Name() const { return name; }
    /// Whether it is the one that "Map/Action" stands for.
    bool IsCalled(std::string_view mapAndName) const;
    /// Of the binding that is pushed furthest. A button's x is 0 or 1.
    Vec2 Value() const { return value; }
    /// Whether the value is the way that the mouse or its wheel went in this frame, and not where a control stands.
    bool IsTravel() const { return isTravel; }

    std::span<const Binding> Bindings() const { return bindings; }
    /// The first binding for a kind of device, keyboard and mouse being one kind.
    const Binding* FindBinding(DeviceKind device) const;
    /// Puts `paths` in place of the parts of that binding, for the rest of the run. Without one, it adds one.
    void Rebind(DeviceKind device, std::span<const std::string> paths);
    void ResetBindings();

    /// Works the action from an on-screen button, from the next frame until it is set back to 0.
    void SetFromScreen(float amount) const;
    /// The same for an on-screen stick, right and up being positive.
    void SetFromScreen(Vec2 amount) const;

private:
    friend class ActionSet;

    /// The kinds of device that an action does not hear for now.
    struct Deafness {
        bool toAll = false, toKeys = false, toMouse = false;

        bool Covers(const Binding& binding) const;
        friend bool operator==(Deafness, Deafness) = default;
    };

    /// Catches up with the controls, and tells the listeners.
    void Refresh(Deafness deafness, std::span<const std::string_view> justPressed);
    void RefreshButton(Deafness deafness, std::span<const std::string_view> justPressed);
    void RefreshValue(Deafness deafness);
    void Raise(ActionCallback::Phase phase) const { triggered({phase, value, device}); }

    std::string map, name;
    Type type;
    std::vector<Binding> bindings;
    Vec2 value;
    DeviceKind device = DeviceKind::Keyboard;
    bool isTravel = false;
};

}  // namespace forecourt
