#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Inspection.h"
#include "engine/input/Input.h"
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
    player.Frame();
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
    const Element* gas = inspection::Find("gas");
    if (!gas) player.GiveUp("sees no gas pedal");
    Input::Push(input::FingerChanged{Phase::Down, 7, gas->RectInPixels().Centre()});
    player.Wait(.8f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
