/*
 * Works out which floor a part and its sockets stand on, and shows or hides them by floor. Survey
 * records the floors once, before the part is added to OfficeFloorCheck, and the socket methods
 * then go by that record.
 */
#include "game/office/PartFloor.h"

#include "engine/scene/Node.h"
#include "game/office/OfficeFloorCheck.h"
#include "kits/building/BuildingPart.h"

namespace forecourt {

int FloorAt(float height, float groundHeight, float floorDistance) {
    // With the ground at 1 and floors 3 apart, a height of 7 gives floor 2. The cast cuts towards
    // zero, so a part slightly below the ground still counts as floor 0.
    return floorDistance > 0 ? static_cast<int>((height - groundHeight) / floorDistance) : 0;
}

namespace {

int FloorOf(const Node& node) {
    const OfficeFloorCheck* floors = OfficeFloorCheck::Instance();
    if (!floors) return 0;
    const float ground = floors->ground ? floors->ground->Position().y : 0;
    return FloorAt(node.Position().y, ground, floors->floorDistance);
}

/// A socket that stands on the part's own node is switched off by itself, and the part stays.
void ShowSocket(PartSocket& socket, const Node& partNode, bool shown) {
    socket.SetEnabled(shown);
    if (&socket.GetNode() != &partNode) socket.GetNode().SetActive(shown);
}

}  // namespace

void PartFloor::OnEnable() {
    if (!part) part = GetNode().Get<BuildingPart>();
}

void PartFloor::OnFirstFrame() {
    // A negative number means that no survey has been made yet.
    if (floorNumber < 0) Survey();
    if (OfficeFloorCheck* floors = OfficeFloorCheck::Instance()) floors->AddPart(*this);
}

int PartFloor::GetFloorNumber() const { return FloorOf(GetNode()); }

void PartFloor::Survey() {
    floorNumber = GetFloorNumber();
    // Emptied first, so that a repeated survey doesn't list a socket twice.
    socketsData.clear();
    for (PartSocket* socket : GetNode().GetAllInChildren<PartSocket>())
        socketsData.push_back({*socket, FloorOf(socket->GetNode())});
}

void PartFloor::SetVisibility(bool visible) {
    isVisible = visible;
    GetNode().SetActive(visible);
}

void PartFloor::SetSocketVisibility(int floor, bool isSocketsVisible) {
    for (const SocketFloor& entry : socketsData)
        if (entry.socket && (floor == -1 || entry.floor == floor))
            ShowSocket(*entry.socket, GetNode(), floor == -1 || isSocketsVisible);
}

void PartFloor::CheckUpperFloorSockets(const std::map<int, bool>& floorsData) {
    Start(HideUpperSocketsAtEndOfFrame(floorsData));
}

// The map is taken by value because the routine resumes at the end of the frame, when the caller's
// map may be gone.
Routine PartFloor::HideUpperSocketsAtEndOfFrame(std::map<int, bool> floorsData) {
    co_await EndOfFrame{};
    if (floorNumber < 0) Survey();
    const auto upper = floorsData.find(floorNumber + 1);
    // A floor missing from the map counts as hidden. For a part on floor 1, an entry of true for
    // floor 2 leaves everything alone; otherwise its sockets on floors other than 1 are switched
    // off.
    if (upper != floorsData.end() && upper->second) co_return;
    for (const SocketFloor& entry : socketsData)
        if (entry.socket && entry.floor != floorNumber) ShowSocket(*entry.socket, GetNode(), false);
}

}  // namespace forecourt
