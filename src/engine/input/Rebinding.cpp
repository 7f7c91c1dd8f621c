/*
 * Runs one request at a time to give an action new controls, part by part. Start stores the
 * request, Hear collects candidates from the controls just pressed, and Advance settles a part
 * once its waiting time is over. After the last part the action is rebound and the request ends.
 * The action must outlive its request, which holds a bare pointer to it.
 */
#include "engine/input/Rebinding.h"

#include <utility>

#include "engine/input/ControlPath.h"
#include "engine/input/Controls.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

/// A thumb on its way to a button may brush a stick first.
constexpr double secondsForBetterMatch = .1;

float Strength(std::string_view path) { return glm::length(PerRun<Controls>()[path].value); }

bool CanReplace(std::string_view path, std::string_view old) {
    const ControlShape wanted = ShapeOf(old);
    return ShapeOf(path) == (wanted == ControlShape::Travel ? ControlShape::Vector : wanted);
}

}  // namespace

void Rebinding::Start(Action& action, DeviceKind device) {
    Cancel();
    const Binding* binding = action.FindBinding(device);
    // An action without a binding for the device is asked for a single part with no name.
    PerRun<Rebinding>().request = Request{&action, device, binding ? binding->parts : std::vector<Binding::Part>(1)};
}

void Rebinding::Cancel() {
    if (IsRunning()) PerRun<Rebinding>().End(false);
}

bool Rebinding::IsRunning() { return PerRun<Rebinding>().request.has_value(); }

std::string_view Rebinding::PartName() {
    const std::optional<Request>& request = PerRun<Rebinding>().request;
    // The index is in range because Advance ends the request as soon as the last part is chosen.
    return request ? request->parts[request->chosen.size()].name : "";
}

Event<bool>& Rebinding::Ended() { return PerRun<Rebinding>().ended; }

void Rebinding::Hear(std::span<const std::string_view> justPressed) {
    if (!request) return;
    for (const std::string_view path : justPressed) {
        if (path == "<Keyboard>/escape" || path == "<Gamepad>/select") return End(false);
        const DeviceKind device = DeviceOf(path).value_or(DeviceKind::Mouse);
        if (device == DeviceKind::Mouse || !AreUsedTogether(device, request->device)) continue;
        if (!CanReplace(path, request->parts[request->chosen.size()].defaultPath)) continue;
        // The first match starts the clock, and later ones do not extend it: matches at 5.00 and
        // 5.05 are decided from 5.10 on.
        if (request->best.empty()) request->decideAt = Time::RealNow() + secondsForBetterMatch;
        if (Strength(path) > Strength(request->best)) request->best = path;
    }
}

void Rebinding::Advance() {
    if (!request || request->best.empty() || Time::RealNow() < request->decideAt) return;
    request->chosen.push_back(std::exchange(request->best, {}));
    if (request->chosen.size() < request->parts.size()) return;
    request->action->Rebind(request->device, request->chosen);
    End(true);
}

void Rebinding::End(bool isCompleted) {
    // Cleared before the event is raised, so a listener may start another rebinding.
    request.reset();
    ended(isCompleted);
}

}  // namespace forecourt
