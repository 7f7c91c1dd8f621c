/*
 * Keeps one on-screen marker pointing at a target in the world. SetTarget and CloseTarget change
 * the state and tell the interface through OpenWaypointPanel, and OnLateUpdate then refreshes
 * distance and position each frame. The player's node arrives by event, and until it does nothing
 * is drawn or moved.
 */
#include "game/town/WaypointManager.h"

#include <fmt/core.h>

#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "game/core/EventManager.h"
#include "game/town/WaypointPanel.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {

void WaypointManager::OnEnable() {
    Listen(EventManager::PlayerEvents().MyTransform, [this](Node& node) { player = node; });
}

void WaypointManager::SetTarget(Node& newTarget, WaypointID id) {
    target = newTarget;
    isShowing = true;
    EventManager::UIEvents().OpenWaypointPanel(target, id);
}

void WaypointManager::CloseTarget() {
    target = nullptr;
    isShowing = false;
    EventManager::UIEvents().OpenWaypointPanel(nullptr, WaypointID::None);
}

void WaypointManager::OnLateUpdate() {
    constexpr float arrivedWithin = 5;
    if (!isShowing || !player) return;
    // A target that is gone while still being shown ends the waypoint here, before anything below
    // dereferences it.
    if (!target) return CloseTarget();

    const WaypointPanel& panel = *UI_Manager::Instance()->waypointPanel;
    const float metres = Distance(*target, *player);
    panel.marker->SetActive(metres >= arrivedWithin);
    if (metres < arrivedWithin) return;
    // The cast drops the fraction, so 12.9 reads as 12m.
    panel.meterText->SetText(fmt::format("{}m", static_cast<int>(metres)));
    panel.marker->MoveToPixel(MarkerPixel(panel.marker->RectInPixels().Size() / 2.f));
}

Vec2 WaypointManager::MarkerPixel(Vec2 halfSize) const {
    const Vec2 screen = PerRun<Screen>().size;
    Vec2 pixel = Camera::Main()->WorldToScreenPoint(target->Position() + offset);
    // What lies behind is projected mirrored.
    if (glm::dot(target->Position() - player->Position(), player->Forward()) < 0)
        pixel.x = pixel.x < screen.x / 2 ? screen.x : 0;
    // Keeps the whole marker on the screen: on a 1920 pixel width, a marker 100 wide has its
    // centre held between 50 and 1870.
    return glm::clamp(pixel, halfSize, screen - halfSize);
}

}  // namespace forecourt
