/*
 * Finds widgets on the canvases by name or type, and works out why a press on one would fail. The
 * list queries start from one walk over all canvases and filter what it gathers, so they share its
 * order and its idea of visible. ObstacleTo asks its questions in a fixed order and answers with
 * the first that applies, ending with a real pick at the widget's middle. Find joins the two,
 * preferring a match without an obstacle. Nothing is kept between calls.
 */
#include "engine/canvas/Inspection.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"

namespace forecourt::inspection {
namespace {

// A parent is added before its children, which gives the order from back to front. A transparent
// element ends the walk there, so its children are left out even if they are opaque themselves.
void GatherVisible(Element& element, std::vector<Element*>& visible) {
    if (element.IsTransparent()) return;
    visible.push_back(&element);
    for (Element* child : element.Children()) GatherVisible(*child, visible);
}

std::vector<Element*> AllVisible() {
    std::vector<Element*> visible;
    for (Canvas* canvas : Canvases::All()) GatherVisible(*canvas, visible);
    return visible;
}

// Matches from the last part of the name backwards. For "menu/shop/buy" the node must be called
// "buy", and some node above it must match "menu/shop" in the same way; other nodes may lie
// between them.
bool IsCalled(const Node& node, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (node.name == name) return true;
    if (slash == name.npos || node.name != name.substr(slash + 1)) return false;
    // A parent that fails does not end the search, as one further up may still match the rest.
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (IsCalled(*above, name.substr(0, slash))) return true;
    return false;
}

/// The outermost, of the element and all around it, that `holds` for.
const Element* Outermost(const Element& element, const auto& holds) {
    // Each match replaces the one before, so when both a panel and its button are switched off,
    // the panel is named.
    const Element* found = nullptr;
    for (const Element* one = &element; one; one = one->Parent())
        if (holds(*one)) found = one;
    return found;
}

}  // namespace

std::string Obstacle::Describe() const {
    const std::string path = cause ? cause->GetNode().Path() : "";
    switch (kind) {
        case Kind::None: return "within reach";
        case Kind::Hidden: return "hidden: " + path + " is switched off";
        case Kind::Transparent: return "transparent: " + path + " is faded out";
        case Kind::Disabled: return "disabled: " + path + " takes no input";
        case Kind::Clipped: return "clipped by " + path;
        case Kind::OffScreen: return "off the screen";
        case Kind::Covered: return "covered by " + path;
    }
    return {};
}

Obstacle ObstacleTo(const Element& element) {
    using enum Obstacle::Kind;
    const Canvas* canvas = element.GetCanvas();
    // Asked before the canvas is, so a switched off widget without a canvas counts as hidden and
    // names its cause.
    if (const Element* cause = Outermost(element, std::not_fn(&Element::IsLive))) return {Hidden, cause};
    if (!canvas) return {OffScreen};
    if (const Element* cause = Outermost(element, std::mem_fn(&Element::IsTransparent))) return {Transparent, cause};
    if (!canvas->takesInput) return {Disabled, canvas};
    const auto isDeaf = [](const Element& one) {
        return !one.IsInteractable() || one.catches == Element::Catch::Never;
    };
    if (const Element* cause = Outermost(element, isDeaf)) return {Disabled, cause};

    const Rect rect = element.RectInPixels();
    const Vec2 middle = rect.Centre();
    // The middle alone decides: a widget that is cut at its edge is not clipped as long as its
    // centre shows.
    const auto clips = [&](const Element& one) { return one.clipsChildren && !one.RectInPixels().Contains(middle); };
    if (rect.IsEmpty()) return {OffScreen};
    if (const Element* cause = Outermost(element, clips)) return {Clipped, cause};
    if (!Rect{{}, PerRun<Screen>().size}.Contains(middle)) return {OffScreen};

    // A text on a button is pressed through the button around it.
    const Element* hit = Canvases::Pick(middle);
    const bool isReached =
        !hit || hit->GetNode().IsWithin(element.GetNode()) || element.GetNode().IsWithin(hit->GetNode());
    return isReached ? Obstacle{} : Obstacle{Covered, hit};
}

std::vector<Element*> FindAll(std::string_view name) {
    std::vector<Element*> found = AllVisible();
    std::erase_if(found, [&](const Element* element) { return !IsCalled(element->GetNode(), name); });
    return found;
}

Element* Find(std::string_view name) {
    const std::vector<Element*> visible = FindAll(name);
    for (Element* element : visible)
        if (!ObstacleTo(*element)) return element;
    // The list runs from back to front, so this is the frontmost match, though something blocks
    // it.
    if (!visible.empty()) return visible.back();
    // Goes through the scene instead of the visible list, so it can also find what is faded out.
    for (Element* element : Scenes::Root().Parent()->GetAllInChildren<Element>())
        if (IsCalled(element->GetNode(), name)) return element;
    return nullptr;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Element* element : AllVisible()) {
        if (const auto* label = dynamic_cast<const Label*>(element)) texts.push_back(label->GetShownText());
        if (const auto* field = dynamic_cast<const TextField*>(element)) texts.push_back(field->GetText());
    }
    // Empty texts are dropped, so an index here does not match one in the list of widgets.
    std::erase(texts, "");
    return texts;
}

std::vector<const Label*> OverflowingLabels() {
    std::vector<const Label*> labels;
    for (const Element* element : AllVisible())
        if (const auto* label = dynamic_cast<const Label*>(element); label && label->Overflows())
            labels.push_back(label);
    return labels;
}

std::vector<const Label*> ShrunkLabels(float smallest) {
    std::vector<const Label*> labels;
    // The smaller of both sizes is the limit. With `smallest` at 16, a label styled at 30 is
    // listed once it falls below 16, but one styled at 12 only below 12, so small print that did
    // not shrink stays out.
    for (const Element* element : AllVisible())
        if (const auto* label = dynamic_cast<const Label*>(element);
            label && label->FittedSize() < std::min(label->Style().size, smallest))
            labels.push_back(label);
    return labels;
}

}  // namespace forecourt::inspection
