#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/physics/Collider.h"
#include "game/office/OfficeUpgradeManager.h"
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

/// A pad player halfway through naming the office's sign on the keys on the screen, with shift held for a capital.
const Moment screenKeys("screen-keys", [] {
    Robot player{SavedGame().Cash(5'000).Clock(10).At(plan::InOffice({-3, 0, 3.5f}))};
    player.hand = Robot::Hand::Gamepad;
    const OfficeUpgradeManager& editor = *OfficeUpgradeManager::Instance();
    player.WalkToAndUse("office computer");
    player.Press("build");
    player.WaitUntil("edit mode", [&] { return editor.isEditMode; });
    player.Press("sign tab");
    player.Press("sign name");
    for (int letter = 0; letter < 24; ++letter) player.Press("key backspace");
    for (const char* key : {"key shift", "key r", "key i", "key d", "key g", "key e", "key space", "key shift"})
        player.Press(key);
    player.Wait(.5f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
