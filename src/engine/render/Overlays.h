#pragma once

#include <deque>

#include "engine/render/Overlay.h"
#include "engine/scene/Event.h"

namespace forecourt {

/// A draw list that stands in the world, unlit, hidden by whatever is in front of it.
struct WorldOverlay {
    Overlay overlay;
    /// From the overlay's (x, y, 0), y down, to the world.
    Mat4 toWorld;
    bool isDepthTested = true;
    /// Held before the camera: drawn with the held things, over the world.
    bool isHeld = false;
    /// From the camera.
    float distance = 0;
};

/// Where the flat things of a drawn frame are handed to the renderer: `PerRun<Overlays>()`.
class Overlays {
public:
    /// What the frame is seen through.
    struct View {
        Mat4 worldToClip;
        /// In pixels.
        IVec2 size;
    };

    /// Raised in drawn frames only, with the lists empty: whoever has something to show adds it now.
    Event<Overlays&> collecting;

    /// In pixels from the top left corner, over everything else.
    Overlay screen;
    /// Starts the list of something flat that covers `extent` of its own space. Null when that is out of sight.
    Overlay* AddToWorld(const Mat4& toWorld, const Rect& extent, bool isDepthTested = true, bool isHeld = false);

    /// For the renderer: empties the lists and raises `collecting`.
    void Collect(const View& seenThrough);
    const View& GetView() const { return view; }
    /// In the order to draw them in.
    const std::deque<WorldOverlay>& InWorld() const { return inWorld; }

private:
    View view;
    std::deque<WorldOverlay> inWorld;
};

}  // namespace forecourt
