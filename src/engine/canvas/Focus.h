#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace forecourt {

class Control;
class Element;
class FocusLayer;
class TextField;

/// The control that arrows, pads and submit work on. It is always in a `FocusLayer` that no modal covers.
class Focus {
public:
    static Control* Current();
    /// Also scrolls it into view.
    static void Set(Control& control);
    /// The control that a step in that direction leads to from `from`, unless `from` uses the step itself.
    static Control* Neighbour(const Control& from, IVec2 direction);
    /// Whether the ring shows: from a step or submit until the next use of mouse or finger.
    static bool IsRingShown();

private:
    friend class Canvases;
    friend class Control;
    friend class FocusLayer;
    friend class Pointers;
    friend class TextField;

    /// What no modal covers, from back to front.
    struct Reach {
        struct Entry {
            Control* control;
            FocusLayer* layer;
        };
        std::vector<Entry> controls;
        std::vector<FocusLayer*> layers;

        Reach();
        void Gather(Element& element, FocusLayer* layer);
        Control* FocusIn(const FocusLayer& layer) const;
    };

    void HandleInput();
    void HandleTyping();
    void HandleSubmit();
    void Step(IVec2 direction);
    void Cancel();
    /// What steps and submit work on: the field being edited, or else the focused control.
    Control* Worked() const;
    /// Whether it is one of the keys on the screen that type into the field being edited.
    bool IsOnScreenKey(const Control* control) const;
    /// Notes the control as its layer's choice, and ends any editing elsewhere.
    void Choose(Control& control);

    int layerCount = 0;
    std::uint64_t turns = 0;
    bool isRingShown = false;
    Ref<Control> pressed;
    Ref<TextField> editing;
    /// The control that wears the ring in the frame being drawn.
    Ref<Control> ringed;
};

}  // namespace forecourt
