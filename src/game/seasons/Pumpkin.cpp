#include "game/seasons/Pumpkin.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/system/Preferences.h"
#include "game/core/SmallComponents.h"
#include "game/seasons/PumpkinSpawner.h"

namespace forecourt {

namespace {
constexpr float effectSeconds = 3;
}  // namespace

void Pumpkin::OnEnable() {
    if (gifts.empty()) return;
    // Which wrapping it wears is only seen, and is the same each time for the same spot.
    RandomStream looks(0x9f1c7 + static_cast<std::uint64_t>(index));
    const int shown = looks.Range(0, static_cast<int>(gifts.size()));
    for (int i = 0; i < static_cast<int>(gifts.size()); ++i) SetActive(gifts[i], i == shown);
}

void Pumpkin::Collect() {
    if (isCollected) return;
    Preferences::SetInt(PumpkinSpawner::PumpkinKey(index), 1);
    isCollected = true;
    Preferences::SetInt(PumpkinSpawner::collectedKey, Preferences::GetInt(PumpkinSpawner::collectedKey) + 1);
    if (PumpkinSpawner* spawner = PumpkinSpawner::Instance()) spawner->UpdatePumpkinCountText();
    RandomStream heard(0x51ed + static_cast<std::uint64_t>(index));
    if (!smashSound.empty()) Audio::PlayAt(heard.Pick(smashSound), GetNode().Position());
    if (collectEffect) {
        // The sparkle plays out where the gift lay, and then goes.
        Node& effect = collectEffect->GetNode();
        effect.Detach();
        effect.Add<destroyAfter>(effectSeconds);
        collectEffect->Play();
    }
    GetNode().SetActive(false);
}

}  // namespace forecourt
