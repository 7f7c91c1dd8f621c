/*
 * Lets the player sleep at once from minimumSleepTime on, and offers a video before that hour.
 * AfterSleepVideo does the actual sleeping, whether or not an ad was shown first.
 */
#include "game/core/Bed.h"

#include "game/core/DataContainer.h"
#include "game/core/TimeManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/monetization/SleepVideoPanel.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {

void Bed::OnInteract() {
    if (EventManager::TimeEvents().GetTime() < DataContainer::Get().timeConfig.minimumSleepTime)
        return UI_Manager::Instance()->watchVideoSleep->OfferAt(*this);
    if (NorvRemoteConfig::Get().sleep && AdsManager::IsInterstitialAdAvailable())
        AdsManager::ShowInterStitial("Inter_sleep");
    AfterSleepVideo();
}

void Bed::AfterSleepVideo() {
    constexpr float restSeconds = 15;
    // Off for 15 seconds, so that a second use cannot end the new day as well.
    isInteractable = false;
    EventManager::TimeEvents().TimeManager()->Sleep();
    After(restSeconds, [this] { isInteractable = true; });
    EventManager::Get().InteractTutorialItem(TutorialID::Sleep);
}

}  // namespace forecourt
