#include "Moment.h"
#include "content/places/TownPlan.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A point of the office's room, which lies square on the lot.
/// The corner over the filing cabinets: the camera on the wall has turned to the player, and the monitor shows him
/// the room as it sees it.
const Moment securityCamera("security-camera", [] {
    Robot player(SavedGame().Clock(10).At(plan::InOffice({-5.6f, 0, 1.1f})));
    player.LookAt(plan::InOffice({-6.8f, 1.9f, -1.2f}));
    player.Wait(2);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
