#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Saves every so often, at a moment when the player is on foot.
class AutoSaveSystem final : public Behaviour {
public:
    /// Saves at once, if there is a town to save.
    static void SaveGame();

private:
    void OnUpdate() override;

    float tmpTime = 0;
};

}  // namespace forecourt
