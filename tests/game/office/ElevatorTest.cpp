/*
 * Runs a small lift through simulated time and checks when it moves, refuses and turns back. A
 * button asks the elevator to go; something over the platform keeps it from rising, and something
 * in the shaft below sends it back up. The fixture collects the notices that the event manager
 * sends, so a test can tell a refusal that is explained from a press that is ignored.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/office/ElevatorButton.h"
#include "game/office/ElevatorTrigger.h"
#include "game/office/OfficeElevator.h"
#include "kits/localization/Localization.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A lift of one platform that rises 4 m a second to floor 1, on ground at 0, with the room of its shaft under
/// where the platform stands when it is up.
class Lift : public testing::Test, public Rig {
protected:
    using Rig::Run;

    Lift() {
        Root().AddChild("ground", {0, -.5f, 0}).Add<Collider>(BoxShape{{40, 1, 40}});
        Node& frame = Root().AddChild("lift");
        elevator = &frame.Add<OfficeElevator>();
        Node& platform = frame.AddChild("platform");
        // The box reaches from -.2 to 0, so a Height of 0 puts the platform's top level with the
        // ground.
        platform.Add<Collider>(BoxShape{{3, .2f, 6}}, Vec3(0, -.1f, 0));
        platform.Add<RigidBody>().SetKinematic(true);
        elevator->platforms.emplace_back(platform);
        for (const float x : {-1.f, 1.f}) elevator->rayPointsUP.emplace_back(platform.AddChild("ray", {x, .05f, 0}));
        // The trigger spans .3 to 3.7 m, clear of the platform at both ends: its top rests at 0
        // when down, and its underside is at 3.8 when up.
        Node& shaft = frame.AddChild("shaft", {0, 2, 0});
        shaft.Add<Collider>(BoxShape{{3, 3.4f, 6}}).SetTrigger(true);
        shaft.Add<ElevatorTrigger>().officeElevator = *elevator;
        up = &Button(frame, true);
        down = &Button(frame, false);
        Listen();
        Frame();
    }

    ElevatorButton& Button(Node& frame, bool isUp) {
        ElevatorButton& button = frame.AddChild(isUp ? "up" : "down").Add<ElevatorButton>();
        button.isUpButton = isUp;
        button.elevator = *elevator;
        return button;
    }
    void Listen() {
        hearing = EventManager::Get().NewNotification.Subscribe(
            [this](const std::string& text, float) { notices.push_back(text); });
    }
    float Height() const { return elevator->platforms[0]->LocalPosition().y; }
    RigidBody& Crate(Vec3 at) {
        Node& node = Root().AddChild("crate", at);
        node.Add<Collider>(BoxShape{Vec3(1)});
        return node.Add<RigidBody>(20);
    }
    void RunUp() {
        up->OnInteract();
        // A rise of 4 m at 4 m a second takes one second; the rest is margin.
        Run(1.2f);
    }

    OfficeElevator* elevator;
    ElevatorButton *up, *down;
    std::vector<std::string> notices;
    Subscription hearing;
};

TEST_F(Lift, RisesAFloorAndComesDownAgainAndIgnoresPressesAtTheEndsOrWhileMoving) {
    down->OnInteract();
    Run(.2f);
    EXPECT_EQ(Height(), 0) << "it is at floor 0 already";

    up->OnInteract();
    EXPECT_EQ(elevator->floor, 1) << "the floor changes as the move starts";
    EXPECT_EQ(elevator->direction, 1);
    // Half a second in, the lift is midway and both buttons are pressed for nothing; the .6 that
    // follows brings the total to 1.1, past the one second it needs.
    Run(.5f);
    up->OnInteract();
    down->OnInteract();
    EXPECT_TRUE(elevator->inUsage);
    Run(.6f);
    EXPECT_FLOAT_EQ(Height(), 4);
    EXPECT_FALSE(elevator->inUsage);
    EXPECT_EQ(elevator->direction, 0);

    up->OnInteract();
    Run(.2f);
    EXPECT_FLOAT_EQ(Height(), 4) << "floor 1 is as high as it goes";
    down->OnInteract();
    EXPECT_EQ(elevator->floor, 0);
    Run(1.1f);
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_TRUE(notices.empty()) << "presses that are ignored say nothing";
}

TEST_F(Lift, RefusesToRiseIntoSomethingOverIt) {
    Node& ceiling = Root().AddChild("ceiling", {0, 3.6f, 0});
    // Spans 3.45 to 3.75 m, below the 4 m that the platform's top would reach.
    ceiling.Add<Collider>(BoxShape{{3, .3f, 6}});
    Frame();
    up->OnInteract();
    Run(1.2f);
    EXPECT_EQ(Height(), 0);
    EXPECT_EQ(elevator->floor, 0);
    EXPECT_EQ(notices, std::vector{Localization::Get("office_upgrade_elevatorSpace")});

    ceiling.Destroy();
    Run(.1f);
    RunUp();
    EXPECT_FLOAT_EQ(Height(), 4) << "once the way is clear";
}

TEST_F(Lift, GoesBackUpInThreeQuartersOfItsTimeWhenSomethingGetsUnderItOnTheWayDown) {
    RunUp();
    down->OnInteract();
    Run(.5f);
    const float halfWay = Height();
    ASSERT_NEAR(halfWay, 2, .1f);
    Crate({0, .5f, 0});
    Run(.05f);
    EXPECT_EQ(elevator->floor, 1) << "at once";
    EXPECT_EQ(notices, std::vector{Localization::Get("office_upgrade_elevatorBlock")});
    EXPECT_GT(Height(), halfWay) << "it has turned back where it was";
    // The return lasts .75 s, three quarters of the full second. With the .05 already run this
    // makes .70, still moving, and the next .1 makes .80, arrived.
    Run(.65f);
    EXPECT_TRUE(elevator->inUsage);
    Run(.1f);
    EXPECT_FLOAT_EQ(Height(), 4);
    EXPECT_FALSE(elevator->inUsage);
    EXPECT_EQ(elevator->direction, -1) << "a return leaves the way it was going";
}

TEST_F(Lift, WhatStandsUnderItStopsItAndWhatRidesOnItDoesNot) {
    RunUp();
    // Its underside is at 4 m, so it stands on the raised platform and later passes through the
    // trigger as a rider.
    Crate({0, 4.5f, 0});
    Run(1);
    down->OnInteract();
    Run(1.2f);
    EXPECT_EQ(Height(), 0) << "the crate on the platform rode down through the shaft";
    EXPECT_TRUE(notices.empty());

    RunUp();
    // The first crate has gone up again with the lift, so only this one is below. It lies in the
    // shaft before the move starts, so watching only for new arrivals would miss it.
    Crate({0, .5f, 0});
    Run(1);
    down->OnInteract();
    Run(.1f);
    EXPECT_EQ(elevator->floor, 1) << "a crate that was already under it";
}

TEST_F(Lift, ADownButtonSaysItGoesUpUntilItIsFirstPressed) {
    EXPECT_EQ(down->Interact_ID(), InteractID::ElevatorUp);
    // At floor 0 the lift ignores this press, yet the button still changes what it says.
    down->OnInteract();
    EXPECT_EQ(down->Interact_ID(), InteractID::ElevatorDown);
    EXPECT_EQ(up->Interact_ID(), InteractID::ElevatorUp);
}

}  // namespace
}  // namespace forecourt
