/*
 * Applies the remote Christmas switch to the town, once on the first frame and again if the remote
 * values arrive later and differ. isChristmas remembers what was last applied.
 */
#include "game/seasons/ChristmasManager.h"

#include "engine/render/Scenery.h"
#include "engine/scene/Node.h"
#include "game/core/Report.h"
#include "game/monetization/NorvAnalysisManager.h"
#include "game/monetization/NorvRemoteConfig.h"

namespace forecourt {

void ChristmasManager::OnFirstFrame() {
    isChristmas = NorvRemoteConfig::Get().christmasEvent;
    ChristmasObjectsStatus(isChristmas);
    // The remote values may come after the town: the dressing follows them then.
    if (NorvAnalysisManager* analytics = NorvAnalysisManager::Instance())
        Listen(analytics->OnRemoteConfigInitialized, [this] {
            // An unchanged value stops here, as each call of ChristmasObjectsStatus schedules
            // another SantaDelay and recolours the scenery again.
            if (NorvRemoteConfig::Get().christmasEvent == isChristmas) return;
            isChristmas = NorvRemoteConfig::Get().christmasEvent;
            ChristmasObjectsStatus(isChristmas);
        });
}

void ChristmasManager::ChristmasObjectsStatus(bool val) {
    After(santaDelaySeconds, [this] { SantaDelay(); });
    for (const Ref<Node>& dressing : christmasData) SetActive(dressing, val);
    // Stays empty when the dressing is taken away, so the scenery is then handed no snow colours.
    std::vector<Scenery::InkSwap> snow;
    if (val)
        for (const ObjectsMaterialsData& data : objectsMaterialsDatas)
            snow.push_back({data.material, data.colorOrignal, data.colorSnow});
    if (snowedScenery)
        for (Scenery* scenery : snowedScenery->GetAllInChildren<Scenery>()) scenery->Recolour(snow);
}

void ChristmasManager::SantaDelay() {
    // The tutorial is checked when the delay ends, not when it was started, so one finished within
    // those 10 seconds no longer hides the box.
    if (santaBox) santaBox->SetActive(!IsTutorial());
}

void ChristmasManager::SantaBox(bool value) { SetActive(santaBox, value); }

}  // namespace forecourt
