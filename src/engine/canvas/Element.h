#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/canvas/Glide.h"
#include "engine/canvas/Layout.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace forecourt {

class Canvas;

/// Where a widget eases in from whenever it is shown. It fades in as well.
struct Entrance {
    Vec2 offset;
    float scale = 1;
};

/// A rectangle on a canvas: a panel, a group, and the base of every other widget. Each node of a screen has exactly
/// one, and is laid out, drawn and pointed at through it. The node's own position plays no part.
class Element : public Behaviour {
public:
    /// When it keeps the pointer from whatever lies beneath it.
    enum class Catch {
        WhenFilled,
        Always,
        /// Nor does anything inside it.
        Never,
        /// Outside its rectangle too.
        Everywhere
    };
    using Painter = std::function<void(Overlay&, const Rect&)>;

    // These apply to everything inside it too, and move none of its neighbours.
    float alpha = 1;
    Vec2 offset, scale{1};
    /// Degrees clockwise.
    float rotation = 0;
    std::optional<Entrance> entrance;

    BoxLook look{.color = {1, 1, 1, 0}};
    std::optional<BoxShadow> shadow;
    /// Paints over the background and under the children.
    Painter painter;
    /// Whether its background covers the whole canvas, reserved insets too.
    bool bleeds = false;
    bool clipsChildren = false;

    Catch catches = Catch::WhenFilled;
    /// The mouse has come over it or something inside it, or has left.
    Event<bool> hoverChanged;

    void SetActive(bool on) { GetNode().SetActive(on); }
    bool IsActiveSelf() const { return GetNode().IsActiveSelf(); }
    /// Whether it is active on a canvas and not faded out.
    bool IsVisible() const;
    bool IsTransparent() const { return alpha < 0.01f; }
    bool IsHovered() const { return isHovered; }

    /// Switches off every control inside it too.
    void SetInteractable(bool on) { isInteractable = on; }
    bool IsInteractable() const { return isInteractable; }
    bool IsInteractableInTree() const;

    /// The colour of a text or an icon; of anything else, the background.
    virtual void SetColor(Color color) { look.color = color; }
    virtual Color GetColor() const { return look.color; }

    const Layout& GetLayout() const { return layout; }
    /// For a change right now: do not keep the reference.
    Layout& EditLayout();

    Element* Parent() const;
    /// The active ones, from back to front.
    std::vector<Element*> Children() const;
    Canvas* GetCanvas() const;

    // Each of these brings the layout up to date first. Its own space starts at its top left corner.
    Vec2 Size() const;
    Transform2D ToCanvas() const;
    Rect RectOnCanvas() const;
    Rect RectInPixels() const;
    /// The point of its own space that shows at that pixel.
    Vec2 FromPixel(Vec2 pixel) const;
    /// Sets `offset` so that its pivot, or else its top left corner, shows at that pixel: for tooltips and markers.
    void MoveToPixel(Vec2 pixel);

protected:
    /// To be called when `ContentWidth` or `ContentHeight` may have changed.
    void InvalidateLayout();
    /// Its rectangle in its own space, as last laid out.
    Rect Area() const { return {{}, placed.Size()}; }

    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnHover(bool) {}

    /// The room that its content asks for, without the padding.
    virtual float ContentWidth();
    virtual float ContentHeight(float width);
    /// Lays out what is inside it, for a size that is new or content that has changed.
    virtual void Arrange(Vec2 size);
    /// How far its children are moved from where they were laid out.
    virtual Vec2 ChildShift() const { return {}; }

    /// Adds its fading, scaling and the like to the overlay's state.
    virtual void ApplyEffects(Overlay& overlay) const;
    virtual void PaintBackground(Overlay& overlay) const;
    virtual void PaintContent(Overlay&) const {}
    virtual void PaintOverChildren(Overlay&) const {}

private:
    friend class Canvas;
    friend class FlowLayout;
    friend class Pointers;

    void OnEnable() final;
    void OnDisable() final;
    void OnChildrenChanged() final { InvalidateLayout(); }

    float NaturalWidth();
    float HeightFor(float width);
    void Place(const Rect& inParent);
    void LayOutCanvas() const;
    Transform2D ToParent() const;

    void Paint(Overlay& overlay) const;
    /// The frontmost thing, of it and all inside it, that catches a pointer at that point of its parent's space.
    Element* Pick(Vec2 inParent);
    void SetHovered(bool on);

    Layout layout;
    Rect placed;
    std::optional<float> naturalWidth, measuredWidth;
    float measuredHeight = 0;
    bool isArranged = false, isInteractable = true, isHovered = false;
    Glide entered{0.22f};
};

/// These run on real time, so they play while the game is paused.
namespace tween {
Tween Fade(Element& element, float alpha, float seconds);
Tween Slide(Element& element, Vec2 offset, float seconds);
Tween Zoom(Element& element, float scale, float seconds);
Tween Turn(Element& element, float degrees, float seconds);
Tween Tint(Element& element, Color color, float seconds);
/// Gives it a fixed height, starting from the one it has.
Tween Height(Element& element, float height, float seconds);
}  // namespace tween

}  // namespace forecourt
