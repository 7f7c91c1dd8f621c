#pragma once

#include <vector>

#include "engine/canvas/Layout.h"
#include "engine/scene/Event.h"

namespace forecourt {

class Canvas;
class Element;
class Inset;

/// The run's active canvases.
class Canvases {
public:
    /// From back to front: those in the world, then those on the screen.
    static const std::vector<Canvas*>& All();
    /// The frontmost widget that would catch a pointer at that pixel.
    static Element* Pick(Vec2 pixel);
    static bool IsOverWidget(Vec2 pixel) { return Pick(pixel) != nullptr; }
    /// Whether the mouse is free and over a widget, or a finger is on one.
    static bool IsPointerOverWidget();
    /// What the enabled insets reserve between them.
    static Edges Reserved();

    Canvases();

private:
    friend class App;
    friend class Canvas;
    friend class Inset;

    /// Works the widgets with this frame's input.
    static void HandleInput();
    static void Add(Canvas& canvas);

    std::vector<Canvas*> canvases;
    std::vector<const Inset*> insets;
    Subscription painting;
};

}  // namespace forecourt
