#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// A solid that comes and goes while the game runs, such as a heap that is cleared away. Whenever it is switched on
/// or off, the walkable surfaces are baked again around it, so that paths lead round it while it stands and across
/// its place once it is gone.
class NavObstacle final : public Behaviour {
private:
    void OnEnable() override { Moved(); }
    void OnDisable() override { Moved(); }
    static void Moved();
};

}  // namespace forecourt
