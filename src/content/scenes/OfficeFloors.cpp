#include "content/scenes/OfficeFloors.h"

#include "content/models/Palette.h"
#include "content/models/Site.h"
#include "content/models/office/ElevatorRig.h"
#include "content/models/office/OfficeParts.h"
#include "content/places/BuildingPlots.h"
#include "content/screens/FloorButtons.h"
#include "engine/scene/Node.h"
#include "game/office/FloorsButtonManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeFloorCheck.h"
#include "game/ui/UI_Manager.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {
namespace {

using office::storeyPitch;
/// Floor 0 begins a little below the office floor, so that the ground floor's slabs count as on it.
constexpr float groundBelowFloor = .1f;
/// Over the largest plot the office can grow to, in office space: where parts of floor 0 may stand.
constexpr Vec2 plotFrom = officePlots.back().from, plotTo = officePlots.back().to;
/// The top of the foundations, on which the blocker lies.
constexpr float foundationTop = .03f;

/// While the ground floor is hidden, a plain blue plan of it that holds up what is aimed at.
Node& GroundBlocker(Node& office) {
    Node& blocker = office.AddChild("ground blocker");
    Site(blocker).At(axis::up * foundationTop).Ground(plotFrom, plotTo, Footing::Tile, palette::pane);
    blocker.SetActive(false);
    return blocker;
}

/// Every lift the player builds works; those the kit's own build rigs are left as they are.
void RigEveryLift(PartRegistry& registry) {
    for (PartKind& kind : registry.kinds) {
        if (kind.type != "Elevator") continue;
        kind.build = [build = std::move(kind.build)](Node& part) {
            if (build) build(part);
            RigElevator(part);
        };
    }
}

}  // namespace

void AddOfficeFloors(Node& root, Node& town, UI_Manager& ui) {
    Node* parts = town.Find("office parts");
    Node& office = parts && parts->Parent() ? *parts->Parent() : town;
    auto& floors = town.AddChild("office floors").Add<OfficeFloorCheck>();
    floors.floorDistance = storeyPitch;
    floors.ground = office.AddChild("floor ground", axis::down * groundBelowFloor);
    floors.groundBlocker = GroundBlocker(office);
    if (Node* lot = town.Find("garage area")) floors.office = lot->Get<Office>();
    if (auto* registry = root.GetInChildren<PartRegistry>()) {
        floors.registry = *registry;
        RigEveryLift(*registry);
    }
    floors.floorsButtonManager = MountRuled(ui.GetNode(), FloorButtonsScreen);
}

}  // namespace forecourt
