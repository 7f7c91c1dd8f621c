/*
 * Mounts a bubble for each line under `parent` and remembers it in `lastSlots`, so that the whole
 * talk can be removed at once.
 */
#include "game/ui/DialoguePanel.h"

#include "engine/canvas/ScrollView.h"
#include "game/ui/DialogueSlot.h"

namespace forecourt {

void DialoguePanel::AddDialogue(const std::string& v, bool isLeft) {
    if (!parent) return;
    Element& made = Mount(*parent, slotPrefab);
    DialogueSlot* slot = made.GetNode().GetInChildren<DialogueSlot>();
    if (!slot) return;
    slot->Init(v, isLeft);
    lastSlots.emplace_back(*slot);
    // Scrolling at once would use the column's length before the new bubble is laid out.
    After(relayoutSeconds, [this] {
        if (verticalLayoutGroup) verticalLayoutGroup->ScrollToEnd();
    });
}

void DialoguePanel::RemoveAllDialogue() {
    for (const Ref<DialogueSlot>& slot : lastSlots)
        if (slot) slot->GetNode().Destroy();
    lastSlots.clear();
}

}  // namespace forecourt
