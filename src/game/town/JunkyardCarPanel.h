#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Label;

/// Tells how far the player has come with the junkyard's rust cars, whenever it is shown and after each smash.
class JunkyardCarPanel final : public Behaviour {
public:
    Ref<Label> countingCarsText;
    /// Shows the cars still to smash, in place of those smashed out of all.
    bool goToJunkYard = false;

private:
    void OnEnable() override { Show(); }
    void OnUpdate() override;
    void Show();

    int shown = -1;
};

}  // namespace forecourt
