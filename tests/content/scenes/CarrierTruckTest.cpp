/*
 * Works the two decks of a carrier truck through their levers, ramps and the triggers that list
 * the cars on them. Raising a ramp, or entering the truck, fixes the listed cars: they move under
 * decks->parent, turn kinematic and lose their controller. Lowering the ramp gives the controller
 * back but leaves the car kinematic, and the car becomes a free body once it is entered itself.
 * Ramps, loading and settling all take time, so each wait has to outlast the delay that it covers.
 */
#include <gtest/gtest.h>

#include "content/models/cars/CarBody.h"
#include "content/models/cars/CarShape.h"
#include "content/scenes/CarFactory.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarLoadController.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarsData.h"
#include "game/cars/DeckCarTrigger.h"
#include "game/cars/LifterControlSwitcher.h"
#include "game/cars/TruckLifterControl.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// Height of the lower deck's floor above the slab. Cars are set down .05 above it, so that they
// drop onto the deck instead of starting inside it.
constexpr float lowerDeck = 1.12f;

/// The carrier truck as the town builds it, parked on a slab, and a hatchback.
class CarrierTruck : public testing::Test, public Rig {
protected:
    using Rig::Run;

    // The slab has to come first, because Owned lets time run and the truck needs ground by then.
    // The box is 1 thick and centred at -.5, which puts its top at y = 0.
    CarrierTruck() {
        Root().AddChild("slab", {0, -.5f, 0}).Add<Collider>(BoxShape{{40, 1, 50}});
        truck = &Owned("Delivery CarrierTruck", {});
        // A kinematic truck is not pushed about by the cars put on it, so the decks stay at the
        // heights that the tests reckon with.
        truck->GetNode().Get<RigidBody>()->SetKinematic(true);
        decks = truck->carSettings->truckLifterControl;
        lowerLever = &truck->GetNode().At("lower deck lever").Get<LifterControlSwitcher>()->GetNode();
        upperLever = &truck->GetNode().At("upper deck lever").Get<LifterControlSwitcher>()->GetNode();
    }

    // Builds a catalogue car and loads it from a copy of its record with fuel set to 100. It
    // returns only after the load delay has passed, so a car placed on a deck has also had that
    // time to settle there.
    Car& Owned(const char* name, Vec3 at) {
        Car& car = BuildCar(Root(), *CarsData::Get().GetCarByName(name), at, {});
        CarData record = CarData::CreateCopyData(*car.backUpCarData);
        record.fuelValue = 100;
        car.GetCarLoadController().Load(record);
        Run(CarLoadController::loadDelaySeconds + .1f);
        return car;
    }
    static void Pull(Node& lever) { lever.Get<LifterControlSwitcher>()->OnInteract(); }
    const std::vector<Ref<Node>>& LowerCars() const { return decks->lowerCarTrigger->lowerFloorCars; }
    // A ramp's collider is what carries a car; it is switched apart from the "Slide" flag, which
    // changes as soon as the lever is pulled.
    static bool SolidOn(const Animator& ramp) { return ramp.GetNode().Get<Collider>()->IsEnabled(); }

    // Set by the constructor and pointing into the rig's scene; the fixture does not own what they
    // point to.
    Car* truck = nullptr;
    TruckLifterControl* decks = nullptr;
    Node *lowerLever = nullptr, *upperLever = nullptr;
};

TEST_F(CarrierTruck, ALeverLowersItsRampThenRaisesIt) {
    const struct {
        const char* deck;
        bool isUpper;
    } cases[] = {{"lower", false}, {"upper", true}};
    // Both decks use the same truck in turn. The lower ramp is up again before the upper lever is
    // pulled, so the check on the other ramp holds in both rounds.
    for (auto [deck, isUpper] : cases) {
        Node& lever = isUpper ? *upperLever : *lowerLever;
        const Animator& ramp = isUpper ? *decks->upperFloorSlider : *decks->lowerFloorSlider;
        const Animator& other = isUpper ? *decks->lowerFloorSlider : *decks->upperFloorSlider;
        Pull(lever);
        EXPECT_TRUE(ramp.GetBool("Slide")) << deck;
        EXPECT_TRUE(lever.Get<Animator>()->GetBool("Slide")) << deck;
        EXPECT_TRUE(ramp.GetNode().Get<AudioSource>()->IsPlaying()) << deck;
        EXPECT_FALSE(other.GetBool("Slide")) << deck << ": only its own ramp";
        EXPECT_FALSE(SolidOn(ramp)) << deck << ": not before it is down";
        // The extra .1 carries the run past the end of the ramp's movement, when its collider
        // changes over.
        Run(TruckLifterControl::rampSeconds + .1f);
        EXPECT_TRUE(SolidOn(ramp)) << deck;

        Pull(lever);
        EXPECT_FALSE(ramp.GetBool("Slide")) << deck << ": an empty deck raises its ramp at once";
        EXPECT_FALSE(lever.Get<Animator>()->GetBool("Slide")) << deck;
        Run(TruckLifterControl::rampSeconds + .1f);
        EXPECT_FALSE(SolidOn(ramp)) << deck;
    }
}

