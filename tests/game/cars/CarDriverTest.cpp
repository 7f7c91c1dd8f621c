/*
 * Follows the driver's right hand through sounding the horn, changing gear and reversing, at set
 * moments in time. Cabin builds the nodes the hand moves between and connects wheel, driver and
 * controller; the tests then start a movement, run the clock and ask where the hand is. The times
 * given to Run add up within a test, so changing one shifts all the checks after it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "game/cars/Car_Driver.h"
#include "game/cars/Car_SteerWheel.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

constexpr float hornSeconds = .1f;

/// A cabin as the content builds it: a steering wheel with its two grips, the places the right hand goes to, a
/// driver and a horn of a tenth of a second.
struct Cabin {
    // Pointers to the parts are stored while the tree is being built, and Init comes after it,
    // when wheel, driver and controller all exist.
    explicit Cabin(Rig& rig) {
        rig.Root().AddChild("car", [&](Node& car) {
            controller = &car.Add<VehicleController>();
            controller->hornSound = car.Add<AudioSource>();
            // The clip is silent, as the fill function writes nothing; only its length matters to
            // the tests.
            controller->hornClip = MakeClip(hornSeconds, [](std::span<float>) {});
            Node& steering = car.AddChild("steering wheel", {-.35f, .9f, .4f});
            steering.AddChild("wheel left", {-.18f, 0, 0});
            grip = &steering.AddChild("wheel right", {.18f, 0, 0});
            wheel = &steering.Add<Car_SteerWheel>();
            horn = &car.AddChild("horn", {-.35f, .9f, .35f});
            car.AddChild("horn approach", {-.3f, .95f, .3f});
            gear = &car.AddChild("gear", {0, .6f, .2f});
            back = &car.AddChild("right hand back", {.4f, 1.1f, -.3f});
            driver = &car.AddChild("driver", {-.35f, .5f, 0}).Add<Car_Driver>();
        });
        wheel->Init(*driver, *controller);
        controller->canControl = true;
    }

    Vec3 Hand() const { return driver->rightHand->Position(); }
    // Positions are results of float arithmetic, so a thousandth of a unit counts as being there.
    bool HandAt(const Node& place) const { return glm::distance(Hand(), place.Position()) < 1e-3f; }

    VehicleController* controller = nullptr;
    Car_SteerWheel* wheel = nullptr;
    Car_Driver* driver = nullptr;
    Node *grip = nullptr, *horn = nullptr, *gear = nullptr, *back = nullptr;
};

TEST(CarDriver, HornPressedTwiceQuicklySoundsOnceAndTheHandIsBackAfterSixTenths) {
    Rig rig;
    Cabin cabin(rig);
    // One frame puts the hand on the grip, the place it starts from and must return to.
    rig.Frame();
    ASSERT_TRUE(cabin.HandAt(*cabin.grip));
    AudioSource& horn = *cabin.controller->hornSound;

    cabin.wheel->Horn();
    rig.Run(.1f);
    // Comes at .1 s, with the hand still on its way. The checks follow at .22 s, .35 s, .5 s and
    // .62 s after the first press.
    cabin.wheel->Horn();
    EXPECT_FALSE(horn.IsPlaying());
    rig.Run(.12f);
    EXPECT_TRUE(cabin.HandAt(*cabin.horn));
    EXPECT_TRUE(horn.IsPlaying()) << "it sounds when the hand gets there";
    // The sound had begun by .22 s and lasts .1 s, so it is over by .32 s at the latest.
    rig.Run(.13f);
    EXPECT_FALSE(horn.IsPlaying()) << "the second press would be sounding now";
    rig.Run(.15f);
    EXPECT_TRUE(cabin.wheel->isHorn);
    rig.Run(.12f);
    EXPECT_FALSE(cabin.wheel->isHorn);
    EXPECT_TRUE(cabin.HandAt(*cabin.grip));
}

TEST(CarDriver, RightHandHoldsTheSeatWhileReversingAndGoesToTheLeverAtAGearChange) {
    Rig rig;
    Cabin cabin(rig);
    cabin.controller->direction = -1;
    rig.Frame();
    EXPECT_TRUE(cabin.HandAt(*cabin.back));

    cabin.controller->direction = 1;
    cabin.wheel->Horn();
    rig.Run(.1f);
    // At .1 s the hand has not reached the horn yet, so the press is dropped before it makes a
    // sound.
    cabin.controller->OnGearShiftUp();
    EXPECT_FALSE(cabin.wheel->isHorn) << "a change of gear takes over from the horn";
    rig.Run(.25f);
    EXPECT_TRUE(cabin.HandAt(*cabin.gear));
    // It is now .35 s since the press, and the horn must have stayed silent rather than sound
    // late.
    EXPECT_FALSE(cabin.controller->hornSound->IsPlaying());
    // By .55 s after the shift the hand has finished at the lever and is back on the grip.
    rig.Run(.3f);
    EXPECT_FALSE(cabin.wheel->isGear);
    EXPECT_TRUE(cabin.HandAt(*cabin.grip));
}

}  // namespace
}  // namespace forecourt
