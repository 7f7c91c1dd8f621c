#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Element;
class Label;
class Symbol;

enum class WaypointID { None, Bed, CarDealerShip, TravelPoint, BuyCar };

/// The marker that points the way. `WaypointManager` moves it.
class WaypointPanel final : public Behaviour {
public:
    struct Waypoint {
        WaypointID id;
        std::string waypointIcon;
    };

    std::vector<Waypoint> waypoints;
    /// Holds the icon and the metres.
    Ref<Element> marker;
    Ref<Symbol> image;
    Ref<Label> meterText;

    void SetWaypoint(WaypointID id);
    void CloseWaypoint();
};

}  // namespace forecourt
