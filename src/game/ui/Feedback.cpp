/*
 * Looks the key up in the current language and hands the text to `EventManager`.
 */
#include "game/ui/Feedback.h"

#include "game/core/EventManager.h"
#include "kits/localization/Localization.h"

namespace forecourt {

void Notify(std::string_view key, float seconds) {
    EventManager::Get().NewNotification(Localization::Get(key), seconds);
}

}  // namespace forecourt
