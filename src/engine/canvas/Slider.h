#pragma once

#include "engine/canvas/Control.h"

namespace forecourt {

/// A number that is dragged along the width inside its padding, or stepped left and right. Its painter shows it.
class Slider final : public Control {
public:
    struct Range {
        float min = 0, max = 1;
        /// Above 0, the value is `min` plus a multiple of this.
        float step = 0;
    };

    explicit Slider(Range range) : range(range), value(range.min) { feedback.pressedScale = 1; }

    Event<float> changed;

    float GetValue() const { return value; }
    void SetValue(float wanted);
    void SetRange(Range newRange);
    /// How far along the range the value is, 0 to 1.
    float Share() const { return InverseLerp(range.min, range.max, value); }

private:
    void OnPress(std::optional<Vec2> point) override;
    void OnDrag(Vec2 point) override;
    bool OnStep(IVec2 direction) override;
    bool KeepsDrag() const override { return true; }
    void Change(float wanted);

    Range range;
    float value;
};

}  // namespace forecourt
