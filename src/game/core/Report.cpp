/*
 * Sends analytics events, choosing between two names by whether the tutorial runs.
 */
#include "game/core/Report.h"

#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {

bool IsTutorial() {
    const TutorialManager* tutorial = EventManager::Get().TutorialManager();
    // With no tutorial manager, events go out under their ordinary name.
    return tutorial && tutorial->isTutorial;
}

void Report(std::string_view event) { AdsManager::CustomEvent(event); }

void Report(std::string_view event, std::string_view inTutorial) { Report(IsTutorial() ? inTutorial : event); }

}  // namespace forecourt
