#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Label;

/// Tells how far the player has come with the junkyard's rust cars, whenever it is shown.
class JunkyardCarPanel final : public Behaviour {
public:
    Ref<Label> countingCarsText;
    /// Shows the cars still to smash, in place of those smashed out of all.
    bool goToJunkYard = false;

private:
    void OnEnable() override;
};

}  // namespace forecourt
