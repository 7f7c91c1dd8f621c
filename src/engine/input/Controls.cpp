/*
 * Keeps the state of each control from the reports of devices. `Apply` updates the list of reports
 * that are not at rest, works out the strongest one for the path, and publishes it with the
 * controls that follow from it. `Publish` alone writes values, held flags, frame stamps and the
 * list of fresh presses.
 */
#include "engine/input/Controls.h"

#include <utility>

#include "engine/scene/Time.h"

namespace forecourt {
namespace {

// Apart, so that a trigger trembling at the threshold is one press.
constexpr float pressPoint = .5f, releasePoint = .375f;

// A worn stick neither comes back to its centre nor reaches its rim.
constexpr float stickRest = .15f, stickRim = .925f;

Vec2 WithoutDeadZone(Vec2 stick) {
    const float length = glm::length(stick);
    // Rescaled so that the value grows from 0 at the edge of the rest zone instead of jumping: a
    // length of 0.5375 gives 0.5. The test also rules out dividing by zero.
    return length > stickRest ? stick / length * InverseLerp(stickRest, stickRim, length) : Vec2();
}

}  // namespace

const Controls::State& Controls::operator[](std::string_view path) const {
    // Lets a control that was never published be read as at rest, without adding an entry.
    static const State untouched;
    const auto found = states.find(path);
    return found == states.end() ? untouched : found->second;
}

void Controls::Apply(const input::ControlChanged& change) {
    const std::string& path = change.path;
    // Each device keeps at most one report per control, so a release on one pad leaves the same
    // button held on another.
    std::erase_if(actuated, [&](const auto& old) { return old.device == change.device && old.path == path; });
    if (change.value != 0) actuated.push_back(change);

    justPressed.clear();
    const std::string parent = path.substr(0, path.rfind('/'));
    // The raw axis is not published itself, as the dead zone needs both axes together.
    if (parent.ends_with("Stick")) return PublishStick(parent);
    if (parent.starts_with("<Touchscreen>/") && (path.ends_with("/x") || path.ends_with("/y")))
        return PublishOnScreenStick(parent);
    Publish(path, {Reported(path), 0});
    if (parent.ends_with("/dpad")) PublishDirectionPad(parent);
    if (parent == "<Keyboard>") PublishModifiers(path);
}

bool Controls::Publish(std::string_view path, Vec2 value) {
    // An unchanged value leaves the frame stamps alone, so a repeated report is no new press.
    if ((*this)[path].value == value) return false;
    // `justPressed` holds views, so they must point to the key in the map: the caller's path may
    // be a temporary. Entries are never erased, which keeps them valid.
    auto& [keptPath, state] = *states.try_emplace(std::string(path)).first;
    state.value = value;

    // After a press at 0.5, a fall to 0.4 still counts as held, and one to 0.37 releases. Taking
    // the length makes an axis at -1 held too.
    const bool isHeld = glm::length(value) >= (state.isHeld ? releasePoint : pressPoint);
    if (std::exchange(state.isHeld, isHeld) != isHeld) {
        (isHeld ? state.pressedInFrame : state.releasedInFrame) = Time::Frame();
        if (isHeld) justPressed.push_back(keptPath);
    }
    return true;
}

float Controls::Reported(std::string_view path) const {
    float furthest = 0;
    for (const input::ControlChanged& report : actuated)
        if (report.path == path && std::abs(report.value) > std::abs(furthest)) furthest = report.value;
    return furthest;
}

void Controls::PublishStick(const std::string& stick) {
    const Vec2 value = WithoutDeadZone({Reported(stick + "/x"), Reported(stick + "/y")});
    // The rest follows from this value alone, so trembling inside the dead zone publishes nothing.
    if (!Publish(stick, value)) return;
    Publish(stick + "/x", {value.x, 0});
    Publish(stick + "/y", {value.y, 0});
    Publish(stick + "/up", {Clamp01(value.y), 0});
    // Each half gets its own control: a y of -0.6 gives 0.6 down and 0 up.
    Publish(stick + "/down", {Clamp01(-value.y), 0});
    Publish(stick + "/left", {Clamp01(-value.x), 0});
    Publish(stick + "/right", {Clamp01(value.x), 0});
}

void Controls::PublishOnScreenStick(const std::string& stick) {
    // Drawn, it has no worn centre to allow for.
    Publish(stick, {Reported(stick + "/x"), Reported(stick + "/y")});
}

void Controls::PublishDirectionPad(const std::string& pad) {
    // Opposite buttons cancel out.
    Publish(pad, {Reported(pad + "/right") - Reported(pad + "/left"), Reported(pad + "/up") - Reported(pad + "/down")});
}

void Controls::PublishModifiers(std::string_view changedKey) {
    constexpr struct {
        std::string_view either, left, right;
    } modifiers[] = {{"<Keyboard>/shift", "<Keyboard>/leftShift", "<Keyboard>/rightShift"},
                     {"<Keyboard>/ctrl", "<Keyboard>/leftCtrl", "<Keyboard>/rightCtrl"},
                     {"<Keyboard>/alt", "<Keyboard>/leftAlt", "<Keyboard>/rightAlt"}};
    // Reads both keys again, so letting go of one shift while the other is down keeps "shift"
    // held.
    for (const auto& [either, left, right] : modifiers)
        if (changedKey == left || changedKey == right) Publish(either, {std::max(Reported(left), Reported(right)), 0});
}

}  // namespace forecourt
