/*
 * Tests a single car in an otherwise nearly empty scene: its states, the way it is righted after a
 * roll, the door, seller and signs that its settings switch, and the triggers on and around it.
 * CarStateSetup comes first in most tests, because it fills the state map and links the car to its
 * settings and controller. The tests then act through SetCarState, the settings or the car's
 * position, and read the result from active flags, the body and the controller. What takes time,
 * such as starting the engine or righting the car, is checked after running the rig for some
 * seconds.
 */
#include <gtest/gtest.h>

#include "TestCar.h"
#include "game/cars/CarBody.h"
#include "game/cars/CarDoorController.h"
#include "game/cars/CarRightClickTrigger.h"
#include "game/cars/CarSetupState.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"

namespace forecourt {
namespace {

/// Stands in for a state to count how often it is entered.
struct CountingState final : CarStateBase {
    using CarStateBase::CarStateBase;
    int entered = 0;
    void OnEnter() override { ++entered; }
};

// Buyable is the exception to the rule that asking for the current state does nothing: a car put
// up for sale again has to go through OnEnter once more.
TEST(Car, EntersBuyableAfreshEachTimeButAnOtherStateOnlyOnce) {
    Rig rig;
    TestCar test(rig);
    Car& car = *test.car;
    car.CarStateSetup();
    CountingState buyable(car), idle(car);
    // Replaced only after CarStateSetup, which fills this map with the real states.
    car.states[Car::ID::Buyable] = &buyable;
    car.states[Car::ID::Idle] = &idle;

    car.SetCarState(Car::ID::Buyable);
    car.SetCarState(Car::ID::Buyable);
    car.SetCarState(Car::ID::Idle);
    car.SetCarState(Car::ID::Idle);
    EXPECT_EQ(buyable.entered, 2);
    EXPECT_EQ(idle.entered, 1);
    EXPECT_EQ(car.CurrentStateID(), Car::ID::Idle);
}

TEST(Car, IsSetUpOnceWithEveryStateAndTheModelsEngine) {
    Rig rig;
    TestCar test(rig);
    Car& car = *test.car;
    car.CarStateSetup();
    // A copy of the map with its pointers, so the comparison fails if the second call replaces
    // even one state.
    const std::map<Car::ID, CarStateBase*> first = car.states;
    car.CarStateSetup();

    EXPECT_EQ(car.states, first);
    EXPECT_EQ(car.states.size(), 16);
    EXPECT_EQ(car.CurrentStateID(), Car::ID::Setup);
    EXPECT_EQ(car.carSettings.Get(), test.settings);
    EXPECT_EQ(car.vehicleController.Get(), test.controller);
    EXPECT_EQ(test.controller->gearCount, 6);
    EXPECT_EQ(test.controller->maxSpeed, 180);
    EXPECT_TRUE(test.controller->useFuelConsumption);
    EXPECT_EQ(test.controller->fuelConsumptionRate, CarSetupState::fuelConsumptionRate);
    EXPECT_EQ(test.controller->fuelTankCapacity, 100);
    EXPECT_EQ(test.settings->enterDoor->car.Get(), &car);
    EXPECT_TRUE(test.settings->carTrigger->isCar);
}

TEST(Car, AStateChangeBeforeTheSetUpIsRefused) {
    Rig rig;
    TestCar test(rig);
    // CarStateSetup is left out on purpose: the change must report an error and leave the car
    // without a current state.
    test.car->SetCarState(Car::ID::Idle);
    EXPECT_TRUE(rig.TakeError("not been set up"));
    EXPECT_EQ(test.car->CurrentState(), nullptr);
}

float Roll(const Node& node) { return node.EulerAngles().z; }

TEST(Car, OnlyACarLyingOnItsSideOrRoofIsRighted) {
    // The limit is a tilt of more than 60 degrees to either side: 60 and 300, which is -60, are
    // left alone and 61 is righted. A kinematic body or a switched-off autoReset prevents it even
    // at 180.
    const struct {
        float roll;
        bool kinematic, autoReset, righted;
    } cases[] = {
        {180, false, true, true}, {90, false, true, true},  {60, false, true, false},   {300, false, true, false},
        {61, false, true, true},  {180, true, true, false}, {180, false, false, false},
    };
    for (auto [roll, kinematic, autoReset, righted] : cases) {
        Rig rig;
        TestCar test(rig, {5, 1, 5}, 90);
        test.car->CarStateSetup();
        test.body->SetKinematic(kinematic);
        test.controller->autoReset = autoReset;
        test.node->SetRotation(Euler({0, 90, roll}));
        // Just past the three seconds that a car has to lie over before it is righted.
        rig.Run(3.1f);
        EXPECT_EQ(Roll(*test.node) == 0, righted) << roll;
        // Righting lifts the car by 2 metres, from 1 to 3, and keeps its heading of 90.
        EXPECT_NEAR(test.node->Position().y, righted ? 3 : 1, 1e-3f) << roll;
        EXPECT_NEAR(test.node->EulerAngles().y, 90, .01f) << roll;
    }
}

// The timer pauses while the car is upright and does not start again: 2 seconds and 0.9 give 2.9,
// and the next 0.2 crosses the limit of 3.
TEST(Car, FlipTimeAddsUpAcrossUprightSpellsAndTheResetClearsIt) {
    Rig rig;
    TestCar test(rig);
    test.car->CarStateSetup();
    const auto tilt = [&] { test.node->SetRotation(Euler({0, 0, 100})); };
    tilt();
    rig.Run(2);
    test.node->SetRotation({});
    rig.Run(1);
    tilt();
    rig.Run(.9f);
    EXPECT_NE(Roll(*test.node), 0) << "2.9 s on its side in all";
    rig.Run(.2f);
    EXPECT_EQ(Roll(*test.node), 0);
    // The car is already upright, but the timer is cleared only a moment later. The body is
    // interpolated again by then.
    EXPECT_GT(test.controller->resetTimer, 3) << "until the car has settled";
    rig.Run(.3f);
    EXPECT_EQ(test.controller->resetTimer, 0);
    EXPECT_TRUE(test.body->IsInterpolated());
}

TEST(CarSettings, BuyingShowsTheDoorAndHidesTheSeller) {
    Rig rig;
    TestCar test(rig);
    Node& seller = test.node->AddChild("seller");
    test.settings->carSeller = seller;
    test.car->CarStateSetup();
    // Puts the car up for sale first, with the seller shown and the door hidden, so that OnBuy has
    // both to change.
    test.settings->SetBuyable(true);
    test.settings->SetEnterable(false);
    EXPECT_TRUE(seller.IsActive());
    EXPECT_FALSE(test.settings->enterDoor->GetNode().IsActive());

    test.settings->OnBuy();
    EXPECT_FALSE(seller.IsActive());
    EXPECT_TRUE(test.settings->enterDoor->GetNode().IsActive());
    EXPECT_EQ(test.settings->enterDoor->GetNode().Layer(), layer::interaction);
    EXPECT_TRUE(test.settings->carRightClickTrigger->IsActive());
}

TEST(CarSettings, PostingHidesTheDoorAndShowsTheSigns) {
    Rig rig;
    TestCar test(rig);
    test.car->CarStateSetup();
    // Posting takes away both ways to the car, the door and the right click. SetUnSelling is
    // checked for the signs and the door.
    test.settings->SetSelling();
    EXPECT_TRUE(test.sign->IsActive());
    EXPECT_FALSE(test.settings->enterDoor->GetNode().IsActive());
    EXPECT_FALSE(test.settings->carRightClickTrigger->IsActive());
    test.settings->SetUnSelling();
    EXPECT_FALSE(test.sign->IsActive());
    EXPECT_TRUE(test.settings->enterDoor->GetNode().IsActive());
}

TEST(CarSettings, EnteringStartsTheEngineAndLeavingStopsIt) {
    Rig rig;
    TestCar test(rig);
    Node& seat = test.node->AddChild("seat objects");
    test.settings->enterCarOpenObjects = {seat};
    test.car->CarStateSetup();
    // Frozen beforehand, to show that EnterCar releases the body.
    test.body->SetKinematic(true);

    test.settings->EnterCar();
    // The engine is not expected to run at once, so the check waits a little over a second.
    rig.Run(1.1f);
    EXPECT_TRUE(test.controller->engineRunning);
    EXPECT_FALSE(test.body->IsKinematic());
    EXPECT_TRUE(seat.IsActive());
    EXPECT_FALSE(test.settings->enterDoor->GetNode().IsActive());

    test.settings->ExitCar();
    EXPECT_FALSE(test.controller->engineRunning);
    EXPECT_FALSE(seat.IsActive());
    EXPECT_TRUE(test.settings->enterDoor->GetNode().IsActive());
}

TEST(CarSettings, ACarOnTheCarrierTruckLosesItsWheelsWhenLeftAndIsLetOffWhole) {
    Rig rig;
    Node& truck = rig.Root().AddChild("truck deck");
    TestCar test(rig);
    test.car->wheelCollider = test.node->AddChild("wheel colliders");
    test.car->CarStateSetup();
    // Puts the car on the truck by hand: the parent alone is not enough, as ExitCar goes by the
    // flag set next.
    test.node->SetParent(truck);
    test.settings->IsInCarrierTruck = true;

    // On the truck, leaving the car also freezes it and switches off its wheel colliders and right
    // click. RemoveFromTruck has to undo all three and detach the car from the deck.
    test.settings->ExitCar();
    EXPECT_TRUE(test.body->IsKinematic());
    EXPECT_FALSE(test.car->wheelCollider->IsActive());
    EXPECT_FALSE(test.settings->carRightClickTrigger->IsActive());

    test.settings->RemoveFromTruck();
    EXPECT_FALSE(test.body->IsKinematic());
    EXPECT_TRUE(test.car->wheelCollider->IsActive());
    EXPECT_TRUE(test.settings->carRightClickTrigger->IsActive());
    EXPECT_NE(test.node->Parent(), &truck);
}

TEST(CarTriggers, RightClickStaysUsableAndTheBodyOpensTheInfoPanel) {
    Rig rig;
    TestCar test(rig);
    auto& rightClick = test.settings->carRightClickTrigger->Add<CarRightClickTrigger>();
    // The trigger must ignore this flag and still report that it can be used.
    rightClick.isInteractable = false;
    EXPECT_TRUE(rightClick.IsInteractable());
    EXPECT_EQ(rightClick.Interact_ID(), InteractID::Car);
    EXPECT_EQ(rightClick.GetNode().Layer(), layer::interaction);

    auto& body = test.node->AddChild("shell").Add<CarBody>();
    Car* shown = nullptr;
    const Subscription heard = EventManager::UIEvents().OpenCarInfoPanel.Subscribe([&](Car* car) { shown = car; });
    body.OnInteract();
    EXPECT_EQ(shown, test.car);
    // Ends with the same event carrying a null car, which is how the listener's pointer becomes
    // null again.
    body.UnInteract();
    EXPECT_EQ(shown, nullptr);
}

TEST(CarTriggers, ABayKnowsTheCarStandingInItAndADoorOpensOnceForCars) {
    Rig rig;
    // The bay and the gate share the origin, so one move of the car brings it into both.
    Node& bay = rig.Root().AddChild("bay", [](Node& node) {
        node.Add<Collider>(BoxShape{{6, 3, 8}}).SetTrigger(true);
        node.Add<CarTrigger>();
    });
    Node& gate = rig.Root().AddChild("gate", [](Node& node) {
        node.Add<Collider>(BoxShape{{6, 3, 8}}).SetTrigger(true);
        node.Add<CarDoorController>();
    });
    TestCar test(rig, {40, 0, 0});
    test.car->CarStateSetup();
    Node& trigger = test.settings->carTrigger->GetNode();
    // The test car needs colliders on these nodes to be noticed, so two of them enter the boxes
    // together.
    trigger.Add<Collider>(BoxShape{{1, 1, 1}}).SetTrigger(true);
    Node& rightClick = *test.settings->carRightClickTrigger;
    rightClick.Add<Collider>(BoxShape{{1, 1, 1}}).SetTrigger(true);
    rightClick.Add<CarRightClickTrigger>();

    test.node->SetPosition({});
    // Triggers are noticed while the rig runs, not when the position is set.
    rig.Run(.1f);
    EXPECT_EQ(bay.Get<CarTrigger>()->triggerCar.Get(), test.car);
    EXPECT_TRUE(gate.Get<CarDoorController>()->isOpen);

    // Leaving must clear the car as well as the flag, and close the gate.
    test.node->SetPosition({40, 0, 0});
    rig.Run(.1f);
    EXPECT_EQ(bay.Get<CarTrigger>()->triggerCar.Get(), nullptr);
    EXPECT_FALSE(bay.Get<CarTrigger>()->isTrigger);
    EXPECT_FALSE(gate.Get<CarDoorController>()->isOpen);
}

}  // namespace
}  // namespace forecourt
