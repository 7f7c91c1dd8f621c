/*
 * Keeps the run's canvases sorted from back to front, so painting walks the list forwards and
 * picking walks it backwards. Painting is driven by the overlays' `collecting` event, input by
 * `HandleInput`, where the pointers go before the focus.
 */
#include "engine/canvas/Canvases.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Focus.h"
#include "engine/canvas/Pointers.h"
#include "engine/input/Input.h"
#include "engine/render/Overlays.h"

namespace forecourt {

Canvases::Canvases() {
    painting = PerRun<Overlays>().collecting.Subscribe([this](Overlays& overlays) {
        // Settled before any canvas paints, as controls compare themselves with it while painting.
        PerRun<Focus>().ringed = Focus::IsRingShown() ? Focus::Current() : nullptr;
        for (Canvas* canvas : canvases) canvas->PaintInto(overlays);
    });
}

const std::vector<Canvas*>& Canvases::All() { return PerRun<Canvases>().canvases; }

Element* Canvases::Pick(Vec2 pixel) {
    for (auto canvas = All().rbegin(); canvas != All().rend(); ++canvas)
        if (Element* found = (*canvas)->PickAt(pixel)) return found;
    return nullptr;
}

bool Canvases::IsPointerOverWidget() {
    // Where the mouse was left means nothing to someone who is using their fingers.
    if (!Input::Fingers().empty()) return std::ranges::any_of(Input::Fingers(), IsOverWidget, &Finger::position);
    return !Input::IsPointerCaptured() && IsOverWidget(Input::PointerPosition());
}

Edges Canvases::Reserved() {
    Edges most;
    // Each side takes the largest claim, not the sum: left insets of 40 and 60 reserve 60.
    for (const Inset* inset : PerRun<Canvases>().insets)
        for (const auto side : {&Edges::left, &Edges::top, &Edges::right, &Edges::bottom})
            most.*side = std::max(most.*side, inset->edges.*side);
    return most;
}

void Canvases::HandleInput() {
    PerRun<Pointers>().HandleInput();
    PerRun<Focus>().HandleInput();
}

void Canvases::Add(Canvas& canvas) {
    // False sorts before true, so canvases in the world come first, whatever their order.
    const auto depth = [](const Canvas* one) { return std::pair(!one->IsInWorld(), one->SortOrder()); };
    std::vector<Canvas*>& all = PerRun<Canvases>().canvases;
    // The upper bound puts a newcomer after its equals, so of two with the same order the one
    // shown last is in front.
    all.insert(std::ranges::upper_bound(all, depth(&canvas), {}, depth), &canvas);
}

}  // namespace forecourt
