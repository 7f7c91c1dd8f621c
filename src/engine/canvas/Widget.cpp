/*
 * Builds parts of a screen from descriptions. Chained calls store a name or append steps through
 * Then, without touching an element; Mount later adds a child node, on which BuildOn makes the
 * element, sets the name and runs the steps in order. A later step therefore overrides an earlier
 * one on the same property. Holding is such a step too, and mounts the children, so steps that
 * search the tree for a Label, Button or Control find only what earlier steps have made.
 * MountPopover adds the layer and the behaviour that keep a pop-up beside its opener and dismiss
 * it.
 */
#include "engine/canvas/Widget.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/FocusLayer.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Symbol.h"
#include "engine/system/Log.h"

namespace forecourt {
namespace {

/// The element's layer, made if need be, and of that kind at least.
FocusLayer& LayerOn(Element& element, FocusLayer::Kind kind) {
    FocusLayer* layer = element.GetNode().Get<FocusLayer>();
    if (!layer) layer = &element.GetNode().Add<FocusLayer>(kind);
    // The kind is raised and never lowered, so Modal().OnCancel(call) stays modal although
    // OnCancel asks only for Open.
    layer->kind = std::max(layer->kind, kind);
    // A layer that blocks what is beneath it has to catch pointers outside its own filled parts as
    // well.
    if (kind != FocusLayer::Kind::Open) element.catches = Element::Catch::Everywhere;
    return *layer;
}

/// Keeps a pop-up beside the widget that opened it, for as long as that is visible.
class Popover final : public Behaviour {
public:
    explicit Popover(Element& opener) : opener(opener) {}

    void Follow() {
        constexpr float gap = 12;
        Element& element = *GetNode().Get<Element>();
        const Rect room = element.Parent()->RectOnCanvas(), beside = opener->RectOnCanvas();
        const Vec2 size = element.Size();
        // With the room ending at 1080, an opener from 850 to 900 and a pop-up 200 high, 900 + 12
        // + 200 = 1112 does not fit, so the pop-up goes above, at 850 - 12 - 200 = 638.
        const bool fitsBelow = beside.max.y + gap + size.y <= room.max.y;
        const Vec2 corner{beside.min.x, fitsBelow ? beside.max.y + gap : beside.min.y - gap - size.y};
        // The lower bound is applied last, so a pop-up larger than the room keeps its top left
        // corner in sight. The offset counts from the parent's corner, which is why MountPopover
        // anchors it at the top left.
        element.offset = glm::max(glm::min(corner, room.max - size), room.min) - room.min;
    }

private:
    void OnLateUpdate() override {
        // The reference is tested first, because the opener may have been destroyed while the
        // pop-up was up.
        if (opener && opener->IsVisible())
            Follow();
        else
            GetNode().Destroy();
    }

