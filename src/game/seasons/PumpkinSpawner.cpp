/*
 * Places a gift at the spawn points whose gift was not yet found, going by the preferences, where
 * each gift sets its own flag and raises the shared count when it is collected. The counter's text
 * is worked out from that count and the number of spawn points. Spawning may be repeated, since a
 * point whose gift was found or still exists is passed over.
 */
#include "game/seasons/PumpkinSpawner.h"

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/system/Preferences.h"
#include "game/seasons/Pumpkin.h"

namespace forecourt {

std::string PumpkinSpawner::PumpkinKey(int index) { return fmt::format("Pumpkin{}", index); }

void PumpkinSpawner::RewardedPanel(bool val) {
    SetActive(rewardedScreen, val);
    SetActive(playerControls, !val);
}

int PumpkinSpawner::RemainingPumpkinCount() const { return TotalPumpkingCount() - Preferences::GetInt(collectedKey); }

void PumpkinSpawner::SpawnPumpkins() {
    SetActive(canvasObj, true);
    SetActive(soundObj, true);
    UpdatePumpkinCountText();
    for (PumpkinData& point : spawnPoints) {
        // A point passed over here still counts towards the total, which is the length of the
        // list.
        if (giftTemplates.empty() || !point.location) continue;
        point.pumpkinModel = Random().Range(0, static_cast<int>(giftTemplates.size()));
        // Found before, or still lying there from an earlier call.
        if (Preferences::GetInt(PumpkinKey(point.index)) != 0 || point.pumpkin) continue;
        Node& parent = pumkinsParent ? *pumkinsParent : GetNode();
        // Its number is set before it is switched on, which chooses its wrapping by it.
        parent.AddChild(fmt::format("gift {}", point.index), [&](Node& holder) {
            holder.SetPosition(point.location->Position());
            Pumpkin& gift = giftTemplates[point.pumpkinModel](holder);
            gift.index = point.index;
            gift.isCollected = false;
            point.pumpkin = gift;
        });
        pumpkins.emplace_back(point.pumpkin);
    }
}

void PumpkinSpawner::UpdatePumpkinCountText() {
    if (!pumpkinCountText) return;
    const int total = TotalPumpkingCount();
    // With 20 points and 5 found, 15 remain, and the text reads 5/20.
    pumpkinCountText->SetText(fmt::format("{}/{}", total - RemainingPumpkinCount(), total));
}

void PumpkinSpawner::EndPumpkinEvent() {
    SetActive(canvasObj, false);
    SetActive(soundObj, false);
}

void PumpkinSpawner::DeleteAllPumpkins() {
    for (const PumpkinData& point : spawnPoints) Preferences::SetInt(PumpkinKey(point.index), 0);
    // A gift is made under a holder node of its own, so the holder is destroyed and the gift goes
    // with it. Collected gifts were only switched off, so they are cleared away here too.
    for (const Ref<Pumpkin>& gift : pumpkins)
        if (gift) (gift->GetNode().Parent() ? *gift->GetNode().Parent() : gift->GetNode()).Destroy();
    pumpkins.clear();
}

}  // namespace forecourt
