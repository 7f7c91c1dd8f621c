#pragma once

#include <optional>

#include "engine/canvas/Element.h"

namespace forecourt {

class Overlays;

/// The root of a tree of widgets: over the whole screen, or standing in the world.
class Canvas final : public Element {
public:
    /// A canvas on the screen is at least this large, and larger one way when the window has another shape.
    static constexpr Vec2 referenceSize{1920, 1080};

    struct FocusRing {
        Color color;
        float width = 4, gap = 4;
    };

    /// On the screen, over those of a lower order.
    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}
    /// In the world: centred on its node and facing the way that does, `size` units on `metresWide`.
    Canvas(Vec2 size, float metresWide);

    /// Whether it can be pointed at and hold the focus. In the world this starts off, and walls do not block it.
    bool takesInput = true;
    /// Whether its widgets keep clear of every `Inset`. Off for the canvas of whatever reserves them.
    bool avoidsInsets = true;
    /// Off for something in the world that shows through walls.
    bool isDepthTested = true;
    /// In the world, held before the camera: drawn with the held things, over the world.
    bool isHeld = false;
    FocusRing focusRing;

    bool IsInWorld() const { return standing.has_value(); }
    int SortOrder() const { return sortOrder; }
    /// All of it, insets too.
    Rect Extent() const;

    /// Nothing for a point behind the camera, or on a canvas that is seen from behind.
    std::optional<Vec2> PixelAt(Vec2 point) const;
    std::optional<Vec2> PointAt(Vec2 pixel) const;

private:
    friend class Canvases;
    friend class Element;

    struct Standing {
        Vec2 size;
        float metresPerUnit;
    };

    void OnShow() override;
    void OnHide() override;

    Mat4 ToWorld() const;
    /// Takes (x, y, 1) on the canvas to a multiple of (x, y, 1) in pixels.
    Mat3 Projection() const;
    Mat3 ProjectionThrough(const Mat4& worldToClip, Vec2 pixels) const;
    void LayOut();
    void PaintInto(Overlays& overlays);
    Element* PickAt(Vec2 pixel);

    int sortOrder = 0;
    std::optional<Standing> standing;
};

/// While it is enabled, canvases on the screen keep their widgets this far from its edges.
class Inset final : public Behaviour {
public:
    explicit Inset(Edges edges) : edges(edges) {}

    const Edges edges;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace forecourt
