/*
 * Turns the state of bound controls into an action's value and raises its phases as that value
 * changes. Each refresh looks at the bindings that are not deafened: a button begins with a fresh
 * press and lasts while a bound control is held, while other types take the strongest reading.
 * On-screen controls feed in through the input queue like any device. Rebinding changes paths in
 * place and leaves the defaults for a later reset.
 */
#include "engine/input/Action.h"

#include <utility>

#include "engine/input/ControlPath.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/system/PerRun.h"

namespace forecourt {

using Phase = ActionCallback::Phase;

// The body needs `this->`, because the parameters of the same names have been moved from.
Action::Action(std::string map, std::string name, Type type, std::vector<Binding> bindings)
    : map(std::move(map)), name(std::move(name)), type(type), bindings(std::move(bindings)) {
    // An on-screen button is a control like any other, one for each action.
    const std::string onScreen = "<Touchscreen>/" + this->map + "/" + this->name;
    // `SetFromScreen` relies on this binding. Its default path is not empty, so a reset keeps it.
    this->bindings.push_back({DeviceKind::Touchscreen, {{.defaultPath = onScreen}}});
}

bool Action::IsCalled(std::string_view mapAndName) const {
    // Only the first slash divides. Without one, `npos + 1` wraps to 0 and the whole string is
    // compared with both parts.
    const std::size_t slash = mapAndName.find('/');
    return mapAndName.substr(0, slash) == map && mapAndName.substr(slash + 1) == name;
}

const Binding* Action::FindBinding(DeviceKind wanted) const {
    // The first match wins, so the order of the bindings matters. The pointer lasts only until
    // `bindings` grows or shrinks.
    const auto found = std::ranges::find_if(bindings, [&](auto& each) { return AreUsedTogether(each.device, wanted); });
    return found == bindings.end() ? nullptr : &*found;
}

void Action::Rebind(DeviceKind wanted, std::span<const std::string> paths) {
    // The new part has no default path, which is how `ResetBindings` tells it from a built-in one.
    if (!FindBinding(wanted)) bindings.push_back({wanted, {{}}});
    Binding& binding = bindings[FindBinding(wanted) - bindings.data()];
    // Surplus paths are ignored, and parts without a new path keep theirs.
    for (std::size_t i = 0; i < std::min(paths.size(), binding.parts.size()); ++i) binding.parts[i].path = paths[i];
    // The device follows the path, so a path on another kind of device takes the binding there.
    binding.device = DeviceOf(binding.Path()).value_or(wanted);
}

void Action::ResetBindings() {
    std::erase_if(bindings, [](const Binding& binding) { return binding.parts.front().defaultPath.empty(); });
    for (Binding& binding : bindings) {
        for (Binding::Part& part : binding.parts) part.path = part.defaultPath;
        binding.device = DeviceOf(binding.Path()).value_or(binding.device);
    }
}

void Action::SetFromScreen(float amount) const {
    // Leaves `value` alone: it changes, and phases are raised, only in a refresh.
    Input::Push(input::ControlChanged{FindBinding(DeviceKind::Touchscreen)->Path(), amount});
}

void Action::SetFromScreen(Vec2 amount) const {
    const std::string& stick = FindBinding(DeviceKind::Touchscreen)->Path();
    Input::Push(input::ControlChanged{stick + "/x", amount.x});
    Input::Push(input::ControlChanged{stick + "/y", amount.y});
}

bool Action::Deafness::Covers(const Binding& binding) const {
    // Escape is still heard while keys are deafened, unless everything is.
    if (binding.device == DeviceKind::Keyboard && toKeys && binding.Path() != "<Keyboard>/escape") return true;
    return toAll || (binding.device == DeviceKind::Mouse && toMouse);
}

void Action::Refresh(Deafness deafness, std::span<const std::string_view> justPressed) {
    if (type == Type::Button)
        RefreshButton(deafness, justPressed);
    else
        RefreshValue(deafness);
}

void Action::RefreshButton(Deafness deafness, std::span<const std::string_view> justPressed) {
    const auto findHeard = [&](auto isWanted) {
        return std::ranges::find_if(bindings,
                                    [&](auto& each) { return !deafness.Covers(each) && isWanted(each.Path()); });
    };
    // Starting takes a fresh press, so a key that was held all through a deaf spell does not set
    // the button off when that ends.
    if (value.x == 0) {
        const auto pressed = findHeard([&](auto& path) { return std::ranges::count(justPressed, path) > 0; });
        if (pressed == bindings.end()) return;
        value.x = 1;
        device = pressed->device;
        Raise(Phase::Started);
        Raise(Phase::Performed);
    } else if (findHeard([](auto& path) { return PerRun<Controls>()[path].isHeld; }) == bindings.end()) {
        value.x = 0;
        Raise(Phase::Canceled);
    }
}

void Action::RefreshValue(Deafness deafness) {
    const Vec2 before = std::exchange(value, Vec2());
    for (const Binding& binding : bindings) {
        const Vec2 reading = deafness.Covers(binding) ? Vec2() : binding.Read();
        // Only a stronger reading replaces the last: lengths 0.4, 0.7 and 0.7 pick the second.
        // With all at rest, `device` and `isTravel` keep what they had.
        if (glm::length(reading) <= glm::length(value)) continue;
        value = reading;
        device = binding.device;
        isTravel = ShapeOf(binding.Path()) == ControlShape::Travel;
    }
    if (value == before) return;
    if (type == Type::PassThrough) return Raise(Phase::Performed);
    // Going 0, 0.5, 0.8, 0 raises Started and Performed, then Performed, then Canceled.
    if (before == Vec2()) Raise(Phase::Started);
    Raise(value == Vec2() ? Phase::Canceled : Phase::Performed);
}

}  // namespace forecourt
