/*
 * Shows or hides the waypoint panel and picks its icon by id; an id without an entry keeps the
 * previous icon.
 */
#include "game/town/WaypointPanel.h"

#include "engine/canvas/Symbol.h"

namespace forecourt {

void WaypointPanel::SetWaypoint(WaypointID id) {
    const auto found = std::ranges::find(waypoints, id, &Waypoint::id);
    if (found != waypoints.end()) image->SetIcon(found->waypointIcon);
    GetNode().SetActive(true);
}

void WaypointPanel::CloseWaypoint() { GetNode().SetActive(false); }

}  // namespace forecourt
