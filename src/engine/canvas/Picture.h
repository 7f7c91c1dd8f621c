#pragma once

#include "engine/canvas/Element.h"
#include "engine/render/Texture.h"

namespace forecourt {

/// A texture or a patch of colour that may be filled only in part: a photo, a bar, a dial.
class Picture final : public Element {
public:
    /// How a texture of another shape goes into the rectangle.
    enum class Fit { Stretch, Whole, Crop };

    Picture() { look.color = {}; }

    Fit fit = Fit::Crop;
    /// Above 0 it is a ring of this width, filled clockwise.
    float ringWidth = 0;
    /// Whether a ring that is not full ends round, like a gauge, or square, like a slice of a pie.
    bool hasRoundEnds = true;

    void SetTexture(TexturePtr texture) { look.texture = std::move(texture); }
    /// 0 to 1. `look.fill` says which way it fills.
    void SetFill(float amount) { look.fill.amount = amount > 0 ? std::min(amount, 1.f) : 0; }
    float GetFill() const { return look.fill.amount; }

private:
    void PaintBackground(Overlay& overlay) const override;
    void PaintRing(Overlay& overlay) const;
    void PaintBar(Overlay& overlay) const;
    void PaintTexture(Overlay& overlay) const;
};

namespace tween {
/// On real time.
Tween FillTo(Picture& picture, float amount, float seconds);
}  // namespace tween

}  // namespace forecourt
