/*
 * Registers the pictures of the screens that come before play. The first two plays start a Robot
 * with no saved game; the others give it one but hold it at the start screen, so that the main
 * menu can offer to continue.
 */
#include "Moment.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Returns only once "continue" can be pressed, so a caller may use the menu at once. It needs a
// Robot still at the start screen.
void GoToMainMenu(Robot& player) {
    player.Press("start");
    player.WaitUntil("the main menu", [&] { return player.CanPress("continue"); });
}

const Moment start("start", [] {
    Robot player;
    player.Wait(4);
    return Screenshot(player);
});

const Moment language("language", [] {
    Robot player;
    player.Press("start");
    player.Press("English");
    return Screenshot(player);
});

const Moment loading("loading", [] {
    Robot player(SavedGame(), Robot::AtStartScreen);
    GoToMainMenu(player);
    player.Press("continue");
    // Nothing waits for the town here. With the .6 seconds that Screenshot adds, the picture comes
    // about 1.6 seconds after the press, while loading is still on show.
    player.Wait(1);
    return Screenshot(player);
});

const Moment mainMenu("main-menu", [] {
    Robot player(SavedGame(), Robot::AtStartScreen);
    GoToMainMenu(player);
    // A prize is ready, and its calendar opens over the menu.
    player.WaitUntil("the calendar", [&] { return player.Shows("day 1"); }, 5);
    player.Press("close");
    player.Wait(2);
    return Screenshot(player);
});

/// A new game asked for over a saved one: whether to start over.
const Moment newGame("new-game-question", [] {
    Robot player(SavedGame(), Robot::AtStartScreen);
    GoToMainMenu(player);
    player.WaitUntil("the calendar", [&] { return player.Shows("day 1"); }, 5);
    player.Press("close");
    player.Wait(1);
    player.Press("new game");
    return Screenshot(player);
});

const Moment settings("settings", [] {
    Robot player(SavedGame(), Robot::AtStartScreen);
    GoToMainMenu(player);
    player.Press("options");
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
