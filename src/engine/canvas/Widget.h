#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/canvas/Element.h"
#include "engine/canvas/Wording.h"
#include "engine/canvas/text/TextStyle.h"
#include "engine/render/Texture.h"

namespace forecourt {

class Widget;
using Widgets = std::vector<Widget>;
using Callback = std::function<void()>;

/// The description of a part of a screen. `Mount` makes the nodes, as often as it is asked to.
///
///     Mount(list, Row({Icon("star", 32), Text("ui_skill").Grow().Bind(nameText)}).Gap(12).Named("skill"));
class Widget {
public:
    /// One node with an element of that class, made from `args`.
    template <std::derived_from<Element> T, class... Args>
    static Widget Of(std::string name, Args... args) {
        return Widget(std::move(name), [=](Node& node) -> Element& { return node.Add<T>(args...); });
    }
    /// A screen with its rules: adds a `T` to the node, and makes on the same node what `declare(T&)` describes.
    template <std::derived_from<Behaviour> T>
    static Widget RuledBy(std::function<Widget(T&)> declare) {
        return Widget("", [=](Node& node) -> Element& { return declare(node.Add<T>()).BuildOn(node); });
    }

    /// What the robot player and messages call it.
    Widget& Named(std::string name);
    /// Adds children after those it has.
    Widget& Holding(Widgets children);
    /// Calls `use` with its node, or with the first `T` on or inside it, before anything there wakes.
    template <class T = Node>
    Widget& With(std::type_identity_t<std::function<void(T&)>> use) {
        return Then([use = std::move(use)](Element& element) { use(Find<T>(element.GetNode())); });
    }
    /// Points `ref` at its node, or at the first `T` on or inside it.
    template <class T>
    Widget& Bind(Ref<T>& ref) {
        return With<T>([&ref](T& found) { ref = found; });
    }
    template <class T>
    Widget& Bind(std::vector<Ref<T>>& refs) {
        return With<T>([&refs](T& found) { refs.emplace_back(found); });
    }

    // Its size and place: see `Layout`.
    Widget& Width(float width);
    Widget& Height(float height);
    Widget& Size(float width, float height) { return Width(width).Height(height); }
    Widget& Size(float side) { return Size(side, side); }
    Widget& MinWidth(float width);
    Widget& MaxWidth(float width);
    Widget& MinHeight(float height);
    Widget& MaxHeight(float height);
    Widget& Grow(float share = 1);
    Widget& AlignSelf(Align align);
    Widget& Margin(Edges margin);
    Widget& At(Anchor anchor, Vec2 offset = {});
    Widget& Pivot(Vec2 shares);

    // Its children's places
    Widget& Flowing(Flow flow, int columns = 1);
    Widget& Padding(Edges padding);
    Widget& Gap(float gap);
    Widget& Justify(Align justify);
    Widget& AlignChildren(Align align);

    // Its look
    Widget& Hidden(bool isHidden = true);
    Widget& Alpha(float alpha);
    Widget& Background(Color color);
    Widget& Gradient(Color from, Color to, Towards towards = Towards::Down);
    Widget& Rounded(Corners corners);
    Widget& Border(float width, Color color);
    Widget& Shadowed(BoxShadow shadow = {});
    /// Its background covers the whole canvas.
    Widget& Bleeding();
    Widget& Clipped();
    Widget& Painted(Element::Painter painter);
    Widget& EasingIn(Entrance entrance = {});
    /// The colour of a text, an icon or a picture.
    Widget& Tinted(Color color);

    // The first text on or inside it
    Widget& Styled(std::function<void(TextStyle&)> change);
    Widget& FontSize(float size);
    Widget& Bold();
    Widget& TextAligned(TextAlign align);
    /// It never wraps: it shrinks as far as `minSize`, and is then cut.
    Widget& OneLine(float minSize = 0);
    /// It wraps onto at most that many lines, shrinks as far as `minSize`, and is then cut.
    Widget& Lines(int most, float minSize = 0);

    // The first button on or inside it
    Widget& OnClick(Callback call);
    Widget& OnHold(std::function<void(bool)> call);

    // Input
    Widget& OnHover(std::function<void(bool)> call);
    Widget& Disabled(bool isDisabled = true);
    /// Pointers reach whatever is beneath it.
    Widget& PassThrough();
    /// The focus starts on the first control on or inside it.
    Widget& FocusedFirst();
    /// No control on or inside it takes the focus.
    Widget& Unfocusable();
    /// Arrows and pads reach the controls inside it.
    Widget& Navigable();
    /// Navigable, and nothing beneath it can be worked.
    Widget& Modal();
    /// Modal, and while it shows the pointer is free and the game hears no controls, not even Escape.
    Widget& PopUp();
    /// What Escape and the pad's cancel button do while it is the newest layer. It makes it navigable at least.
    Widget& OnCancel(Callback call);
    /// While it shows, canvases keep their widgets this far from the screen's edges.
    Widget& Reserving(Edges edges);

private:
    friend Element& Mount(Node& parent, const Widget& widget);
    using Maker = std::function<Element&(Node&)>;

    Widget(std::string name, Maker make) : name(std::move(name)), make(std::move(make)) {}
    Widget& Then(std::function<void(Element&)> step);
    Element& BuildOn(Node& node) const;

    [[noreturn]] static void FailMissing(const Node& node, const std::type_info& type);
    template <class T>
    static T& Find(Node& node) {
        if constexpr (std::same_as<T, Node>)
            return node;
        else if (T* found = node.GetInChildren<T>())
            return *found;
        else
            FailMissing(node, typeid(T));
    }

    std::string name;
    Maker make;
    std::vector<std::function<void(Element&)>> steps;
};

/// Makes the widget as the last child of a canvas or of another widget. It wakes once it is whole.
Element& Mount(Node& parent, const Widget& widget);
inline Element& Mount(Element& parent, const Widget& widget) { return Mount(parent.GetNode(), widget); }
/// Mounts a screen with its rules, as `Widget::RuledBy` makes them, and returns the rules.
template <std::derived_from<Behaviour> T>
T& MountRuled(Node& parent, Widget (*declare)(T&)) {
    return *Mount(parent, Widget::RuledBy<T>(declare)).GetNode().template Get<T>();
}

/// Mounts a pop-up in front of everything on the canvas of `opener`, below it or, without room there, above it.
/// It is destroyed by Escape, by a press outside it, and when `opener` is hidden.
Element& MountPopover(Element& opener, Widget widget);

/// One in front of the other. A child fills it, unless the child has a size or an anchor.
Widget Stack(Widgets children = {});
/// Side by side, centred from top to bottom.
Widget Row(Widgets children = {});
/// From the top down, each as wide as the column.
Widget Column(Widgets children = {});
Widget WrappingRow(Widgets children = {});
Widget Grid(int columns, Widgets children = {});
/// Takes the room that is left in a row or column.
Widget Spacer();

/// A `Label`.
Widget Text(Wording wording = {}, const TextStyle& style = {});
/// A `Symbol`.
Widget Icon(std::string icon, float size);
/// A `Picture`. It has no size of its own.
Widget PictureOf(TexturePtr texture = {});
/// A `Picture` of one colour that fills in that way.
Widget Filled(Color color, Fill fill = {});
/// A `Button` that holds its children in a centred row.
Widget Clickable(Widgets children = {}, Callback onClick = {});
/// A `ScrollView` that holds its children in a column.
Widget Scrolling(Widgets children = {});

}  // namespace forecourt
