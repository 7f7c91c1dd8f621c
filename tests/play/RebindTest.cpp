/*
 * Moves the Interact action from E to F on the settings screen and follows the change into the
 * town. While the overlay asks for a key, the actions are switched off and a mouse button is
 * ignored. The office's open board then serves as the probe: its state shows which key still
 * reaches the game.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Inspection.h"
#include "engine/canvas/Label.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/ui/RebindButton.h"
#include "game/ui/SettingsPanel.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

bool IsOpen() { return EventManager::OfficeEvents().Office()->isOpen; }

}  // namespace

TEST(Play, Rebind) {
    Robot player{SavedGame()};
    player.Back();
    player.Press("options");
    player.Press("tab 3");
    player.Press("keyboard Interact");
    ASSERT_TRUE(player.Shows("rebind overlay"));
    // The overlay is found by name and the panel by climbing its parents.
    const SettingsPanel& settings = *inspection::Find("rebind overlay")->GetNode().GetInParents<SettingsPanel>();
    EXPECT_EQ(settings.overlayText->GetShownText(), "Use or talk");
    EXPECT_FALSE(Actions::IsEnabled()) << "no key works the game while one is asked for";
    player.Tap(std::string(Input::leftButton));
    player.Wait(.5f);
    EXPECT_TRUE(player.Shows("rebind overlay")) << "a mouse button is no answer";
    player.TapKey("f");
    player.WaitUntil("the overlay to go", [&] { return !player.Shows("rebind overlay"); }, 2);
    EXPECT_TRUE(Actions::IsEnabled());
    const RebindButton& row = *inspection::Find("keyboard Interact")->GetNode().GetInParents<RebindButton>();
    EXPECT_EQ(row.bindingText->GetShownText(), "F");
    player.Press("settings/back");
    player.Back();

    // In town the prompt names the new key, and the old one does nothing.
    const Node& board = player.Root().At("open board");
    player.WalkToAndUse(board);
    ASSERT_TRUE(IsOpen()) << "the new key works";
    player.Wait(.5f);
    player.LookAt(board.Get<Collider>()->WorldBounds().Centre());
    ASSERT_TRUE(player.Shows("prompt/key"));
    EXPECT_EQ(dynamic_cast<Label&>(*inspection::Find("prompt/key")).GetShownText(), "F");
    // The board is in view with its prompt up, so an E that still worked would have something to
    // act on.
    player.TapKey("e");
    player.Wait(.5f);
    EXPECT_TRUE(IsOpen()) << "the old key does nothing";

    // The new key lasts only for this run: after the restart the keyboard binding is E again.
    player.RestartGame();
    EXPECT_EQ(Actions::Find("Player/Interact").FindBinding(DeviceKind::Keyboard)->Path(), "<Keyboard>/e");
}

}  // namespace forecourt
