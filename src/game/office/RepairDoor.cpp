/*
 * Answers each use with a two-second notice, its text looked up at that moment.
 */
#include "game/office/RepairDoor.h"

#include "game/core/EventManager.h"

namespace forecourt {

void RepairDoor::OnInteract() {
    EventManager::Get().NewNotification(LanguageSenteces::GetText(senteces), noticeSeconds);
}

}  // namespace forecourt
