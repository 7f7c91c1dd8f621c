#include <memory>

#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/devtools/DeveloperSettings.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// Crouched at a car's door on the lot in the late afternoon, the pick in the keyhole and the office behind.
const Moment lockPick("lock-pick", [] {
    Robot player(SavedGame()
                     .Clock(16)
                     .At(plan::InOffice({-12, 0, 12}))
                     .OwnedCar("Honrda Viciv", plan::InOffice({-15, 0, 16}), plan::south),
                 Robot::AtStartScreen);
    Install(std::make_unique<DeveloperSettings>(DeveloperSettings{.developerTools = true}));
    player.ContinueGame();
    player.LookAt(plan::InOffice({-15, .9f, 16}));
    player.TapKey("f1");
    player.Press("give lock picks");
    player.Press("pick lock");
    player.Wait(1);
    // The pointer up and to the right of the keyhole turns the pick there.
    Input::Push(input::PointerMovedTo{{820, 300}});
    player.Wait(.5f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
