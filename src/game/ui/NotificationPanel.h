#pragma once

#include <string>

#include "engine/canvas/Widget.h"

namespace forecourt {

/// Stacks the hub's notifications under its widget, each for its own time.
class NotificationPanel final : public Behaviour {
public:
    /// A toast, with a label somewhere in it.
    explicit NotificationPanel(Widget notificationSlot) : notificationSlot(std::move(notificationSlot)) {}

private:
    void OnEnable() override;
    void CreateNotification(const std::string& text, float seconds);

    Widget notificationSlot;
};

}  // namespace forecourt
