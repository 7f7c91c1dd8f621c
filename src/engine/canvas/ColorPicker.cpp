/*
 * Holds a colour as hue, saturation and value, and works out the RGB from them when asked. The
 * slider and the field both report through `Choose`, which raises `changed`; code goes through
 * `SetColor`, which does not. Both end in `Set`, which clamps the parts and moves the slider
 * along.
 */
#include "engine/canvas/ColorPicker.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/canvas/Slider.h"

namespace forecourt {
namespace {

/// How many presses of an arrow cross the field.
constexpr float stepsAcross = 20;

}  // namespace

Color ColorPicker::FromHsv(Hsv hsv) {
    // Only the fraction of the hue counts, so 1 is the same red as 0. A hue of 0.25 at full
    // saturation and value becomes 1.5: sector 1, chroma 1 and rising 0.5, which gives (0.5, 1,
    // 0).
    const float hue = (hsv.x - std::floor(hsv.x)) * 6, chroma = hsv.z * hsv.y;
    const float rising = chroma * (1 - std::abs(std::fmod(hue, 2.f) - 1)), low = hsv.z - chroma;
    // The fraction of a tiny negative hue can round up to 1, which would make sector 6 and read
    // past the table.
    const int sector = std::min(static_cast<int>(hue), 5);
    static constexpr int order[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
    const float levels[3] = {chroma, rising, 0};
    const int* pick = order[sector];
    return {levels[pick[0]] + low, levels[pick[1]] + low, levels[pick[2]] + low, 1};
}

ColorPicker::Hsv ColorPicker::ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b}), low = std::min({color.r, color.g, color.b});
    const float chroma = high - low;
    float hue = 0;
    // A grey has no chroma to divide by, and its hue is left at 0.
    if (chroma > 0) {
        if (high == color.r)
            hue = std::fmod((color.g - color.b) / chroma + 6, 6.f);
        else if (high == color.g)
            hue = (color.b - color.r) / chroma + 2;
        else
            hue = (color.r - color.g) / chroma + 4;
    }
    return {hue / 6, high > 0 ? chroma / high : 0, high};
}

Color ColorPicker::GetColor() const { return FromHsv(hsv); }

void ColorPicker::SetColor(Color color) {
    Hsv wanted = ToHsv(color);
    // Greys, white and black come back with hue 0, which would throw the slider to red.
    if (wanted.y == 0) wanted.x = hsv.x;
    Set(wanted);
}

void ColorPicker::SetHex(std::string_view rrggbb) {
    std::uint32_t value = 0;
    const char* end = rrggbb.data() + rrggbb.size();
    // Parsing stops at the first character that is not a digit, so reaching the end proves that
    // all six were.
    if (rrggbb.size() != 6 || std::from_chars(rrggbb.data(), end, value, 16).ptr != end) return;
    SetColor(Rgb(value));
}

void ColorPicker::Choose(Hsv wanted) {
    const Color before = GetColor();
    Set(wanted);
    // Compares colours rather than parts: moving the hue of a grey is stored but raises nothing.
    if (GetColor() != before) changed(GetColor());
}

void ColorPicker::Set(Hsv wanted) {
    hsv = glm::clamp(wanted, Hsv(0), Hsv(1));
    if (hueSlider) hueSlider->SetValue(hsv.x);
}

void ColorPicker::UseHueSlider(Slider& slider) {
    hueSlider = slider;
    slider.SetValue(hsv.x);
    // Saturation and value are read when the slider moves, not when it is connected.
    slider.changed.Add([this](float hue) { Choose({hue, hsv.y, hsv.z}); });
}

ColorPicker* ColorField::Picker() const {
    for (Element* up = Parent(); up; up = up->Parent())
        if (auto* picker = dynamic_cast<ColorPicker*>(up)) return picker;
    return nullptr;
}

void ColorField::OnPress(std::optional<Vec2> point) {
    if (point) OnDrag(*point);
}

void ColorField::OnDrag(Vec2 point) {
    ColorPicker* picker = Picker();
    if (!picker) return;
    const Rect field = GetLayout().padding.Inside(Area());
    const float saturation = InverseLerp(field.min.x, field.max.x, point.x);
    // Screen y grows downwards, so the top of the field is full brightness.
    const float value = 1 - InverseLerp(field.min.y, field.max.y, point.y);
    picker->Choose({picker->GetHsv().x, saturation, value});
}

bool ColorField::OnStep(IVec2 direction) {
    ColorPicker* picker = Picker();
    if (!picker) return false;
    // The pad's up is negative y on the screen, and brightness rises upwards.
    // At an edge the step moves the focus on, so that the field can be left.
    const ColorPicker::Hsv hsv = picker->GetHsv();
    // A step is 0.05, and one cut short still counts: from 0.98 brightness goes to 1 and the focus
    // stays, and only the next step up changes nothing.
    const ColorPicker::Hsv wanted =
        glm::clamp(ColorPicker::Hsv(hsv.x, hsv.y + direction.x / stepsAcross, hsv.z - direction.y / stepsAcross),
                   ColorPicker::Hsv(0), ColorPicker::Hsv(1));
    if (wanted == hsv) return false;
    picker->Choose(wanted);
    return true;
}

}  // namespace forecourt
