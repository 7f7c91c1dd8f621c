/*
 * Drives an Employee through the frames of a small walled yard and checks which trash or car he
 * picks, where he ends up and how fast he walks. The fixture builds the yard and leaves the man
 * inactive; a test then places its pieces and cars, and Hire switches him on. Orders reach him
 * through his controller, his trash-collecting state or the player's car events, and the outcome
 * is read from workID, subWorkID, movingTrash and movingCar. Skills are looked up by id outside
 * the fixture, so a test unlocks what it needs after the constructor has locked them.
 */
#include <gtest/gtest.h>

#include "../../engine/physics/Yard.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirtManager.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/Employee.h"
#include "game/office/Office.h"
#include "game/office/OfficeNavmeshControl.h"
#include "game/office/TrashBox.h"
#include "game/office/TrashObj.h"

namespace forecourt {
namespace {

/// A floor with a walled pen on it, a bin, the man's spot, and the office's reference walker.
class EmployeeAtWork : public Yard {
protected:
    using Yard::Run;

    EmployeeAtWork() {
        Ground();
        // A pen that nobody can walk into.
        for (const auto& [centre, size] : {std::pair{Vec3(8, 1.5f, 6), Vec3(6, 3, .3f)},
                                           {Vec3(8, 1.5f, 12), Vec3(6, 3, .3f)},
                                           {Vec3(5, 1.5f, 9), Vec3(.3f, 3, 6)},
                                           {Vec3(11, 1.5f, 9), Vec3(.3f, 3, 6)}})
            Block("pen", centre, size);
        Root().AddChild("surface").Add<NavSurface>(Bounds::Around({}, {40, 10, 40}));
        Node& reference = Root().AddChild("reach check", {0, 0, -2});
        reference.Add<OfficeNavmeshControl>().navMeshAgent = reference.Add<NavAgent>();
        reference.Get<NavAgent>()->SetEnabled(false);
        Root().AddChild("bin", {-6, 0, 0}).Add<TrashBox>();
        Node& man = Root().AddChild("employee");
        // He stays inactive until Hire, so idlePoint and handPos are already set when his node
        // first comes on.
        man.SetActive(false);
        man.Add<NavAgent>().SetEnabled(false);
        employee = &man.Add<Employee>();
        employee->idlePoint = Root().AddChild("spot", {0, 0, -6});
        employee->handPos = man.AddChild("hands", {0, 1, .4f});
        // A locked skill is one he does not have. All three are locked for each test, so an unlock
        // left behind by an earlier test does not carry over.
        for (const char* id : {"employeeWash", "employeeWalk", "employeeFastWash"}) SkillData::Find(id).isLock = true;
    }
    // Runs one frame after switching him on, so that he has started before a test gives him
    // orders. Calling it again, as the walking test does, leaves him active and just runs another
    // frame.
    void Hire() {
        employee->GetNode().SetActive(true);
        Frame();
    }
    // Callers place it at y = .1, which with the radius of .1 puts the bottom of the sphere at
    // height 0.
    TrashObj& Piece(Vec3 at) {
        Node& node = Root().AddChild("piece", at);
        node.Add<Collider>(SphereShape{.1f});
        return node.Add<TrashObj>();
    }
    Car& DirtyCarInTheGarage(Vec3 at = {4, 0, -4}) {
        Car& car = Root().AddChild("car", at).Add<Car>();
        // The dirt manager is pointed at this car's own data, so the dirtyValue of 60 set next is
        // the one it works with.
        car.carDirt->data = &car.carData;
        car.carData.dirtyValue = 60;
        car.carStates.inGarage = true;
        office.allCars.emplace_back(car);
        return car;
    }

