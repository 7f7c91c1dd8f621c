#pragma once

#include <map>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Ref.h"

namespace forecourt {

class Control;
class Element;
class ScrollView;

/// Works the widgets with the mouse and the fingers. Only `Canvases` drives it.
class Pointers {
public:
    void HandleInput();

private:
    /// The mouse button or a finger, from going down to coming up.
    struct Touch {
        Vec2 start;
        Ref<Control> control;
        /// What a drag would scroll.
        Ref<ScrollView> list;
        bool isScrolling = false;
    };

    void Handle(const input::PointerMovedTo& moved);
    void Handle(const input::ControlChanged& change);
    void Handle(const input::Scrolled& scrolled);
    void Handle(const input::FingerChanged& finger);
    void Handle(const auto&) {}

    void Down(Touch& touch, Vec2 pixel);
    void Move(Touch& touch, Vec2 pixel);
    void Up(Touch& touch, Vec2 pixel);
    static void Cancel(Touch& touch);
    static void StartScrolling(Touch& touch, Vec2 pixel);
    void Hover(Element* pointedAt);

    Vec2 mousePosition;
    /// Whether the mouse was used more recently than a finger, the arrows or a pad.
    bool isMouseInUse = false;
    Touch mouse;
    std::map<int, Touch> fingers;
    /// What the mouse is over, and everything around that.
    std::vector<Ref<Element>> hovered;
};

}  // namespace forecourt
