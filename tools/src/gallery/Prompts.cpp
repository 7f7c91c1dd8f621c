#include "Moment.h"
#include "engine/physics/Collider.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const Moment gamepadPrompts("gamepad-prompts", [] {
    Robot player{SavedGame()};
    player.hand = Robot::Hand::Gamepad;
    const Node& board = player.Root().At("open board");
    player.WalkTo(board.Position() + board.Forward() * 2.f);
    player.Tap("<Gamepad>/buttonEast");
    player.LookAt(board.Get<Collider>()->WorldBounds().Centre());
    player.Wait(.5f);
    return Screenshot(player);
});

const Moment rebind("rebind", [] {
    Robot player(SavedGame(), Robot::AtStartScreen);
    player.Press("start");
    player.WaitUntil("the main menu", [&] { return player.CanPress("continue"); });
    player.Press("options");
    player.Press("tab 3");
    player.Press("device tabs/tab 1");
    player.Press("pad Jump");
    player.Wait(.5f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