TEST_F(CarrierTruck, ACarOnTheDeckIsFixedWhenTheRampGoesUpAndFreedWhenItComesDown) {
    Car& car = Owned("Honrda Viciv", {0, lowerDeck + .05f, -.5f});
    RigidBody& body = *car.GetNode().Get<RigidBody>();
    Pull(*lowerLever);
    Run(TruckLifterControl::rampSeconds + .5f);
    // The trigger has to have listed the car before the lever is pulled again, since the listed
    // cars are the ones that get fixed.
    ASSERT_EQ(LowerCars().size(), 1);
    EXPECT_EQ(LowerCars()[0].Get(), &car.GetNode());
    EXPECT_TRUE(car.carSettings->IsInCarrierTruck);
    EXPECT_TRUE(decks->upperCarTrigger->upperFloorCars.empty());

    Pull(*lowerLever);
    // With a car aboard, the second pull only starts a wait of settleSeconds; an empty deck skips
    // it. The ramp's flag therefore still reads true here and turns false after the wait.
    EXPECT_TRUE(decks->lowerFloorSlider->GetBool("Slide")) << "the car settles before the ramp rises";
    Run(TruckLifterControl::settleSeconds + .05f);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(car.GetNode().IsWithin(*decks->parent));
    EXPECT_FALSE(car.vehicleController->IsEnabled());
    EXPECT_FALSE(decks->lowerFloorSlider->GetBool("Slide"));

    const Vec3 before = car.GetNode().Position();
    // Moves the truck alone, by 5 along x. The car follows through its place in the node tree, as
    // its own body is kinematic and its controller is off.
    truck->GetNode().SetPosition(truck->GetNode().Position() + Vec3(5, 0, 0));
    Run(.2f);
    EXPECT_NEAR(car.GetNode().Position().x, before.x + 5, .01f) << "it goes where the truck goes";

    Pull(*lowerLever);
    Run(TruckLifterControl::rampSeconds + .05f);
    EXPECT_TRUE(car.vehicleController->IsEnabled());
    EXPECT_TRUE(body.IsInterpolated());
    EXPECT_TRUE(body.IsKinematic()) << "it stays put until it is driven off";
    EXPECT_TRUE(car.GetNode().IsWithin(*decks->parent));
    EXPECT_EQ(LowerCars().size(), 1);
}

TEST_F(CarrierTruck, ACarIsOnTheDeckWhileItsMiddleIsOverIt) {
    Car& car = Owned("Honrda Viciv", {0, 0, 15});
    Pull(*lowerLever);
    Run(2);
    // Half up the ramp, its bonnet over the deck.
    const TruckRamp ramp = RampOf(carStyle::carrierTruck, false);
    // Finds the ramp's height 1.25 behind the deck's edge: the deck's height less 1.25 times the
    // tangent of the slope. A slope of 10 degrees, for instance, would give 1.12 - .22 = .90.
    const float behind = 1.25f, onRamp = lowerDeck - behind * std::tan(glm::radians(ramp.slope));
    // Pitches the car to match the ramp, with its middle still 1.25 short of the deck.
    car.GetNode().SetPose(
        {{0, onRamp + .05f, DecksOf(carStyle::carrierTruck).back - behind}, Euler({-ramp.slope, 0, 0})});
    Run(.5f);
    // A car that only reaches over the deck with its front must not be listed, or raising the ramp
    // would fix it halfway up.
    EXPECT_TRUE(LowerCars().empty());
    EXPECT_FALSE(car.carSettings->IsInCarrierTruck);

    car.GetNode().SetPose({{0, lowerDeck + .05f, -1}, {}});
    Run(.5f);
    EXPECT_EQ(LowerCars().size(), 1);
    // Taking the car away has to undo both marks of being aboard, the list entry and the flag, and
    // leave a log entry with the car's name.
    car.GetNode().SetPosition({0, 0, 15});
    Run(.5f);
    EXPECT_TRUE(LowerCars().empty());
    EXPECT_FALSE(car.carSettings->IsInCarrierTruck);
    EXPECT_TRUE(HasLogged("other_" + car.GetNode().name));
}

TEST_F(CarrierTruck, DrivingTheTruckTakesItsCarsAlongAndLeavingItLetsThemGo) {
    Car& car = Owned("Honrda Viciv", {0, lowerDeck + .05f, -.5f});
    Run(.5f);
    ASSERT_EQ(LowerCars().size(), 1);
    // No lever is pulled in this test: entering the truck has to fix the listed cars by itself.
    // Their colliders and click triggers go off as well.
    truck->carSettings->EnterCar();
    EXPECT_TRUE(car.GetNode().IsWithin(*decks->parent));
    EXPECT_TRUE(car.GetNode().Get<RigidBody>()->IsKinematic());
    EXPECT_FALSE(car.vehicleController->IsEnabled());
    EXPECT_FALSE(car.carCollider->IsActiveSelf());
    EXPECT_FALSE(car.carSettings->carRightClickTrigger->IsActiveSelf());
    EXPECT_FALSE(truck->vehicleController->useFuelConsumption);

    truck->carSettings->ExitCar();
    // Leaving the truck takes the car out of the truck's node tree, so that it no longer moves
    // with it.
    EXPECT_FALSE(car.GetNode().IsWithin(truck->GetNode()));
    EXPECT_TRUE(car.carCollider->IsActiveSelf());
    EXPECT_TRUE(car.carSettings->carRightClickTrigger->IsActiveSelf());
    EXPECT_TRUE(truck->GetNode().Get<RigidBody>()->IsKinematic());

    // Entering the car is the step that makes its body dynamic again, and so able to drive off the
    // deck.
    car.carSettings->EnterCar();
    EXPECT_TRUE(car.vehicleController->IsEnabled());
    EXPECT_FALSE(car.GetNode().Get<RigidBody>()->IsKinematic());
}

}  // namespace
}  // namespace forecourt
