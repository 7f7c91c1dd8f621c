/*
 * Turns each `NewNotification` event into a toast of its own, mounted under this node and
 * destroyed when its seconds are over.
 */
#include "game/ui/NotificationPanel.h"

#include "engine/canvas/Label.h"
#include "game/core/EventManager.h"
#include "game/ui/DisplayLocalizedText.h"

namespace forecourt {

void NotificationPanel::OnEnable() {
    Listen(EventManager::Get().NewNotification, &NotificationPanel::CreateNotification);
}

void NotificationPanel::CreateNotification(const std::string& text, float seconds) {
    Element& toast = Mount(GetNode(), notificationSlot);
    DisplayLocalizedText(*toast.GetNode().GetInChildren<Label>(), text);
    // The timer belongs to the toast, so several can stand at once with different times.
    toast.AfterReal(seconds, [&toast] { toast.GetNode().Destroy(); });
}

}  // namespace forecourt
