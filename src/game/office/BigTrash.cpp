/*
 * Clears the heap in one interaction: sound and dust first, then experience and the tutorial's
 * count, and last the node itself.
 */
#include "game/office/BigTrash.h"

#include "engine/audio/Audio.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {

void BigTrash::OnInteract() {
    if (clip) Audio::PlayAt(clip, GetNode().Position());
    if (particleSystem) {
        // The dust outlives the heap, and clears itself away.
        Node& dust = particleSystem->GetNode();
        dust.Detach();
        dust.SetActive(true);
        particleSystem->Play();
        // The timer is set on the emitter, not on the heap: the heap is destroyed a few lines
        // below, long before the 2.5 seconds are over.
        particleSystem->After(dustSeconds, [&dust] { dust.Destroy(); });
    }
    EventManager::SkillEvents().AddExp(ExpType::clearOneDirty);
    EventManager::Get().InteractTutorialItem(TutorialID::CollectTrash);
    GetNode().Destroy();
    AdsManager::Vibrate();
}

}  // namespace forecourt
