/*
 * Moves cars and a walker in and out of a garage door's trigger volume and checks when the door
 * opens and shuts. Garage builds the door at the origin, and its Car and Walker methods add movers
 * that start far away. IsOpenAfter places one of them, lets the simulation run and reads the
 * door's state, so each test is a list of moves with the expected answer. The order of moves
 * matters, as the door depends on who is still under it.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/CarDoorController.h"
#include "game/cars/CarRightClickTrigger.h"
#include "game/core/Layers.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// Far enough from the origin that no mover's volume touches the door's box.
constexpr Vec3 away{0, 0, 30};

/// A door whose volume is a box round the origin, and cars and a walker that come and go.
struct Garage {
    Rig rig;
    // The rig is declared first because this initialiser builds the door in its scene. The
    // collider and the leaf with its animator are in place before the controller is added.
    CarDoorController& door = *rig.Root()
                                   .AddChild("door",
                                             [](Node& node) {
                                                 node.Add<Collider>(BoxShape{Vec3(6)}).SetTrigger(true);
                                                 node.AddChild("leaf").Add<Animator>();
                                                 node.Add<CarDoorController>();
                                             })
                                   .Get<CarDoorController>();

    Node& Car() {
        return rig.Root().AddChild("car", [](Node& node) {
            node.SetPosition(away);
            // Kinematic, so the car stays where the test puts it and is not moved by forces.
            node.Add<RigidBody>().SetKinematic(true);
            // The car has no other collider; this trigger is what meets the door's volume.
            node.AddChild("car menu").Add<Collider>(BoxShape{{1.8f, 1.4f, 4.4f}}).SetTrigger(true);
            node.At("car menu").Add<CarRightClickTrigger>();
        });
    }
    Node& Walker() {
        return rig.Root().AddChild("player", [](Node& node) {
            node.SetPosition(away).SetLayer(layer::player);
            // Raised by half its height of 1.8, so that the walker's feet are at the node's
            // position.
            node.Add<Collider>(CapsuleShape{.3f, 1.8f}, Vec3(0, .9f, 0));
            node.Add<RigidBody>().SetKinematic(true);
        });
    }
    bool IsOpenAfter(Node& mover, Vec3 to) {
        mover.SetPosition(to);
        // Entering and leaving are noticed as the simulation runs, so the state is read only after
        // a tenth of a second.
        rig.Run(.1f);
        // The flag and the animation must agree after every move, not just at the end of a test.
        EXPECT_EQ(door.isOpen, door.GetNode().At("leaf").Get<Animator>()->GetBool("open"));
        return door.isOpen;
    }
};

TEST(CarDoorController, OpensForACarAndShutsBehindTheLastOne) {
    Garage garage;
    Node &first = garage.Car(), &second = garage.Car();
    EXPECT_TRUE(garage.IsOpenAfter(first, {}));
    EXPECT_TRUE(garage.IsOpenAfter(second, {2, 0, 0}));
    EXPECT_TRUE(garage.IsOpenAfter(first, away)) << "one car is still under it";
    EXPECT_FALSE(garage.IsOpenAfter(second, away));
}

// Runs with both settings: a walker alone opens the door only if it is told to, but holds an open
// door in both cases.
TEST(CarDoorController, DoesNotShutOnSomeoneOnFoot) {
    for (const bool opensForWalkers : {false, true}) {
        Garage garage;
        garage.door.opensForWalkers = opensForWalkers;
        Node &car = garage.Car(), &walker = garage.Walker();
        EXPECT_EQ(garage.IsOpenAfter(walker, {1, 0, 0}), opensForWalkers);
        EXPECT_TRUE(garage.IsOpenAfter(car, {}));
        EXPECT_TRUE(garage.IsOpenAfter(car, away)) << "the walker stands under it";
        EXPECT_FALSE(garage.IsOpenAfter(walker, away));

        // Got in at the wheel inside, and drove off.
        garage.IsOpenAfter(walker, {1, 0, 0});
        EXPECT_TRUE(garage.IsOpenAfter(car, {}));
        // The walker vanishes under the door without walking out. It must stop counting all the
        // same, or the door would stay open once the car has left.
        walker.SetActive(false);
        EXPECT_FALSE(garage.IsOpenAfter(car, away));
    }
}

}  // namespace
}  // namespace forecourt
