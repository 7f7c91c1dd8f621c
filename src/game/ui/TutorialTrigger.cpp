/*
 * Runs one chosen tutorial method per volume, again on each entry, since nothing here records
 * earlier ones.
 */
#include "game/ui/TutorialTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/player/FirstPersonMovement.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {

void TutorialTrigger::OnTriggerEnter(Collider& other) {
    TutorialManager* tutorial = EventManager::Get().TutorialManager();
    // Calling through a null member pointer is undefined, so an unset handler stops here, as do
    // colliders whose node lacks the player's movement.
    if (!tutorial || !onEnter || !other.GetNode().Get<FirstPersonMovement>()) return;
    (tutorial->*onEnter)();
}

}  // namespace forecourt
