/*
 * Fills in a dialogue panel's view: a bubble prefab whose slot points at its own label, and a
 * scroll list justified to its end, which serves the panel both as parent and as layout group.
 */
#include "content/screens/ChatView.h"

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "game/ui/DialoguePanel.h"
#include "game/ui/DialogueSlot.h"

namespace forecourt {

Widget ChatView(DialoguePanel& panel) {
    constexpr float indent = 64, tail = 4;
    panel.slotPrefab = SpeechBubble({}, true).With([](Node& node) {
        auto& slot = node.Add<DialogueSlot>();
        // The bubble is itself the label, so both fields get the one component.
        slot.text = node.Get<Label>();
        slot.bubble = node.Get<Label>();
        slot.leftColor = theme::video;
        slot.rightColor = theme::control;
        slot.indent = indent;
        slot.radius = theme::panelRadius;
        slot.tail = tail;
    });
    return ScrollList().Named("chat").Justify(Align::End).Bind(panel.parent).Bind(panel.verticalLayoutGroup);
}

}  // namespace forecourt
