/*
 * Turns the events of the mouse and of fingers into presses, drags, scrolling and hovering.
 * HandleInput first cancels touches that may not go on, then handles the events in order, and
 * settles the hover last. Down fills a Touch with a control, a list or both; Move then drags the
 * control or scrolls the list, and Up releases. Once scrolling starts, the touch gives up its
 * control, so one movement never does both.
 */
#include "engine/canvas/Pointers.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Focus.h"
#include "engine/canvas/FocusLayer.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TextField.h"
#include "engine/input/Input.h"

namespace forecourt {
namespace {

/// How far a press may wander, in canvas units, before it scrolls the list instead.
constexpr float dragThreshold = 14;
constexpr float unitsPerNotch = 100;

/// The element itself or the nearest `T` around it, but never one outside a modal.
template <class T>
T* Nearest(Element* element) {
    // The cast comes before the check for a modal, so the modal itself can still be the answer.
    for (; element; element = element->Parent()) {
        if (T* found = dynamic_cast<T*>(element)) return found;
        if (element->catches == Element::Catch::Everywhere) break;
    }
    return nullptr;
}

ScrollView* ScrollableAround(Element* element) {
    ScrollView* list = Nearest<ScrollView>(element);
    if (!list || !list->IsInteractableInTree()) return nullptr;
    // A list whose content fits has nothing to scroll, so the next one around it gets the chance.
    return list->Range() > 0 ? list : ScrollableAround(list->Parent());
}

}  // namespace

void Pointers::HandleInput() {
    // Losing the window's focus lets go of everything, and that must not count as a click.
    const auto check = [](Touch& touch, bool mayPress) {
        if (!mayPress || !Input::HasFocus() || (touch.control && !touch.control->IsUsable())) Cancel(touch);
    };
    check(mouse, !Input::IsPointerCaptured());
    // A captured pointer concerns the mouse alone, so fingers may press regardless.
    for (auto& [id, touch] : fingers) check(touch, true);

    for (const InputEvent& event : Input::Events()) std::visit([this](const auto& one) { Handle(one); }, event);

    // Read after the events, so arrows or a pad win over a mouse that moved in the same frame.
    if (Input::Navigation() != IVec2()) isMouseInUse = false;
    Hover(isMouseInUse && !Input::IsPointerCaptured() ? Canvases::Pick(mousePosition) : nullptr);
}

void Pointers::Handle(const input::PointerMovedTo& moved) {
    mousePosition = moved.position;
    isMouseInUse = true;
    Move(mouse, mousePosition);
}

void Pointers::Handle(const input::ControlChanged& change) {
    if (change.path != Input::leftButton || Input::IsPointerCaptured()) return;
    isMouseInUse = true;
    if (change.value > 0)
        Down(mouse, mousePosition);
    else
        Up(mouse, mousePosition);
}

void Pointers::Handle(const input::Scrolled& scrolled) {
    if (Input::IsPointerCaptured()) return;
    // A row adds up both wheel axes, so an ordinary wheel scrolls it too: notches of x 0.5 and y
    // -1 move it by 150 units. A column takes y alone.
    if (ScrollView* list = ScrollableAround(Canvases::Pick(mousePosition)))
        list->ScrollBy(((list->Axis() == 0 ? scrolled.notches.x : 0) - scrolled.notches.y) * unitsPerNotch);
}

void Pointers::Handle(const input::FingerChanged& finger) {
    isMouseInUse = false;
    Touch& touch = fingers[finger.id];
    switch (finger.phase) {
        case input::FingerChanged::Phase::Down: return Down(touch, finger.position);
        case input::FingerChanged::Phase::Move: return Move(touch, finger.position);
        // Erased last, because `touch` refers into the map.
        case input::FingerChanged::Phase::Up: Up(touch, finger.position); fingers.erase(finger.id);
    }
}

void Pointers::Down(Touch& touch, Vec2 pixel) {
    // A touch that never came up is ended first, or its control would stay pressed once the touch
    // is overwritten.
    Cancel(touch);
    Element* hit = Canvases::Pick(pixel);
    Control* control = Nearest<Control>(hit);
    Focus& focus = PerRun<Focus>();
    focus.isRingShown = false;
    // Comes before the test for a hit, so a press on empty space also ends the editing.
    if (focus.editing && focus.editing != control) focus.editing->EndEditing();
    if (!hit) return;
    // A modal can be hit outside its own rectangle. That press is only reported, and the touch
    // stays empty, so the later move and release do nothing.
    if (auto* layer = hit->GetNode().Get<FocusLayer>(); layer && !hit->RectInPixels().Contains(pixel))
        return layer->pressedOutside();

    touch = {.start = pixel, .list = ScrollableAround(hit)};
    if (touch.list) {
        // A press halts a list that is still coasting.
        touch.list->speed = 0;
        if (touch.list->IsOnBar(touch.list->FromPixel(pixel))) return StartScrolling(touch, pixel);
    }
    // A control held by another pointer is left to it, but this touch keeps its list and can still
    // scroll.
    if (!control || !control->IsUsable() || control->IsPressed()) return;
    // Without a list, Move can't turn the drag into scrolling.
    if (control->KeepsDrag()) touch.list = nullptr;
    touch.control = control;
    focus.Choose(*control);
    control->Press(control->FromPixel(pixel));
}

void Pointers::Move(Touch& touch, Vec2 pixel) {
    if (touch.list && !touch.isScrolling) {
        // Both points are converted to the list's space, so the threshold holds at any scale, and
        // only movement along the list's axis counts.
        const Vec2 dragged = touch.list->FromPixel(pixel) - touch.list->FromPixel(touch.start);
        // Grabs at the start of the press instead of here. The Drag below then makes up the whole
        // distance, so after 20 units the content has moved 20 and lies under the finger.
        if (std::abs(dragged[touch.list->Axis()]) > dragThreshold) StartScrolling(touch, touch.start);
    }
    if (touch.list && touch.isScrolling)
        touch.list->Drag(touch.list->FromPixel(pixel));
    else if (touch.control && touch.control->IsPressed())
        touch.control->OnDrag(touch.control->FromPixel(pixel));
}

void Pointers::Up(Touch& touch, Vec2 pixel) {
    // Counts as a click only if the pointer comes up over the same control or something inside it.
    if (Control* control = touch.control) control->Release(Nearest<Control>(Canvases::Pick(pixel)) == control);
    Cancel(touch);
}

void Pointers::Cancel(Touch& touch) {
    // Emptied before the control and the list are told, so whatever they set off finds the touch
    // already over. For an empty touch nothing happens.
    const Touch ended = std::exchange(touch, {});
    if (ended.control) ended.control->Release(false);
    if (ended.list && ended.isScrolling) ended.list->LetGo();
}

void Pointers::StartScrolling(Touch& touch, Vec2 pixel) {
    if (Control* control = std::exchange(touch.control, nullptr)) control->Release(false);
    touch.isScrolling = true;
    touch.list->Grab(touch.list->FromPixel(pixel));
}

void Pointers::Hover(Element* pointedAt) {
    std::vector<Ref<Element>> now;
    for (; pointedAt; pointedAt = pointedAt->Parent()) now.emplace_back(pointedAt);
    // Elements in both the old and the new chain are skipped, so they don't lose their hover for a
    // moment when the mouse moves between their children.
    for (Element* before : std::exchange(hovered, now))
        if (before && std::ranges::find(now, before, &Ref<Element>::Get) == now.end()) before->SetHovered(false);
    for (Element* element : now) element->SetHovered(element->IsLive());
}

}  // namespace forecourt
