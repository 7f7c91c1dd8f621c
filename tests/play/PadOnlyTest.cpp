/*
 * Plays seven stretches of the game with the robot's hand set to the gamepad: a car's radial menu
 * and the tablet, the office computer, the workshops, the paint booth, blackjack, the settings and
 * the office editor. Each test builds its own save, starts the robot and sets the hand before the
 * first action, so that what follows goes through the pad. Results are read from the screen and
 * from the game's own state, such as cash, input mode or a car's data.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/core/EventManager.h"
#include "game/core/SettingsManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerInventory.h"
#include "game/town/FastTravelObj.h"
#include "kits/building/BuildingPlacer.h"
#include "kits/vehicle/VehicleController.h"
#include "support/ItemInHand.h"
#include "support/Lot.h"
#include "support/Robot.h"

namespace forecourt {

// Playthroughs with a pad and nothing else: the robot may touch no key, mouse or screen.

namespace {

// Takes a point in the workshops' own plan to the town's, so cars and player can be placed
// relative to the bays.
Vec3 Workshops(Vec3 point) { return plan::origin + plan::workshops.ToTown(point); }

const Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }

// Matches the model alone, so a car saved as "Honrda Viciv" is found by "Viciv". A missing car
// throws with its name, which lets callers use the reference without a check.
Car& CarNamed(std::string_view model) {
    for (const Ref<Car>& car : TheOffice().allCars)
        if (car && car->carData.model == model) return *car;
    throw RobotStuck(fmt::format("the office has no {}", model));
}

/// Moves a slider by the direction pad, a step a tap.
void Slide(Robot& player, std::string_view slider, const std::string& way, int taps) {
    // The slider has to be chosen first, since the taps that follow go to whatever the pad has
    // selected.
    player.Press(slider);
    for (int tap = 0; tap < taps; ++tap) player.Tap("<Gamepad>/dpad/" + way);
}

}  // namespace

TEST(Play, PadOnlyWorksACarsRadialMenuAndTakesOutTheTablet) {
    Robot player(DryCarAndTablet());
    player.hand = Robot::Hand::Gamepad;
    Car& car = CarNamed("Viciv");

    // The car's radial menu: the stick leans to the pump's sector, and the pad's A takes it.
    player.WalkToAndUse(*car.carSettings->carRightClickTrigger);
    ASSERT_TRUE(player.Shows("item wheel"));
    player.Press("refuel");
    EXPECT_FLOAT_EQ(car.vehicleController->fuelTank, 100);
    EXPECT_FALSE(player.Shows("item wheel"));

    // The tablet from the item wheel.
    TakeOut(player, "tablet", PlayerInventory::TabletItem);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Tablet);
    // The pad steps through the apps: the camera takes a photo, which is kept.
    player.Press("camera app");
    player.WaitUntil("the live view", [&] { return player.Shows("shutter"); }, 3);
    player.Trigger("Player/LeftClick");
    player.Press("keep photo");
    player.WaitUntil("the live view again", [&] { return player.Shows("shutter"); }, 3);
    // Two steps lead out: this Back leaves the camera for the tablet's home, and the next one puts
    // the tablet away. The wait between them keeps the second from coming before the home is up.
    player.Back();
    player.WaitUntil("the tablet's home", [&] { return player.CanPress("sale site app"); }, 3);
    // Back puts the tablet away.
    player.Back();
    player.WaitUntil("empty hands", [] { return Holds(PlayerInventory::Empty); });
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);
}

TEST(Play, PadOnlyTakesALoanAndBuysATowSlotAtTheComputer) {
    Robot player(SavedGame().Cash(10'000).Clock(10).At(plan::InOffice({-3, 0, 3.5f})));
    player.hand = Robot::Hand::Gamepad;
    player.WalkToAndUse("office computer");

    // The loan's amount on the digits alone.
    player.Press("bank");
    player.WaitUntil("the loan form", [&] { return player.Shows("apply"); });
    player.Press("amount");
    EXPECT_FALSE(player.Shows("key q")) << "a number field gets the digits";
    player.Type("10000");
    EXPECT_TRUE(player.Reads("11,000 $"));
    player.Press("apply");
    player.Press("ok");
    // The 10,000 borrowed comes on top of the 10,000 in the save.
    EXPECT_EQ(player.Cash(), 20'000);
    player.Back();

    player.Press("taxes");
    EXPECT_TRUE(player.Shows("pay"));
    player.Back();

    player.Press("tow slots");
    player.Press("tow video 1");
    player.WatchVideo();
    player.Press("buy tow slot 1");
    EXPECT_EQ(TheOffice().towSlotID, 0);
    // The slot costs 2,000 of the 20,000 held after the loan; the video before it takes no cash.
    EXPECT_DOUBLE_EQ(player.Cash(), 18'000);
    player.Press("leave");
    player.WaitUntil("the walk again", [] { return InputManager::CurrentInput() == InputType::Player; }, 3);
}

TEST(Play, PadOnlyRepairsPaintsAndTunes) {
    CarSaveDatas dented = SavedGame::TidyCar("Volksgan Trotter", Workshops({23.3f, 0, -21}), plan::south);
    // Both cars are placed in their bays by the save itself, so the test needs no driving. The
    // first has damage to repair, and the second has ABS and Turbo among its addable kits, so that
    // the tuning panel has a kit to sell.
    dented.damageValue = 12;
    CarSaveDatas tuned = SavedGame::TidyCar("Volksgan Drifter", Workshops({-22, 0, -21}));
    tuned.addableKits = {CarData::CarKit::ABS, CarData::CarKit::Turbo};
    Robot player(SavedGame().Cash(20'000).Clock(9).OwnedCar(dented).OwnedCar(tuned).At(Workshops({26, 0, -9})));
    player.hand = Robot::Hand::Gamepad;

    player.WalkToAndUse(player.Root().At("repair bay 0").At("master"));
    player.Press("repair");
    // Repair is priced by the damage, 20 for each point: 12 * 20 = 240, which leaves 19,760.
    EXPECT_DOUBLE_EQ(player.Cash(), 20'000 - 12 * 20);
    player.Back();

    player.WalkTo(Workshops({-19, 0, -9}));
    player.WalkToAndUse(player.Root().At("tuning bay").At("master"));
    player.WaitUntil("the tuning panel", [&] { return player.Shows("tuning"); }, 5);
    player.Press("buy abs");
    player.Press("tab 3");
    player.Press("plate style 4");
    player.Back();
    player.WaitUntil("the town again", [&] { return !player.Shows("tuning"); }, 5);
    // The car is looked up again by name and asked for the kit itself, so a purchase that merely
    // closed the panel would not pass.
    EXPECT_TRUE(CarNamed("Drifter").carData.CheckHaveKit(CarData::CarKit::ABS));
}

TEST(Play, PadOnlyPaintsACarInTheBooth) {
    constexpr Vec3 paintBay{69.4f, .1f, 4};
    SavedGame game = SavedGame().Cash(5'000).Clock(10).At(plan::origin + paintBay + Vec3(-3.4f, 0, 4));
    game.OwnedCar("Honrda Viciv", plan::origin + paintBay, plan::south);
    Robot player(game);
    player.hand = Robot::Hand::Gamepad;
    // A copy of the colour, not a reference: painting changes the car's own string, and the
    // comparison below needs the old one.
    const std::string colour = CarNamed("Viciv").carData.currentColorHex;
    player.WalkToAndUse(player.Root().At("paint bay").At("master"));
    player.Press("library colour 0");
    player.Press("paint car");
    EXPECT_NE(CarNamed("Viciv").carData.currentColorHex, colour);
    // The price is left open here; what matters is that the pad's purchase took some cash.
    EXPECT_LT(player.Cash(), 5'000);
    player.Press("close");
}

TEST(Play, PadOnlyPlaysBlackjack) {
    Robot player(SavedGame().Cash(5'000));
    player.hand = Robot::Hand::Gamepad;
    player.RideBusTo(Stop::RedBar);
    player.WalkToAndUse("blackjack table");
    ASSERT_TRUE(player.Shows("blackjack panel"));
    // The bet is brought down before the deal, with taps enough to move it a long way along the
    // slider.
    Slide(player, "bet slider", "left", 20);
    player.WaitUntil("the start view", [&] { return player.CanPress("deal"); }, 10);
    // Cash is read after the bet is set and before the deal, because the stake is taken as the
    // cards are dealt.
    const double before = player.Cash();
    player.Press("deal");
    EXPECT_LT(player.Cash(), before);
    // The cards are not fixed, and a hand may be over as soon as it is dealt. So the wait accepts
    // the player's turn or any of the three results, and stand is pressed only if there is a turn.
    player.WaitUntil("a turn or the end", [&] {
        return player.CanPress("stand") || player.Shows("won") || player.Shows("lost") || player.Shows("draw");
    });
    if (player.CanPress("stand")) player.Press("stand");
    player.WaitUntil("the end", [&] { return player.Shows("won") || player.Shows("lost") || player.Shows("draw"); });
    // The result gives way to the start view after a while, and the table can be left once that is
    // back.
    player.WaitUntil("the start view", [&] { return player.CanPress("leave"); }, 10);
    player.Press("leave");
    EXPECT_FALSE(player.Shows("blackjack panel"));
}

TEST(Play, PadOnlyPausesAndChangesTheSettings) {
    Robot player{SavedGame()};
    player.hand = Robot::Hand::Gamepad;
    // The same button does two jobs: from the walk it opens the pause menu, and from the options
    // further down it returns to that menu.
    player.Back();
    ASSERT_TRUE(player.Shows("pause menu"));
    player.Press("options");
    player.Press("tab 1");
    const float volume = SettingsManager::Instance().settings.musicVolume;
    Slide(player, "settings/ui_settings_music/slider", "left", 5);
    player.Back();
    // The volume is read after leaving the options, so the change has to outlast the panel. The
    // save must start with some volume, or there would be nothing to lower.
    EXPECT_LT(SettingsManager::Instance().settings.musicVolume, volume);
    ASSERT_TRUE(player.Shows("pause menu"));
    player.Press("resume");
    player.WaitUntil("the walk again", [] { return InputManager::CurrentInput() == InputType::Player; }, 3);
}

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
    // The checks on the chosen kind mean something only while a part is being placed, so the test
    // stops here if the mode is wrong.
    ASSERT_EQ(placer.CurrentMode(), BuildMode::PLACE);
    // Kinds are compared by address: one step on the d-pad must point the placer at another kind.
    const PartKind* first = placer.Selected();
    player.Tap("<Gamepad>/dpad/right");
    EXPECT_NE(placer.Selected(), first);
    player.Tap("<Gamepad>/leftTrigger");
    EXPECT_EQ(placer.CurrentMode(), BuildMode::NONE);

    // Held down, the d-pad's lower arm removes instead of moving.
    player.Press("move parts");
    // The mode follows the held arm: DESTROY while it is down, and EDIT, not NONE, once it is let
    // go. The short waits give the placer frames to notice each change.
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
    // The field still holds the old name, and typing adds to it. The final comparison is exact, so
    // a letter left over from a name longer than 24 would fail the test.
    for (int letter = 0; letter < 24; ++letter) player.Press("key backspace");
    player.Type("Ridge Autos");
    player.Press("update sign");
    EXPECT_EQ(EventManager::OfficeEvents().Office()->officeName, "Ridge Autos");

    player.Press("leave edit mode");
    // The editor drops its flag some frames after the button, and the input mode is tested once it
    // has.
    player.WaitUntil("the walk again", [&] { return !editor.isEditMode; }, 3);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);
}

}  // namespace forecourt
