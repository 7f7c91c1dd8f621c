#pragma once

#include "engine/canvas/Control.h"

namespace forecourt {

class Button final : public Control {
public:
    Event<> clicked;
    /// True at the press, and false at its end, even when that comes from being hidden or disabled.
    Event<bool> heldChanged;

private:
    void OnPress(std::optional<Vec2>) override { heldChanged(true); }
    void OnRelease() override { heldChanged(false); }
    void OnActivate() override { clicked(); }
    bool KeepsDrag() const override { return heldChanged.IsSet(); }
};

}  // namespace forecourt
