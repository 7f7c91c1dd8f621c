/*
 * Init ties a swatch to a panel and a colour and shows it; Click then passes that colour back to
 * the panel.
 */
#include "game/office/ColorSlot.h"

#include "engine/canvas/Element.h"
#include "engine/scene/Node.h"
#include "game/office/PaintPanel.h"

namespace forecourt {

void ColorSlot::Init(PaintPanel& panel, Color newColor) {
    paintPanel = panel;
    color = newColor;
    if (colorBody) colorBody->SetColor(color);
    GetNode().SetActive(true);
}

void ColorSlot::Click() {
    if (paintPanel) paintPanel->SelectColor(color);
}

}  // namespace forecourt