    Office& office = Root().AddChild("office").Add<Office>();
    Employee* employee = nullptr;
};

TEST_F(EmployeeAtWork, WalksFromStandingToThePaceOfHisSkillInASecond) {
    const struct {
        bool walkSkill;
        float pace;
    } cases[] = {{false, 1.2f}, {true, 1.7f}};
    for (auto [walkSkill, pace] : cases) {
        SkillData::Find("employeeWalk").isLock = !walkSkill;
        Hire();
        // In the second case the agent still has the first case's 1.2, so the zero expected below
        // shows that GoIdle starts the walk afresh.
        employee->Controller().GoIdle();
        const NavAgent& agent = *employee->agent;
        EXPECT_EQ(agent.speed, 0);
        Run(.5f);
        // Half of the second gives half the pace: about .6 for 1.2 and .85 for 1.7. The tolerance
        // takes up the size of a frame's step.
        EXPECT_NEAR(agent.speed, pace / 2, .05f) << "half way up, with the walk skill " << walkSkill;
        // Together with the first run this makes 1.1 s, past the end of the speeding up, so the
        // pace must now be met and not overshot.
        Run(.6f);
        EXPECT_FLOAT_EQ(agent.speed, pace) << "with the walk skill " << walkSkill;
    }
}

TEST_F(EmployeeAtWork, ThrowsAwayTrashThatNobodyCanReachAndFetchesTheRest) {
    // Remembered as a player would, by a reference that goes empty once the piece is gone.
    const Ref<TrashObj> shut1 = Piece({7, .1f, 8}), shut2 = Piece({9, .1f, 10});
    // The pen's walls stand at x 5 and 11 and at z 6 and 12, so both pieces above lie inside it,
    // while this one lies in the open.
    TrashObj& open = Piece({-3, .1f, 4});
    Hire();
    employee->Controller().CheckTrash();
    Frame();
    EXPECT_FALSE(shut1);
    EXPECT_FALSE(shut2);
    EXPECT_EQ(employee->movingTrash.Get(), &open);
    EXPECT_EQ(employee->subWorkID, Employee::SubWorkID::MoveTrash);

    ASSERT_TRUE(RunUntil([&] { return employee->carryTrash; }, 15));
    EXPECT_EQ(open.GetNode().Parent(), employee->handPos.Get());
}

TEST_F(EmployeeAtWork, LooksForAnotherPieceAtOnceWhenThePlayerTakesHis) {
    TrashObj& first = Piece({-3, .1f, 6});
    TrashObj& second = Piece({3, .1f, 6});
    Hire();
    employee->CollectTrashState().StartCollectTrash();
    // Both pieces are equally far from where he starts, so the test does not assume which one he
    // picks. The choice is noted now because movingTrash changes once the piece is taken.
    TrashObj& mine = *employee->movingTrash;
    TrashObj& other = &mine == &first ? second : first;
    Run(.2f);
    // Carrying the piece under a node that is not his hands is what tells him it is gone; a single
    // frame must be enough for him to turn to the other.
    mine.SetupCarry(Root().AddChild("player's hand"));
    Frame();
    EXPECT_EQ(employee->movingTrash.Get(), &other);
}

TEST_F(EmployeeAtWork, WithoutTheWashSkillHeGoesFromTheBinToHisSpotAndMindsNoCars) {
    Car& car = DirtyCarInTheGarage();
    Piece({-3, .1f, 2});
    Hire();
    employee->CollectTrashState().StartCollectTrash();
    ASSERT_TRUE(RunUntil([&] { return employee->subWorkID == Employee::SubWorkID::Idle; }, 40));
    EXPECT_EQ(employee->workID, Employee::ID::Idle);
    EXPECT_FALSE(employee->movingCar);

    // With the skill unlocked this same event would give him the car, as the next test shows;
    // locked, it must not disturb his idling.
    EventManager::PlayerEvents().ExitCar(car);
    EXPECT_EQ(employee->subWorkID, Employee::SubWorkID::Idle);
}

TEST_F(EmployeeAtWork, ThePlayersCarsSendHimToWashOnlyWhenHeIsFreeForIt) {
    SkillData::Find("employeeWash").isLock = false;
    Car& car = DirtyCarInTheGarage();
    Hire();
    // Idle and None leave him free, so either event makes him choose the car. While he collects
    // trash or washes, the event must leave movingCar alone.
    const struct {
        Employee::ID work;
        bool getsIn, replans;
    } cases[] = {{Employee::ID::Idle, false, true},         {Employee::ID::Idle, true, true},
                 {Employee::ID::CollectTrash, true, false}, {Employee::ID::CollectTrash, false, false},
                 {Employee::ID::WashCar, false, false},     {Employee::ID::None, true, true}};
    for (auto [work, getsIn, replans] : cases) {
        employee->workID = work;
        employee->subWorkID = Employee::SubWorkID::Idle;
        // Cleared for each row, or the car chosen in an earlier row would pass for a new choice.
        // No frame runs between the event and the check, so he must decide within the event
        // itself.
        employee->movingCar = nullptr;
        getsIn ? EventManager::PlayerEvents().EnterCar(car) : EventManager::PlayerEvents().ExitCar(car);
        EXPECT_EQ(employee->movingCar.Get() == &car, replans)
            << static_cast<int>(work) << (getsIn ? " getting in" : " getting out");
    }
}

TEST_F(EmployeeAtWork, LeavesACarThatTheWallsCutOffAndWashesOneHeCanReach) {
    SkillData::Find("employeeWash").isLock = false;
    Car& penned = DirtyCarInTheGarage({8, 0, 9});
    Hire();
    // Makes him free, raises the event and returns the car he chose, or null if he found none.
    const auto replanAfterLeaving = [&](Car& car) {
        employee->workID = Employee::ID::Idle;
        employee->movingCar = nullptr;
        EventManager::PlayerEvents().ExitCar(car);
        return employee->movingCar.Get();
    };
    EXPECT_EQ(replanAfterLeaving(penned), nullptr) << "nobody can walk into the pen";
    // Made only after the first check, since a reachable car in the list would have given him
    // something to choose there. The penned car stays listed, so he now has to pass it over.
    Car& open = DirtyCarInTheGarage();
    EXPECT_EQ(replanAfterLeaving(open), &open);
}

}  // namespace
}  // namespace forecourt
