#include "Moment.h"
#include "content/places/TownPlan.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// At the desk, with the decoration panel open over the office.
Robot& Decorating(Robot& player) {
    player.WalkToAndUse("office computer");
    player.Wait(1);
    player.Press("decoration");
    player.Wait(1);
    return player;
}

const Moment lounge("decoration", [] {
    Robot player(SavedGame().Cash(9'000).Clock(11).At(plan::InOffice({-3, 0, 3.5f})));
    Decorating(player);
    player.Press("room 2");
    player.Press("part 0");
    player.Press("variant 1");
    player.Wait(1);
    return Screenshot(player);
});

/// Renames the office's sign in the decoration screen and colours it, unpaid.
void NameTheSign(Robot& player) {
    Decorating(player);
    player.Press("room 0");
    player.Press("part 3");
    player.Press("sign name");
    for (int letter = 0; letter < 16; ++letter) player.TapKey("backspace");
    player.Type("Starlight Motors");
    player.PressAt("hue", .85f);
    player.PressAt("colour field", .95f);
}

/// The office's sign chosen: its name, its colour and the preview over the door.
const Moment signEditor("sign-editor", [] {
    Robot player(SavedGame().Cash(9'000).Clock(11).At(plan::InOffice({-3, 0, 3.5f})));
    NameTheSign(player);
    player.Wait(1);
    return Screenshot(player);
});

/// The market's shelf of things for the office, one of them picked.
const Moment market("decoration-market", [] {
    Robot player(SavedGame().Cash(9'000).Clock(11).At(plan::InOffice({-3, 0, 3.5f})));
    Decorating(player);
    player.Press("market");
    player.Press("item 1");
    player.Wait(1);
    return Screenshot(player);
});

const Moment signAtNight("sign-night", [] {
    Robot player(SavedGame().Cash(9'000).Clock(21).At(plan::InOffice({-3, 0, 3.5f})));
    NameTheSign(player);
    player.Press("update sign");
    player.Wait(1);
    player.Press("close");
    player.Wait(2);
    player.WalkTo(plan::InOffice({2, 0, 19}));
    player.LookAt(plan::InOffice({0, 4, 7.5f}));
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
