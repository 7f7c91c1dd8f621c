#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/player/InputManager.h"
#include "kits/building/BuildingPlacer.h"
#include "support/Robot.h"

namespace forecourt {

// Playthroughs with a pad and nothing else: the robot may touch no key, mouse or screen.

TEST(Play, PadOnlyEditsTheOfficeAndNamesItsSign) {
    Robot player(SavedGame().Cash(5'000).Clock(9).At(plan::InOffice({-3, 0, 3.5f})));
    player.hand = Robot::Hand::Gamepad;
    const OfficeUpgradeManager& editor = *OfficeUpgradeManager::Instance();
    const BuildingPlacer& placer = *BuildingPlacer::Instance();
    player.WalkToAndUse("office computer");
    player.Press("build");
    player.WaitUntil("edit mode", [&] { return editor.isEditMode; });

    // The stick flies sideways and back as well as forward.
    const Vec3 start = Camera::Main()->GetNode().Position();
    player.Hold("<Gamepad>/leftStick/x", -1);
    player.Hold("<Gamepad>/leftStick/y", -1);
    player.Wait(.6f);
    player.Release("<Gamepad>/leftStick/x");
    player.Release("<Gamepad>/leftStick/y");
    EXPECT_GT(glm::distance(Camera::Main()->GetNode().Position(), start), .5f);

    // Y takes up a part, the d-pad steps through the kinds, and the left trigger lets go of it.
    player.Tap("<Gamepad>/buttonNorth");
    ASSERT_EQ(placer.CurrentMode(), BuildMode::PLACE);
    const PartKind* first = placer.Selected();
    player.Tap("<Gamepad>/dpad/right");
    EXPECT_NE(placer.Selected(), first);
    player.Tap("<Gamepad>/leftTrigger");
    EXPECT_EQ(placer.CurrentMode(), BuildMode::NONE);

    // Held down, the d-pad's lower arm removes instead of moving.
    player.Press("move parts");
    player.Hold("<Gamepad>/dpad/down");
    player.Wait(.2f);
    EXPECT_EQ(placer.CurrentMode(), BuildMode::DESTROY);
    player.Release("<Gamepad>/dpad/down");
    player.Wait(.2f);
    EXPECT_EQ(placer.CurrentMode(), BuildMode::EDIT);
    player.Back();

    // The sign's name on the keys on the screen.
    player.Press("sign tab");
    player.Press("sign name");
    for (int letter = 0; letter < 24; ++letter) player.Press("key backspace");
    player.Type("Ridge Autos");
    player.Press("update sign");
    EXPECT_EQ(EventManager::OfficeEvents().Office()->officeName, "Ridge Autos");

    player.Back();
    player.Press("leave edit mode");
    player.WaitUntil("the walk again", [&] { return !editor.isEditMode; }, 3);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);
}

}  // namespace forecourt
