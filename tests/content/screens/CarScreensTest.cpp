/*
 * Mounts the car information screen and the dashboard on a test canvas, feeds them data and reads
 * back what a player would see. The first test follows a click on the way back to the event that
 * returns the player to the game. The second fills the dashboard in two ways: from a live
 * controller through Init, and from a hand-made reading through Show.
 */
#include <gmock/gmock.h>

#include "content/screens/CarScreens.h"
#include "content/screens/DriveScreen.h"
#include "engine/canvas/Label.h"
#include "game/cars/CarData.h"
#include "game/cars/CarPanel.h"
#include "game/cars/DrivePanel.h"
#include "game/core/EventManager.h"
#include "kits/localization/Localization.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using testing::IsSupersetOf;

struct CarScreens : CanvasRig {
    // The visible texts are compared with English words, so the language is fixed before a screen
    // is mounted.
    CarScreens() { Localization::SetLanguage("English"); }
};

TEST_F(CarScreens, TheCarsInformationHasAVisibleWayBackToTheGame) {
    CarPanel& panel = MountRuled(canvas.GetNode(), CarInfoScreen);
    // A count, not a flag, so that a click which hands back twice fails too.
    int handedBack = 0;
    const Subscription toGame = EventManager::UIEvents().ToGame.Subscribe([&] { ++handedBack; });
    CarData car;
    car.model = "Swift";
    panel.Show(car);
    Run(.5f);
    ASSERT_TRUE(Named("car information").IsVisible());
    // The button has to be free of anything lying over it, as well as present, for a player to
    // click it.
    EXPECT_FALSE(inspection::ObstacleTo(Named("back")));
    EXPECT_TRUE(inspection::OverflowingLabels().empty());
    Click("back");
    EXPECT_EQ(handedBack, 1);
}

TEST_F(CarScreens, TheDashboardReadsTheCarAndShowsItsKeys) {
    DrivePanel& panel = MountRuled(canvas.GetNode(), DriveScreen);
    auto& controller = Root().AddChild("car").Add<VehicleController>();
    controller.engineRunning = true;
    controller.ABS = true;
    controller.fuelTank = 30;
    controller.indicatorsOn = VehicleController::IndicatorsOn::Left;
    panel.Init(controller);
    Frame();
    EXPECT_TRUE(panel.ABSImage->IsActive());
    EXPECT_FALSE(panel.ESPImage->IsActive());
    EXPECT_FALSE(panel.nosButton->IsActive());
    EXPECT_THAT(inspection::VisibleTexts(), IsSupersetOf({"I", "E", "L", "C", "km/h"}));

    // The same controller is read at two moments of the blink: at .2 the left indicator is lit, at
    // .7 it is dark, though it stays switched on throughout.
    const DashboardReading blinking = DashboardReading::Of(controller, .2), dark = DashboardReading::Of(controller, .7);
    EXPECT_TRUE(blinking.leftIndicator && !blinking.rightIndicator);
    EXPECT_FALSE(dark.leftIndicator);
    // The tank holds 30 and the reading is .3, so fuel is shown as a share of 100.
    EXPECT_FLOAT_EQ(blinking.fuel, .3f);

    const struct {
        int gear;
        const char* name;
    } gears[] = {{-1, "R"}, {0, "N"}, {3, "3"}};
    for (const auto [gear, name] : gears) {
        // Fields left out keep their defaults. The speed of 87.4 is shown without its fraction,
        // and hasNos brings up the button that was hidden for the controller above.
        panel.Show({.speed = 87.4f, .gear = gear, .hasNos = true});
        EXPECT_EQ(panel.gearText->GetText(), name);
    }
    EXPECT_EQ(panel.speedText->GetText(), "87");
    EXPECT_TRUE(panel.nosButton->IsActive());
}

}  // namespace
}  // namespace forecourt
