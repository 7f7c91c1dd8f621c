#pragma once

#include <string_view>

#include "engine/canvas/Control.h"
#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace forecourt {

class Slider;

/// A colour chosen by its hue on a slider and by its saturation and brightness on a field, both among its children.
/// It is opaque; setting it from code raises nothing.
class ColorPicker final : public Element {
public:
    /// Hue, saturation and value, each 0 to 1.
    using Hsv = Vec3;

    /// The player has changed it.
    Event<Color> changed;
    /// The slider of its hue, from 0 to 1, which it keeps in step and listens to.
    void UseHueSlider(Slider& slider);
    Slider* HueSlider() const { return hueSlider; }

    Color GetColor() const;
    Hsv GetHsv() const { return hsv; }
    void SetColor(Color color);
    /// Six hexadecimal digits, RRGGBB; anything else is ignored.
    void SetHex(std::string_view rrggbb);
    /// What its parts call as the player moves them.
    void Choose(Hsv wanted);

    static Color FromHsv(Hsv hsv);
    static Hsv ToHsv(Color color);

private:
    /// Only the slider knows the hue of a grey; it is kept when a grey is set.
    void Set(Hsv wanted);

    Hsv hsv{0, 0, 1};
    Ref<Slider> hueSlider;
};

/// The saturation (across) and brightness (upwards) of the picker that it lies in.
class ColorField final : public Control {
public:
    ColorPicker* Picker() const;

private:
    void OnPress(std::optional<Vec2> point) override;
    void OnDrag(Vec2 point) override;
    bool OnStep(IVec2 direction) override;
    bool KeepsDrag() const override { return true; }
};

}  // namespace forecourt
