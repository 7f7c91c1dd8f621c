/*
 * Sends choices through SetValue, which clamps the index and raises refreshed for the face; Choose
 * then raises changed, but only if the clamped index differs from the old one.
 */
#include "engine/canvas/Selector.h"

namespace forecourt {

void Selector::SetOptions(std::vector<Wording> newOptions) {
    options = std::move(newOptions);
    optionsChanged();
    // The old index may lie past the end of the new list, so it is clamped again, without raising
    // changed.
    SetValue(value);
}

void Selector::SetValue(int index) {
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    refreshed();
}

Wording Selector::Chosen() const { return options.empty() ? Wording() : options[value]; }

void Selector::Choose(int index) {
    const int before = value;
    SetValue(index);
    if (value != before) changed(value);
}

void Selector::Step(int by) {
    // Adding count keeps a negative step in range: with 3 options at index 0, a step of -4 gives
    // (0 - 1 + 3) % 3 = 2.
    if (const int count = static_cast<int>(options.size()); count > 0) Choose((value + by % count + count) % count);
}

bool Selector::OnStep(IVec2 direction) {
    // At either end the step moves the focus on, so that a row can be left.
    const int next = value + direction.x;
    if (!stepsSideways || direction.x == 0 || next < 0 || next >= std::ssize(options)) return false;
    Activated()(*this);
    Choose(next);
    return true;
}

}  // namespace forecourt
