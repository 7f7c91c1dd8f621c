#include "engine/canvas/Focus.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/FocusLayer.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TextField.h"

namespace forecourt {
namespace {

/// How far a step scrolls a list that has no control to go to, in canvas units.
constexpr float scrollStep = 120;

/// How far it feels from one rectangle to another in that direction; nothing when it does not lie that way.
std::optional<float> Remoteness(const Rect& from, const Rect& to, IVec2 direction) {
    const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
    const float sign = static_cast<float>(direction[along]);
    const auto edge = [&](const Rect& rect, float side) { return (side > 0 ? rect.max : rect.min)[along] * sign; };
    if (to.Centre()[along] * sign <= edge(from, sign) || edge(to, -sign) <= from.Centre()[along] * sign) return {};

    // Staying in line matters more than being near, in a row most of all. The centres only settle ties.
    constexpr float centreWeight = 0.01f;
    const float asideWeight = along == 0 ? 100 : 8;
    const float aside = std::max({to.min[across] - from.max[across], from.min[across] - to.max[across], 0.f});
    return std::abs(edge(to, -sign) - edge(from, sign)) + aside * asideWeight +
           std::abs(to.Centre()[across] - from.Centre()[across]) * centreWeight;
}

}  // namespace

Focus::Reach::Reach() {
    if (PerRun<Focus>().layerCount == 0) return;
    for (Canvas* canvas : Canvases::All())
        if (canvas->takesInput) Gather(*canvas, nullptr);
}

void Focus::Reach::Gather(Element& element, FocusLayer* layer) {
    if (element.IsTransparent()) return;
    if (auto* own = element.GetNode().Get<FocusLayer>(); own && own->IsLive()) {
        if (own->kind != FocusLayer::Kind::Open) {
            controls.clear();
            layers.clear();
        }
        layers.push_back(layer = own);
    }
    if (auto* control = dynamic_cast<Control*>(&element); control && control->takesFocus && layer)
        controls.push_back({control, layer});
    for (Element* child : element.Children()) Gather(*child, layer);
}

Control* Focus::Reach::FocusIn(const FocusLayer& layer) const {
    Control* first = nullptr;
    for (const auto [control, itsLayer] : controls) {
        if (itsLayer != &layer) continue;
        // It stays while it is disabled, or a second press of submit would land on something else.
        if (control == layer.chosen) return control;
        if (control->IsUsable() && (!first || (control->isFocusedFirst && !first->isFocusedFirst))) first = control;
    }
    return first;
}

Control* Focus::Current() {
    Reach reach;
    std::ranges::sort(reach.layers, std::greater(), &FocusLayer::turn);
    for (const FocusLayer* layer : reach.layers)
        if (Control* control = reach.FocusIn(*layer)) return control;
    return nullptr;
}

void Focus::Set(Control& control) {
    PerRun<Focus>().Choose(control);
    for (ScrollView* list = ScrollView::Around(control); list; list = ScrollView::Around(*list)) list->Reveal(control);
}

Control* Focus::Neighbour(const Control& from, IVec2 direction) {
    const Rect origin = from.RectInPixels();
    const ScrollView* ownList = ScrollView::Around(from);
    Control* best = nullptr;
    std::pair<bool, float> bestCost;
    for (const auto [control, layer] : Reach().controls) {
        if (control == &from || !control->IsUsable()) continue;
        // A list is gone through to its end before it is left, and entered only where it shows.
        const ScrollView* list = ScrollView::Around(*control);
        const Rect rect = control->RectInPixels();
        if (list && !from.GetNode().IsWithin(list->GetNode()) && !list->RectInPixels().Overlaps(rect)) continue;
        const std::optional<float> remoteness = Remoteness(origin, rect, direction);
        if (!remoteness) continue;
        const std::pair cost(ownList && direction[ownList->Axis()] != 0 && list != ownList, *remoteness);
        if (!best || cost < bestCost) std::tie(best, bestCost) = std::pair(control, cost);
    }
    return best;
}

bool Focus::IsRingShown() { return PerRun<Focus>().isRingShown; }

void Focus::HandleInput() {
    const DeviceKind device = Input::LastDevice();
    if (device == DeviceKind::Gamepad || device == DeviceKind::Wheel) isRingShown = true;

    if (Input::WasCancelled()) Cancel();
    if (editing) HandleTyping();
    if (const IVec2 direction = Input::Navigation(); direction != IVec2()) Step(direction);
    HandleSubmit();
}

void Focus::HandleTyping() {
    for (const Keystroke& keystroke : Input::Keystrokes())
        if (editing) editing->Apply(keystroke);
    if (!editing) return;
    const Control* current = Current();
    const bool hasLostFocus =
        editing->GetNode().GetInParents<FocusLayer>() && current != editing && !IsOnScreenKey(current);
    if (hasLostFocus || !editing->IsUsable()) editing->EndEditing();
}

void Focus::HandleSubmit() {
    if (Input::WasSubmitted() && !pressed) {
        Control* control = Worked();
        if (control && control->IsUsable() && !control->IsPressed()) {
            isRingShown = true;
            Set(*control);
            pressed = control;
            control->Press(std::nullopt);
        }
    }
    if (!pressed) return;
    const bool mayActivate = Input::HasFocus() && pressed->IsUsable() && pressed == Worked();
    if (!mayActivate || !Input::IsSubmitHeld()) std::exchange(pressed, nullptr)->Release(mayActivate);
}

void Focus::Step(IVec2 direction) {
    if (layerCount == 0) return;
    Control* current = Worked();
    if (current) {
        isRingShown = true;
        Set(*current);
        if (current->IsUsable() && current->OnStep(direction)) return;
        if (Control* next = Neighbour(*current, direction)) return Set(*next);
    }
    // With nowhere to go, the step scrolls what there is to read.
    for (const FocusLayer* layer : Reach().layers)
        for (ScrollView* list : layer->GetNode().GetAllInChildren<ScrollView>())
            if (const int way = direction[list->Axis()]; way != 0 && list->IsVisible())
                if (!list->GetNode().GetInChildren<Control>() && list->ScrollBy(way * scrollStep)) return;
}

Control* Focus::Worked() const {
    // While keys on the screen type into a field, the steps and presses go to them.
    return editing && !editing->Keys() ? editing.Get() : Current();
}

bool Focus::IsOnScreenKey(const Control* control) const {
    const Element* keys = editing ? editing->Keys() : nullptr;
    return keys && control && control->GetNode().IsWithin(keys->GetNode());
}

void Focus::Cancel() {
    if (editing) return editing->EndEditing();
    const Reach reach;
    if (!reach.layers.empty()) std::ranges::max(reach.layers, {}, &FocusLayer::turn)->cancelled();
}

void Focus::Choose(Control& control) {
    if (editing && editing != &control && !IsOnScreenKey(&control)) editing->EndEditing();
    // A part of a larger control, such as an arrow of a stepper, hands the focus to the whole.
    Control* whole = &control;
    while (whole && !whole->takesFocus) whole = whole->GetNode().Parent()->GetInParents<Control>();
    if (FocusLayer* layer = whole ? whole->GetNode().GetInParents<FocusLayer>() : nullptr) {
        layer->chosen = whole;
        layer->turn = ++turns;
    }
}

}  // namespace forecourt
