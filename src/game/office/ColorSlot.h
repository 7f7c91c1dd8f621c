#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Element;
class PaintPanel;

/// A swatch of the paint booth's screen: clicking it chooses its colour.
class ColorSlot final : public Behaviour {
public:
    int id = 0;
    /// Shows the colour.
    Ref<Element> colorBody;
    Ref<PaintPanel> paintPanel;

    void Init(PaintPanel& panel, Color color);
    void Click();
    Color GetColor() const { return color; }

private:
    Color color;
};

}  // namespace forecourt
