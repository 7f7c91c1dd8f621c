/*
 * Fills one bubble and gives it the side, colour and corners of its speaker.
 */
#include "game/ui/DialogueSlot.h"

#include "engine/canvas/Label.h"
#include "game/ui/DisplayLocalizedText.h"

namespace forecourt {

void DialogueSlot::Init(const std::string& v, bool left) {
    isLeft = left;
    if (text) DisplayLocalizedText(*text, v);
    if (!bubble) return;
    Layout& layout = bubble->EditLayout();
    layout.alignSelf = left ? Align::Start : Align::End;
    layout.margin.left = left ? 0 : indent;
    layout.margin.right = left ? indent : 0;
    bubble->look.color = left ? leftColor : rightColor;
    // The fourth corner takes `tail` on a left bubble, the third on a right one.
    bubble->look.corners = {radius, radius, left ? radius : tail, left ? tail : radius};
}

}  // namespace forecourt
