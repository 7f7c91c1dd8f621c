/*
 * Turns drags and arrow steps into a value through Change, which raises changed only when
 * SetValue, after snapping and clamping, leaves a different number. SetValue and SetRange raise
 * nothing when called directly.
 */
#include "engine/canvas/Slider.h"

namespace forecourt {
namespace {

/// How many steps of the arrows cross a range that has no step of its own.
constexpr float stepsAcross = 20;

}  // namespace

void Slider::SetValue(float wanted) {
    if (std::isnan(wanted)) return;
    // From 0 to 1 in steps of 0.25, 0.4 lies 1.6 steps along, rounds to 2 and becomes 0.5.
    if (range.step > 0) wanted = range.min + std::round((wanted - range.min) / range.step) * range.step;
    value = std::max(range.min, std::min(wanted, range.max));
}

void Slider::SetRange(Range newRange) {
    range = newRange;
    SetValue(value);
}

void Slider::OnPress(std::optional<Vec2> point) {
    if (point) OnDrag(*point);
}

void Slider::OnDrag(Vec2 point) {
    const Rect track = GetLayout().padding.Inside(Area());
    Change(Lerp(range.min, range.max, InverseLerp(track.min.x, track.max.x, point.x)));
}

bool Slider::OnStep(IVec2 direction) {
    if (direction.x == 0) return false;
    Change(value + direction.x * (range.step > 0 ? range.step : (range.max - range.min) / stepsAcross));
    return true;
}

void Slider::Change(float wanted) {
    const float before = value;
    SetValue(wanted);
    if (value != before) changed(value);
}

}  // namespace forecourt
