#pragma once

#include "engine/canvas/Element.h"

namespace forecourt {

/// Shows as much of its children as fits, and scrolls to the rest: sideways when it is a row, otherwise up and down.
class ScrollView final : public Element {
public:
    ScrollView();

    Color barColor{1, 1, 1, 0.3f};

    /// How far it is scrolled, and how far it could be.
    float Position() const;
    float Range() const;
    /// 0 for x, 1 for y.
    int Axis() const { return GetLayout().flow == Flow::Row ? 0 : 1; }

    void ScrollTo(float wanted);
    /// It stays at the end as the content grows, until it is scrolled again.
    void ScrollToEnd();
    /// Says whether it moved.
    bool ScrollBy(float distance);
    /// Scrolls just far enough to show that widget.
    void Reveal(const Element& inside);

    /// The nearest one around that widget.
    static ScrollView* Around(const Element& element);

private:
    friend class Pointers;

    // A pointer's hold on it. Points are in its own space.
    void Grab(Vec2 point);
    void Drag(Vec2 point);
    void LetGo() { isHeld = false; }
    bool IsOnBar(Vec2 point) const;

    void OnUpdate() override;
    void OnHide() override;
    void Arrange(Vec2 size) override;
    Vec2 ChildShift() const override;
    void PaintOverChildren(Overlay& overlay) const override;
    Rect Thumb() const;

    /// It may lie beyond the range, which is only known after a layout.
    float position = 0;
    float range = 0, speed = 0, heldAt = 0, draggedInFrame = 0;
    bool isHeld = false, isHeldByBar = false;
};

}  // namespace forecourt
