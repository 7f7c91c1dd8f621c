#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Widget.h"

namespace forecourt {

class DialogueSlot;
class ScrollView;

/// The column of bubbles in which a trade talk is shown, oldest at the top.
class DialoguePanel final : public Behaviour {
public:
    /// A bubble, with a `DialogueSlot` on it.
    Widget slotPrefab = Stack();
    /// The column the bubbles go in.
    Ref<Element> parent;
    /// The column scrolls, so that the newest line stays in sight.
    Ref<ScrollView> verticalLayoutGroup;
    std::vector<Ref<DialogueSlot>> lastSlots;

    /// `isLeft` for the player's line.
    void AddDialogue(const std::string& v, bool isLeft);
    void RemoveAllDialogue();

private:
    /// Once the newest bubble has its size.
    static constexpr float relayoutSeconds = .1f;
};

}  // namespace forecourt
