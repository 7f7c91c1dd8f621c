/*
 * Stages the game as played by touch: walking, driving and rolling up to a drag race. Each moment
 * gives the player a finger for a hand, brings the game to the right state, then pushes finger
 * events straight into the input queue and lets time run so that the game can respond. No finger
 * is lifted again, so the stick and pedals are still held when the picture is taken.
 */
#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Inspection.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/cars/CarsData.h"
#include "game/core/SceneLoader.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using Phase = input::FingerChanged::Phase;

constexpr const char* car = "Yotaya Carova";

/// On the High Street by touch: a thumb pushes the stick forward while the other drags the view round.
const Moment walk("touch-walk", [] {
    Robot player(SavedGame().Clock(15).At(plan::origin + Vec3(30, 0, plan::highStreet + 3)));
    player.hand = Robot::Hand::Finger;
    player.LookAt(player.Position() + Vec3(20, 1.5f, 4));
    Input::Push(input::FingerChanged{Phase::Down, 1, {230, 560}});
    Input::Push(input::FingerChanged{Phase::Down, 2, {860, 330}});
    // Gives both presses a frame of their own before the first move.
    player.Frame();
    // Finger 1 is sent to the same point each time, 60 pixels above where it went down, which
    // keeps the stick pushed. Finger 2 slides one pixel a frame, from 860 to 879.
    for (int frame = 0; frame < 20; ++frame) {
        Input::Push(input::FingerChanged{Phase::Move, 1, {240, 500}});
        Input::Push(input::FingerChanged{Phase::Move, 2, {860.f + frame, 330}});
        player.Frame();
    }
    return Screenshot(player);
});

/// At the wheel by touch, a thumb on the gas.
const Moment drive("touch-drive", [] {
    const Vec3 aisle = plan::origin + plan::dealership.ToTown({-8, 0, -10});
    Robot player(SavedGame().Clock(15).OwnedCar(car, aisle, plan::east).At(aisle + Vec3(-2, 0, 4)));
    player.hand = Robot::Hand::Finger;
    player.Wait(1);
    player.GetInto(car);
    player.DriveThrough({plan::origin + plan::dealership.ToTown({4, 0, -10})}, 15);
    // Looked up only once the player is in the car and has driven, and pressed at its centre in
    // pixels, so the touch follows the pedal wherever the layout puts it.
    const Element* gas = inspection::Find("gas");
    if (!gas) player.GiveUp("sees no gas pedal");
    Input::Push(input::FingerChanged{Phase::Down, 7, gas->RectInPixels().Centre()});
    player.Wait(.8f);
    return Screenshot(player);
});

/// At the strip by touch, rolling up to the line with a thumb on the gas, the gear buttons above the pedals.
const Moment dragRace("touch-drag-race", [] {
    Robot player(SavedGame().Cash(20'000));
    player.hand = Robot::Hand::Finger;
    // The bet and both cars are entered by hand before the scene loads, in place of arranging a
    // race in town.
    DragRaceSceneData& record = DragRaceSceneData::Create();
    record.bet = 1'500;
    record.myData = CarData::CreateCopyData(*CarsData::Get().GetCarByName("Honrda Viciv"));
    record.myData.fuelValue = 90;
    record.myData.currentColorHex = "2A64B0";
    record.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName("Tofask Dogan"));
    player.Wait(.5f);
    SceneLoader::LoadScene(KellScenes::DragRace_Airport);
    // Filled in by the wait below, which looks the manager up again on each check. The wait ends
    // only with a manager found and the loading panel gone, so the later check of the race's state
    // has one to ask.
    DragRaceManager* race = nullptr;
    player.WaitUntil("the strip", [&] {
        race = Scenes::Find<DragRaceManager>();
        return race && !SceneLoader::IsPanelUp();
    });
    player.WaitUntil("the start-engine hint", [&] { return player.Reads("Start the engine"); }, 10);
    player.Trigger("Car/Start/Stop Engine");
    player.WaitUntil("rolling up", [&] { return race->CurrentStateID() == StateID::DragRaceStateID::Prepare; }, 5);
    const Element* gas = inspection::Find("gas");
    if (!gas) player.GiveUp("sees no gas pedal");
    Input::Push(input::FingerChanged{Phase::Down, 7, gas->RectInPixels().Centre()});
    player.Wait(.6f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
