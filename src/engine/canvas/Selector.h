#pragma once

#include <vector>

#include "engine/canvas/Control.h"
#include "engine/canvas/Wording.h"

namespace forecourt {

/// One of several options: what drop-downs, steppers and tabs have in common. The theme gives it its face.
class Selector final : public Control {
public:
    /// Whether left and right go through the options while it has the focus.
    bool stepsSideways = false;

    /// The player has chosen another option.
    Event<int> changed;
    /// For its face: it was clicked; the options are new; the chosen option may be another.
    Event<> clicked, optionsChanged, refreshed;

    const std::vector<Wording>& Options() const { return options; }
    void SetOptions(std::vector<Wording> newOptions);
    int GetValue() const { return value; }
    /// An index that is out of range picks the nearest option.
    void SetValue(int index);
    /// Empty when there are no options.
    Wording Chosen() const;

    /// Chooses on the player's behalf.
    void Choose(int index);
    /// Chooses the option so many further on, going round at the ends.
    void Step(int by);

private:
    void OnActivate() override { clicked(); }
    bool OnStep(IVec2 direction) override;

    std::vector<Wording> options;
    int value = 0;
};

}  // namespace forecourt
