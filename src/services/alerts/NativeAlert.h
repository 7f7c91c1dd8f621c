#pragma once

#include <deque>

#include "engine/canvas/Widget.h"
#include "engine/scene/Single.h"

namespace forecourt {

/// Messages with one button, over everything else and one at a time. It sits on the canvas that shows them.
class NativeAlert final : public Behaviour, public Single<NativeAlert> {
public:
    using Look = std::function<Widget(Wording title, Wording message, Callback dismiss)>;

    explicit NativeAlert(Look look) : look(std::move(look)) {}

    /// False when there is nothing to show it on.
    static bool Show(Wording title, Wording message, Callback onClosed = {});

private:
    struct Alert {
        Wording title, message;
        Callback onClosed;
    };

    void OnWake() override { BecomeInstance(); }
    void ShowNext();
    void Dismiss();

    Look look;
    /// The first is on the screen.
    std::deque<Alert> waiting;
};

}  // namespace forecourt
