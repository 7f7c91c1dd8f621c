#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// The town's light at an hour of the day, before nightfall.
Lighting DaylightAt(float hours);

/// Moves the sun with the town's clock, and lets the night come in when it falls.
class DaySky final : public Behaviour {
private:
    void OnUpdate() override;
    void OnDisable() override;

    /// How far the evening has turned into night, 0 to 1.
    float darkness = 0;
};

}  // namespace forecourt
