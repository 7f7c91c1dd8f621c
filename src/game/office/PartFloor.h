#pragma once

#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class BuildingPart;
class PartSocket;

/// Which floor a building part stands on, so that the floor can be hidden to build inside the one below it; and on
/// which floors its sockets are, so that nothing is built onto a floor that is hidden.
class PartFloor final : public Behaviour {
public:
    struct SocketFloor {
        Ref<PartSocket> socket;
        int floor = 0;
    };

    /// -1 until it is known.
    int floorNumber = -1;
    bool isVisible = true;
    Ref<BuildingPart> part;
    /// Its sockets, each with the floor it is on.
    std::vector<SocketFloor> socketsData;

    /// The floor at its height, by the office's floor step; just below the ground is still floor 0.
    int GetFloorNumber() const;
    /// Learns its floor and its sockets' again, where it now stands.
    void Survey();
    void SetVisibility(bool visible);
    /// For floor -1 shows every socket, whatever `isSocketsVisible` says; otherwise those on that floor.
    void SetSocketVisibility(int floor, bool isSocketsVisible);
    /// At the end of the frame: unless the floor over its own shows, hides its sockets off its own floor.
    void CheckUpperFloorSockets(const std::map<int, bool>& floorsData);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    Routine HideUpperSocketsAtEndOfFrame(std::map<int, bool> floorsData);
};

/// The floor at `height` over ground at `groundHeight`, floors `floorDistance` apart: truncated toward 0.
int FloorAt(float height, float groundHeight, float floorDistance);

}  // namespace forecourt
