#pragma once

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Control;

/// Lets arrows and pads reach the controls inside its widget, and takes the focus when it is shown. A control in no
/// layer, such as a button of the HUD, is only ever pointed at.
class FocusLayer final : public Behaviour {
public:
    enum class Kind {
        /// What lies beneath it can still be worked.
        Open,
        /// Nothing beneath it can be pointed at or focused.
        Modal,
        /// A modal that also frees the pointer and holds the game's controls still.
        PopUp
    };

    explicit FocusLayer(Kind kind) : kind(kind) {}

    Kind kind;
    /// Escape or the pad's cancel button was pressed while this was the newest layer within reach.
    Event<> cancelled;
    /// A pointer went down outside a modal's rectangle.
    Event<> pressedOutside;

private:
    friend class Focus;

    void OnEnable() override;
    void OnDisable() override;

    /// Where the focus was put since it was shown.
    Ref<Control> chosen;
    /// The layer that was last shown or chosen in has the highest.
    std::uint64_t turn = 0;
    InputHold freePointer, silence;
};

}  // namespace forecourt
