/*
 * Follows one hired man from the street to his first finished working day. He is hired, the night
 * passes, he clears the trash, washes the car and goes back to his spot, and the Robot waits for
 * each stage to show in the game's state. The order matters, because the night brings him to work
 * and leaves the trash and the dirty car that he then sees to.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirtManager.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/office/Employee.h"
#include "game/office/Office.h"
#include "game/office/TrashManager.h"
#include "game/office/TrashObj.h"
#include "game/town/Homeless.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 InTheGarage() { return plan::origin + plan::dealership.ToTown({-25.8f, 0, -22}); }
// Looked up at every call, so no reference is carried from one day to the next.
Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }
Employee& TheEmployee() { return *TheOffice().employee->Get<Employee>(); }

}  // namespace

TEST(Play, Employee) {
    // An afternoon late enough for bed, with the wash learnt beforehand and a car of the lot under the carport.
    Robot player(SavedGame().Day(4).Clock(12).Skills({"employeeWash"}).OwnedCar("Honrda Viciv", InTheGarage(), 90));
    player.WalkToAndUse("homeless man");
    player.Press("hire");
    player.WatchVideo();
    EXPECT_EQ(TheOffice().haveEmployee, 1);
    EXPECT_FALSE(TheOffice().employee->IsActive()) << "he starts in the morning";

    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    player.Press("next day");
    player.WaitUntil("he comes to work", [] { return TheOffice().employee->IsActive(); }, 10);
    EXPECT_FALSE(TheOffice().homeless->GetNode().IsActive());
    // Without trash the wait for a clean office would end at once and prove nothing; the car's
    // dirt is asserted for the same reason.
    ASSERT_GT(TrashManager::CountTrash(), 0);
    Car& car = *TheOffice().allCars.front();
    ASSERT_TRUE(car.carDirt->Washable()) << "a night on the lot leaves it dirty";

    // He is watched carrying the trash out from the office, and then washing the car from under the carport.
    player.WalkTo(plan::InOffice({-3, 0, 5}));
    player.WaitUntil("he carries a piece", [] { return bool(TheEmployee().carryTrash); }, 20);
    player.WaitUntil("the office is clean", [] { return TrashManager::CountTrash() == 0; }, 200);
    // Subtracting the mapped zero point cancels whatever fixed shift ToTown adds and leaves a pure
    // offset of 5 along the dealership's x axis.
    player.WalkTo(InTheGarage() + plan::dealership.ToTown({5, 0, 0}) - plan::dealership.ToTown({}));
    player.WaitUntil("he washes the car", [&] { return TheEmployee().WashCarState().washingCar == &car; }, 60);
    EXPECT_TRUE(player.Root().At("employee").At("sponge").IsActive());
    player.WaitUntil("the car is clean", [&] { return !car.carDirt->Washable(); }, 120);
    // The sub-task is waited for first, and only then is the whole job expected to be idle too.
    player.WaitUntil(
        "he goes back to his spot", [] { return TheEmployee().subWorkID == Employee::SubWorkID::Idle; }, 90);
    EXPECT_EQ(TheEmployee().workID, Employee::ID::Idle);
}

}  // namespace forecourt
