/*
 * Starts or stops a part's whole list of particle emitters together, passing over empty entries.
 */
#include "game/office/PartEffect.h"

#include "engine/render/ParticleEmitter.h"

namespace forecourt {

void PartEffect::PlayEffects() {
    for (const Ref<ParticleEmitter>& effect : effects)
        if (effect) effect->Play();
}

void PartEffect::StopEffects() {
    for (const Ref<ParticleEmitter>& effect : effects)
        if (effect) effect->Stop();
}

}  // namespace forecourt
