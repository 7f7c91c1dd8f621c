#pragma once

#include "engine/canvas/Control.h"

namespace forecourt {

/// On or off. Its painter shows which.
class Toggle final : public Control {
public:
    Event<bool> changed;

    bool IsOn() const { return isOn; }
    void SetOn(bool on) {
        isOn = on;
        onShare.Jump(on);
    }
    /// How far it has visibly gone from off to on, 0 to 1.
    float OnShare() const { return onShare.Value(); }

private:
    void OnActivate() override {
        isOn = !isOn;
        onShare.To(isOn);
        changed(isOn);
    }

    bool isOn = false;
    Glide onShare;
};

}  // namespace forecourt
