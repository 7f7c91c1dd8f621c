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

/// Over the game in town, from the pause menu.
const Moment rebind("rebind", [] {
    Robot player{SavedGame()};
    player.Back();
    player.Press("options");
    player.Press("tab 3");
    player.Press("device tabs/tab 1");
    player.Press("pad Jump");
    player.Wait(.5f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
