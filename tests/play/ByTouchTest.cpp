#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "content/screens/TouchControls.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Inspection.h"
#include "engine/input/Input.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/core/SceneLoader.h"
#include "game/office/Office.h"
#include "game/player/InputManager.h"
#include "game/player/InputReader.h"
#include "game/player/PlayerInventory.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "kits/vehicle/PhoneControls.h"
#include "kits/vehicle/VehicleController.h"
#include "support/DragStrip.h"
#include "support/ItemInHand.h"
#include "support/Lot.h"
#include "support/Robot.h"
#include "support/TownRoutes.h"

namespace forecourt {
namespace {

Car& OnlyCar() { return *EventManager::OfficeEvents().Office()->allCars.front(); }

/// Off the lot and along the High Street, then stopped by the kerb and left there, driven in the stored style.
void DriveDownTheHighStreet(int style, PhoneControls::Mode mode) {
    const Vec3 aisle = OnTheLot({-8, 0, -10});
    Robot player(SavedGame()
                     .Preference("control", style)
                     .OwnedCar("Honrda Viciv", aisle, plan::east)
                     .At(aisle + Vec3(-2, 0, 4)));
    player.hand = Robot::Hand::Finger;
    Car& car = OnlyCar();
    player.GetInto(car);
    EXPECT_EQ(PerRun<PhoneControls>().mode, mode);
    const float eastbound = plan::highStreet - 2;
    const Vec3 kerb = InTown({{60, eastbound - 1}})[0];
    player.DriveThrough({OnTheLot({4, 0, -10}), OnTheLot({10, 0, -5})}, 15);
    player.DriveThrough(InTown({{13, 25}, {19, eastbound}, {40, eastbound}}), 25);
    player.DriveTo(kerb, 15);
    player.GetOut();
    EXPECT_TRUE(player.Root().At("Player").IsActive());
    EXPECT_LT(glm::distance(Flat(car.GetNode().Position()), Flat(kerb)), 3.f);
    EXPECT_FLOAT_EQ(car.carData.damageValue, 0) << "it touched nothing on the way";
}

/// A thumb kept on an on-screen control, such as a pedal, for as long as the player wants, or on none.
class Thumb {
public:
    explicit Thumb(Robot& player) : player(player) {}

    void On(std::string_view widget) {
        if (widget == held) return;
        if (!held.empty()) Input::Push(input::FingerChanged{input::FingerChanged::Phase::Up, id, at});
        held = widget;
        if (!held.empty()) {
            const Element* control = inspection::Find(widget);
            if (!control || inspection::ObstacleTo(*control))
                player.GiveUp(fmt::format("cannot put a thumb on \"{}\"", widget));
            at = control->RectInPixels().Centre();
            Input::Push(input::FingerChanged{input::FingerChanged::Phase::Down, id, at});
        }
        player.Frame();
    }
    void Lift() { On(""); }

private:
    static constexpr int id = 40;
    Robot& player;
    std::string held;
    Vec2 at;
};

}  // namespace

TEST(Play, ByTouchDragRaceStart) {
    Robot player(SavedGame().Cash(5'000));
    player.hand = Robot::Hand::Finger;
    DragRaceSceneData& record = DragRaceSceneData::Create();
    record.bet = 800;
    record.myData = CarData::CreateCopyData(*CarsData::Get().GetCarByName("Honrda Viciv"));
    record.myData.fuelValue = 90;
    record.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName("Honrda Viciv"));
    player.Wait(.5f);
    SceneLoader::LoadScene(KellScenes::DragRace_Airport);
    StripDriver strip(player);
    using enum StateID::DragRaceStateID;

    player.WaitUntil("the start-engine hint", [&] { return player.Reads("Start the engine"); }, 10);
    player.Trigger("Car/Start/Stop Engine");
    player.WaitUntil("rolling up", [&] { return strip.State() == Prepare; }, 5);
    EXPECT_FALSE(player.Shows(OnScreenControlName("Car/ExitCar"))) << "the race is left by its own way out";

    // Up to the line with short dabs on the gas, for the full throttle of a pedal under the thumb would carry the car
    // over it; then held there on the brake.
    Thumb thumb(player);
    const SettingsData& settings = strip.Manager().dragRaceGameData.settingsData;
    constexpr float rollingKmh = 10;
    for (int frame = 0; settings.raceControl >= 2; ++frame) {
        if (frame > 60 * 30) player.GiveUp("never came near the line");
        std::abs(strip.Car().Speed()) < rollingKmh ? thumb.On("gas") : thumb.Lift();
    }
    thumb.On("brake");
    player.WaitUntil("the car to stand", [&] { return std::abs(strip.Car().Speed()) < .5f; }, 10);
    thumb.Lift();
    EXPECT_GT(settings.raceControl, -.3f) << "stopped short of the line";

    // Away on green, changing up near the top of the revs.
    player.WaitUntil("the green light", [&] { return strip.State() == Race; }, 30);
    thumb.On("gas");
    for (int frame = 0; strip.State() == Race && strip.Car().CurrentGear() < 3 && frame < 60 * 30; ++frame) {
        if (strip.Car().EngineRPM() > strip.Car().maxRPM - 1000) {
            player.Trigger("Car/Gear Shift Up");
            player.Wait(.3f);
        }
        player.Frame();
    }
    EXPECT_EQ(strip.Car().CurrentGear(), 3);
    EXPECT_GT(strip.Car().Speed(), 40) << "km/h, with the gas still down";
    thumb.Lift();
}

TEST(Play, ByTouchOnFoot) {
    Robot player(DryCarAndTablet());
    player.hand = Robot::Hand::Finger;
    Car& car = OnlyCar();

    // The prompt at a car shows no key: the on-screen button is the key, and tapping it leaves the device as it was.
    player.WalkTo(car.carSettings->carRightClickTrigger->Position(), 1.5f);
    player.LookAt(car.carSettings->carRightClickTrigger->Position());
    player.WaitUntil("the prompt", [&] { return player.Shows("prompt"); }, 3);
    EXPECT_FALSE(player.Shows("key"));
    EXPECT_FALSE(player.Shows("pad button"));
    player.Trigger("Player/Interact");
    EXPECT_EQ(PerRun<InputReader>().device, Device::Keyboard) << "a tap is no pad's button";

    // The car's radial menu, by finger.
    ASSERT_TRUE(player.Shows("item wheel"));
    player.Press("refuel");
    EXPECT_FLOAT_EQ(car.vehicleController->fuelTank, 100);

    // The tablet from the item wheel, and away again.
    TakeOut(player, "tablet", PlayerInventory::TabletItem);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Tablet);
    player.Press("camera app");
    player.WaitUntil("the viewfinder", [&] { return player.Shows("shutter"); });
    player.Press("shutter");
    player.WaitUntil("the photo", [&] { return player.Shows("keep photo"); }, 2);
    player.Press("keep photo");
    player.Back();
    player.WaitUntil("the home page", [&] { return player.CanPress("put tablet away"); }, 3);
    player.Back();
    player.WaitUntil("empty hands", [] { return Holds(PlayerInventory::Empty); });
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);
}

TEST(Play, ByTouchDriveByTilting) { DriveDownTheHighStreet(2, PhoneControls::Mode::Tilt); }

TEST(Play, ByTouchDriveWithTheWheel) { DriveDownTheHighStreet(1, PhoneControls::Mode::SteeringWheel); }

}  // namespace forecourt
