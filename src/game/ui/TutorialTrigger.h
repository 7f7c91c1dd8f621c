#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class TutorialManager;

/// A volume of the town that tells the first day when the player walks into it, or is set down in it by the bus.
class TutorialTrigger final : public Behaviour {
public:
    /// What the lesson does then.
    void (TutorialManager::*onEnter)() = nullptr;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace forecourt
