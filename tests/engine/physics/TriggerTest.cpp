/*
 * A trigger box called bay stands on the ground, and its Witness writes down who enters and
 * leaves, in order. Tests move, switch or destroy a visitor and then call Heard, which runs the
 * physics briefly and hands over the news since the last call.
 */
#include <gmock/gmock.h>

#include "Yard.h"

namespace forecourt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness final : Behaviour {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.GetNode().name);
        // Destroying the visitor inside its own enter callback must still produce an exit that can
        // read its name.
        if (destroysVisitors) other.GetNode().Destroy();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.GetNode().name); }

    std::vector<std::string> heard;
    int stays = 0;
    bool destroysVisitors = false;
};

class Trigger : public Yard {
protected:
    std::vector<std::string> Heard() {
        Run(.1f);
        // The exchange empties the log, so each call returns only what is new.
        return std::exchange(bay.heard, {});
    }

    Collider& ground = Ground();
    Witness& bay = Block("bay", {0, 1, 0}, {4, 3, 4}).SetTrigger(true).GetNode().Add<Witness>();
};

TEST_F(Trigger, NoticesASleepingBodyWithoutWakingIt) {
    RigidBody& crate = Crate({10, .5f, 0});
    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }, 5));
    Run(1);
    EXPECT_THAT(Heard(), IsEmpty()) << "the ground is scenery";

    bay.GetNode().SetPosition({10, 1, 0});
    EXPECT_THAT(Heard(), ElementsAre("+crate"));
    // Heard has run some steps already, so the count starts afresh. At .02 s a step, one second
    // gives 50 stays, even for a sleeping body.
    bay.stays = 0;
    Run(1);
    EXPECT_NEAR(bay.stays, 50, 1);
    bay.GetNode().SetPosition({0, 1, 0});
    EXPECT_THAT(Heard(), ElementsAre("-crate"));
    EXPECT_TRUE(crate.IsSleeping());
}

TEST_F(Trigger, ATeleportedKinematicBodyAndItsOwnTriggerAreToldToo) {
    Node& car = Root().AddChild("car", {20, 2, 0});
    car.Add<RigidBody>().SetKinematic(true);
    Node& sensor = car.AddChild("sensor");
    sensor.Add<Collider>(SphereShape{}).SetTrigger(true);
    car.AddChild("hull").Add<Collider>(BoxShape{});
    const Witness &ofCar = car.Add<Witness>(), &ofSensor = sensor.Add<Witness>();

    car.SetPosition({0, 2, 0});
    // Each collider of the body is announced separately, under the name of its own node.
    EXPECT_THAT(Heard(), ElementsAre("+sensor", "+hull"));
    car.SetPosition({20, 2, 0});
    EXPECT_THAT(Heard(), ElementsAre("-sensor", "-hull"));
    EXPECT_THAT(ofSensor.heard, ElementsAre("+bay", "-bay"));
    // The body's node hears for both of its colliders, while the sensor's node hears only for its
    // own.
    EXPECT_THAT(ofCar.heard, ElementsAre("+bay", "+bay", "-bay", "-bay"));
}

TEST_F(Trigger, DestroyingIsAnExitAndSwitchingOffIsNot) {
    Node& crate = Crate({0, .5f, 0}).GetNode();
    EXPECT_THAT(Heard(), ElementsAre("+crate"));
    // Switching off stops the stays without an exit, and switching on again counts as a new entry.
    crate.SetActive(false);
    bay.stays = 0;
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(bay.stays, 0);

    bay.destroysVisitors = true;
    crate.SetActive(true);
    EXPECT_THAT(Heard(), ElementsAre("+crate", "-crate"));
}

TEST_F(Trigger, LayersThatDoNotCollideNeitherTriggerNorStop) {
    Physics::SetLayersCollide(0, 5, false);
    RigidBody& ghost = Crate({0, 1, 0});
    ghost.GetNode().SetLayer(5);
    Run(1);
    EXPECT_THAT(Heard(), IsEmpty());
    // The ground and the bay are both on layer 0, so the ghost falls through the one and is not
    // noticed by the other.
    EXPECT_LT(PositionOf(ghost).y, -3);
}

}  // namespace
}  // namespace forecourt