    Ref<Element> opener;
};

}  // namespace

Widget& Widget::Named(std::string newName) {
    name = std::move(newName);
    return *this;
}

Widget& Widget::Holding(Widgets children) {
    if (children.empty()) return *this;
    // Shared, so that copying a description never copies the tree below it.
    return Then([shared = std::make_shared<const Widgets>(std::move(children))](Element& element) {
        // Runs while the parent is being built, so a second Holding mounts its children after
        // those of the first.
        for (const Widget& child : *shared) Mount(element, child);
    });
}

Widget& Widget::Width(float width) {
    return Then([=](Element& element) { element.EditLayout().width = width; });
}

Widget& Widget::Height(float height) {
    return Then([=](Element& element) { element.EditLayout().height = height; });
}

Widget& Widget::MinWidth(float width) {
    return Then([=](Element& element) { element.EditLayout().minSize.x = width; });
}

Widget& Widget::MaxWidth(float width) {
    return Then([=](Element& element) { element.EditLayout().maxSize.x = width; });
}

Widget& Widget::MinHeight(float height) {
    return Then([=](Element& element) { element.EditLayout().minSize.y = height; });
}

Widget& Widget::MaxHeight(float height) {
    return Then([=](Element& element) { element.EditLayout().maxSize.y = height; });
}

Widget& Widget::Grow(float share) {
    return Then([=](Element& element) { element.EditLayout().grow = share; });
}

Widget& Widget::AlignSelf(Align align) {
    return Then([=](Element& element) { element.EditLayout().alignSelf = align; });
}

Widget& Widget::Margin(Edges margin) {
    return Then([=](Element& element) { element.EditLayout().margin = margin; });
}

Widget& Widget::At(Anchor anchor, Vec2 offset) {
    return Then([=](Element& element) {
        element.EditLayout().anchor = anchor;
        // The offset belongs to the element and not to its layout, which lets Popover move it
        // after mounting.
        element.offset = offset;
    });
}

Widget& Widget::Pivot(Vec2 shares) {
    return Then([=](Element& element) { element.EditLayout().pivot = shares; });
}

Widget& Widget::Flowing(Flow flow, int columns) {
    return Then([=](Element& element) {
        element.EditLayout().flow = flow;
        // A count of 0 or less is taken as one column.
        element.EditLayout().columns = std::max(columns, 1);
    });
}

Widget& Widget::Padding(Edges padding) {
    return Then([=](Element& element) { element.EditLayout().padding = padding; });
}

Widget& Widget::Gap(float gap) {
    return Then([=](Element& element) { element.EditLayout().gap = gap; });
}

Widget& Widget::Justify(Align justify) {
    return Then([=](Element& element) { element.EditLayout().justify = justify; });
}

Widget& Widget::AlignChildren(Align align) {
    return Then([=](Element& element) { element.EditLayout().align = align; });
}

Widget& Widget::Hidden(bool isHidden) {
    return Then([=](Element& element) { element.SetActive(!isHidden); });
}

Widget& Widget::Alpha(float alpha) {
    return Then([=](Element& element) { element.alpha = alpha; });
}

Widget& Widget::Background(Color color) {
    return Then([=](Element& element) { element.look.color = color; });
}

Widget& Widget::Gradient(Color from, Color to, Towards towards) {
    return Then([=](Element& element) {
        element.look.color = from;
        element.look.endColor = to;
        element.look.gradient = towards;
    });
}

Widget& Widget::Rounded(Corners corners) {
    return Then([=](Element& element) { element.look.corners = corners; });
}

Widget& Widget::Border(float width, Color color) {
    return Then([=](Element& element) {
        element.look.borderWidth = width;
        element.look.borderColor = color;
    });
}

Widget& Widget::Shadowed(BoxShadow shadow) {
    return Then([=](Element& element) { element.shadow = shadow; });
}

Widget& Widget::Bleeding() {
    return Then([](Element& element) { element.bleeds = true; });
}

Widget& Widget::Clipped() {
    return Then([](Element& element) { element.clipsChildren = true; });
}

Widget& Widget::Painted(Element::Painter painter) {
    return Then([=](Element& element) { element.painter = painter; });
}

Widget& Widget::EasingIn(Entrance entrance) {
    return Then([=](Element& element) { element.entrance = entrance; });
}

Widget& Widget::Tinted(Color color) {
    return Then([=](Element& element) { element.SetColor(color); });
}

Widget& Widget::Styled(std::function<void(TextStyle&)> change) {
    // Changes a copy of the current style, so that chained calls add up: Bold().FontSize(20) keeps
    // the weight. On a row, it reaches the first label inside, provided that Holding came earlier
    // in the chain.
    return With<Label>([=](Label& label) {
        TextStyle style = label.Style();
        change(style);
        label.SetStyle(style);
    });
}

Widget& Widget::FontSize(float size) {
    return Styled([=](TextStyle& style) { style.size = size; });
}

Widget& Widget::Bold() {
    return Styled([](TextStyle& style) { style.weight = FontWeight::Bold; });
}

Widget& Widget::TextAligned(TextAlign align) {
    return Styled([=](TextStyle& style) { style.align = align; });
}

Widget& Widget::OneLine(float minSize) {
    return Styled([=](TextStyle& style) {
        style.wraps = false;
        style.hasEllipsis = true;
        style.minSize = minSize;
    });
}

Widget& Widget::Lines(int most, float minSize) {
    return Styled([=](TextStyle& style) {
        style.maxLines = most;
        style.hasEllipsis = true;
        style.minSize = minSize;
    });
}

Widget& Widget::OnClick(Callback call) {
    // An empty callback adds no step, so Clickable can be used without one, and no button is
    // looked for.
    return call ? With<Button>([=](Button& button) { button.clicked.Add(call); }) : *this;
}

Widget& Widget::OnHold(std::function<void(bool)> call) {
    return With<Button>([=](Button& button) { button.heldChanged.Add(call); });
}

Widget& Widget::OnHover(std::function<void(bool)> call) {
    return Then([=](Element& element) {
        // Only the WhenFilled setting is raised, so that an element without a background can still
        // be hovered. One that was set to Never by an earlier PassThrough keeps that.
        if (element.catches == Element::Catch::WhenFilled) element.catches = Element::Catch::Always;
        element.hoverChanged.Add(call);
    });
}

Widget& Widget::Disabled(bool isDisabled) {
    return Then([=](Element& element) { element.SetInteractable(!isDisabled); });
}

Widget& Widget::PassThrough() {
    return Then([](Element& element) { element.catches = Element::Catch::Never; });
}

Widget& Widget::FocusedFirst() {
    return With<Control>([](Control& control) { control.isFocusedFirst = true; });
}

Widget& Widget::Unfocusable() {
    return With([](Node& node) {
        // Reaches the controls that exist when this step runs; children added by a later Holding
        // keep their focus.
        for (Control* control : node.GetAllInChildren<Control>()) control->takesFocus = false;
    });
}

Widget& Widget::Navigable() {
    return Then([](Element& element) { LayerOn(element, FocusLayer::Kind::Open); });
}

Widget& Widget::Modal() {
    return Then([](Element& element) { LayerOn(element, FocusLayer::Kind::Modal); });
}

Widget& Widget::PopUp() {
    return Then([](Element& element) { LayerOn(element, FocusLayer::Kind::PopUp); });
}

Widget& Widget::OnCancel(Callback call) {
    // Asks for the lowest kind, which makes a layer where there is none and leaves a modal or
    // pop-up layer as it is. Each call adds another listener.
    return Then([=](Element& element) { LayerOn(element, FocusLayer::Kind::Open).cancelled.Add(call); });
}

Widget& Widget::Reserving(Edges edges) {
    return With([=](Node& node) { node.Add<Inset>(edges); });
}

Widget& Widget::Then(std::function<void(Element&)> step) {
    steps.push_back(std::move(step));
    return *this;
}

// The element must exist before the steps, which all receive it.
Element& Widget::BuildOn(Node& node) const {
    Element& element = make(node);
    // RuledBy passes an empty name, as the inner description it builds on the same node may
    // already have named it.
    if (!name.empty()) node.name = name;
    for (const auto& step : steps) step(element);
    return element;
}

void Widget::FailMissing(const Node& node, const std::type_info& type) {
    Log::Fatal("The widget {} holds no {}", node.Path(), type.name());
}

Element& Mount(Node& parent, const Widget& widget) {
    // Only reports the mistake: the child is still made below.
    if (!parent.Get<Element>())
        Log::Error("{} is neither a canvas nor a widget, so nothing shows on it", parent.Path());
    // The whole subtree is built inside the callback, so the steps have run by the time AddChild
    // returns and the element is fetched.
    return *parent.AddChild("", [&](Node& node) { widget.BuildOn(node); }).Get<Element>();
}

Element& MountPopover(Element& opener, Widget widget) {
    // Both calls append to the caller's description, so the top left anchor replaces one set
    // earlier, and PopUp makes the layer that is fetched below.
    Element& popover = Mount(*opener.GetCanvas(), widget.At(anchor::topLeft).PopUp());
    Node& node = popover.GetNode();
    FocusLayer& layer = *node.Get<FocusLayer>();
    // Either event destroys the node, and the layer with it.
    for (Event<>* dismissal : {&layer.cancelled, &layer.pressedOutside}) dismissal->Add([&node] { node.Destroy(); });
    // Follow is called once here to place the pop-up at once; OnLateUpdate repeats it from then
    // on.
    node.Add<Popover>(opener).Follow();
    return popover;
}

Widget Stack(Widgets children) { return Widget::Of<Element>("stack").Holding(std::move(children)); }

Widget Row(Widgets children) {
    // Named replaces the "stack" that Stack gave it, as a description holds a single name.
    return Stack(std::move(children)).Named("row").Flowing(Flow::Row).AlignChildren(Align::Centre);
}

Widget Column(Widgets children) { return Stack(std::move(children)).Named("column").Flowing(Flow::Column); }

// Row has already appended a step for Flow::Row; this later one overrides it and leaves the
// centring in place.
Widget WrappingRow(Widgets children) { return Row(std::move(children)).Flowing(Flow::WrappingRow); }

Widget Grid(int columns, Widgets children) {
    return Stack(std::move(children)).Named("grid").Flowing(Flow::Grid, columns);
}

Widget Spacer() { return Stack().Named("spacer").Grow(); }

Widget Text(Wording wording, const TextStyle& style) {
    // The style is set in the first step, so that FontSize or Bold chained by the caller changes
    // it afterwards instead of being overwritten.
    return Widget::Of<Label>("text").With<Label>([=](Label& label) {
        label.SetStyle(style);
        label.Set(wording);
    });
}

Widget Icon(std::string icon, float size) { return Widget::Of<Symbol>("icon", std::move(icon), size); }

Widget PictureOf(TexturePtr texture) {
    return Widget::Of<Picture>("picture").With<Picture>([=](Picture& picture) { picture.SetTexture(texture); });
}

Widget Filled(Color color, Fill fill) {
    return PictureOf().Tinted(color).With<Picture>([=](Picture& picture) { picture.look.fill = fill; });
}

Widget Clickable(Widgets children, Callback onClick) {
    // The layout steps are defaults: a Justify or Flowing that the caller chains to the result
    // runs later and wins.
    return Widget::Of<Button>("button")
        .Flowing(Flow::Row)
        .Justify(Align::Centre)
        .AlignChildren(Align::Centre)
        .OnClick(std::move(onClick))
        .Holding(std::move(children));
}

Widget Scrolling(Widgets children) { return Widget::Of<ScrollView>("list").Holding(std::move(children)); }

}  // namespace forecourt
