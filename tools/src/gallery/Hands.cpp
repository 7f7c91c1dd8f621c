#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Inspection.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A point of the office's room, which lies square on the lot.
/// A morning in the office with a hammer, two beers and the sponge, the tablet not yet bought and the washer not yet
/// learnt.
SavedGame Morning() {
    SavedGame game = SavedGame().Clock(9).Skills({"sponge"}).At(plan::InOffice({-3, 0, 3.5f}));
    game.data.inventorySave.hammerCount = 1;
    game.data.inventorySave.beerCount = 2;
    return game;
}

Robot& LookingOverTheDesk(Robot& player) {
    player.LookAt(plan::InOffice({0, 1.2f, 0}));
    player.Wait(.5f);
    return player;
}

const Moment wheel("item-wheel", [] {
    Robot player(Morning());
    LookingOverTheDesk(player);
    player.TapKey("tab");
    player.Wait(.4f);
    const Rect beer = inspection::Find("beer")->RectInPixels();
    Input::Push(input::PointerMovedTo{beer.Centre()});
    player.Wait(.4f);
    return Screenshot(player);
});

const Moment hammer("hammer-in-hand", [] {
    Robot player(Morning());
    LookingOverTheDesk(player);
    player.TapKey("tab");
    player.Press("hammer");
    player.Wait(1);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
