#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class ParticleEmitter;

/// The particles that a building part gives off as it is set down.
class PartEffect final : public Behaviour {
public:
    std::vector<Ref<ParticleEmitter>> effects;

    void PlayEffects();
    void StopEffects();
};

}  // namespace forecourt
