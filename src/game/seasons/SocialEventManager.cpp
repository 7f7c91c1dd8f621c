/*
 * On waking, activates the event's node only if openHalloween is exactly 1, and deactivates it
 * otherwise.
 */
#include "game/seasons/SocialEventManager.h"

#include "engine/scene/Node.h"
#include "game/core/DataContainer.h"

namespace forecourt {

void SocialEventManager::OnWake() {
    SetActive(halloweenEvent, DataContainer::Get().socialEventsConfig.openHalloween == 1);
}

}  // namespace forecourt
