/*
 * Plays the town as a whole: a tour of its plots, rooms, bus stops and the house for sale, then
 * shorter games about fares, falling, night, the alarm, breakable things, the homeless man and the
 * waypoint. The tests share only the helpers and prices at the top, and each builds its own saved
 * game. Many of them set the cash to exactly what the steps cost, so that the sum left over shows
 * what was charged. The last test plays the same steps twice and compares the whole scene.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Inspection.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/system/Screen.h"
#include "game/core/TimeManager.h"
#include "game/town/Breakable.h"
#include "game/town/FastTravelObj.h"
#include "game/town/Homeless.h"
#include "game/town/HouseAlarm.h"
#include "game/town/WaypointManager.h"
#include "game/town/WaypointPanel.h"
#include "support/Robot.h"

namespace forecourt {

namespace {

// The tests set their starting cash from these, so they must match the prices that the game
// charges.
constexpr int housePrice = 60'000, fare = 20;

Vec3 In(const plan::Plot& plot, Vec3 point) { return plan::origin + plot.ToTown(point); }
// Looks the node up anew on each call, so it can be used after the game has been restarted.
Vec3 PlaceOf(std::string_view name) { return Scenes::Root().At(name).Position(); }
float MetresTo(const Robot& player, Vec3 point) { return glm::distance(player.Position(), point); }
Vec3 KerbAt(Stop stop) { return plan::origin + plan::busStops[static_cast<int>(stop)].position; }

/// Walks to every room that has room light, which is every room there is.
void VisitRooms(Robot& player, const Node& place) {
    // An assertion in a helper ends only the helper: a room without floor fails the test, but the
    // tour goes on with the next place.
    for (const RoomLight* room : place.GetAllInChildren<RoomLight>()) {
        const Vec3 middle = room->GetNode().ToWorld(Flat(room->box.Centre()));
        // The middle of a room may be taken by furniture, so the nearest walkable point within 2
        // is the goal.
        const auto floor = Navigation::NearestPoint(middle, 2);
        ASSERT_TRUE(floor) << room->GetNode().Path();
        player.WalkTo(*floor);
    }
}

TEST(Play, TownTour) {
    // The start is 60'000 for the house, 6 * 20 for the rides and 100 to spare. The gift is at
    // most 29, so it comes out of the spare cash and the house can still be paid for.
    constexpr int rides = 6, change = 100;
    Robot player(SavedGame().Cash(housePrice + rides * fare + change));

    player.WalkToAndUse("homeless man");
    EXPECT_TRUE(player.Shows("hire")) << "the office can take him on";
    player.Press("donate");
    // The gift varies, so it is worked out from the cash that is left and used again in the sum
    // after the house is bought.
    const double given = housePrice + rides * fare + change - player.Cash();
    EXPECT_TRUE(given >= 5 && given <= 29) << given;
    EXPECT_TRUE(player.Reads(fmt::format("You gave him {}$", given)));
    player.Press("homeless/close");

    for (const plan::Plot& plot : plan::plots) {
        SCOPED_TRACE(plot.name);
        // Goes to the mouth of the first driveway, so each plot needs at least one.
        player.WalkTo(In(plot, {plot.driveways[0].x, 0, -1}));
        // A plot without a node of its name in the town is only walked up to.
        if (const Node* place = player.Root().At("town").Find(plot.name)) VisitRooms(player, *place);
    }

    player.WalkTo(KerbAt(Stop::Neighbourhood) + axis::back * 2.f);
    // The round starts and ends at the Neighbourhood, so each of the six rides goes to another
    // stop than the one before, and it ends at the stop from which the house is visited.
    for (const Stop stop :
         {Stop::CarMarket, Stop::GasStation, Stop::RedBar, Stop::Container, Stop::Office, Stop::Neighbourhood}) {
        player.RideBusTo(stop);
        EXPECT_LT(MetresTo(player, KerbAt(stop)), 2);
    }

    player.WalkToAndUse("house sign");
    player.Press("buy");
    // With house and rides paid, only the spare cash less the gift is left: a gift of 12 leaves
    // 88.
    EXPECT_EQ(player.Cash(), change - given);
    player.Wait(2);
    VisitRooms(player, player.Root().At("house for sale"));
    player.WaitUntil("noon", [] { return EventManager::TimeEvents().GetTime() > 12; }, 600);
    player.WalkToAndUse("house bed");
    player.Press("next day");

    // Restarted after the night, so the day, the bought house and the place of waking must all
    // come from the save.
    player.RestartGame();
    EXPECT_EQ(EventManager::TimeEvents().TimeManager()->TotalDay(), 2);
    EXPECT_FALSE(player.Root().At("house sign").IsActive());
    EXPECT_LT(MetresTo(player, PlaceOf("house bed")), 3);
    // Walking back to the kerb shows that the player can get out of the house after loading.
    player.WalkTo(KerbAt(Stop::Neighbourhood) + axis::back * 2.f);
}

TEST(Play, NoBusOrHouseWithoutTheCash) {
    Robot player(SavedGame().Cash(fare - 1).At(KerbAt(Stop::Neighbourhood) + axis::back * 2.f));
    player.WalkToAndUse("bus shelter 1");
    player.Wait(.5f);
    // The player stands at shelter 1, and its own stop cannot be chosen as the goal.
    EXPECT_FALSE(player.CanPress("stop 1"));
    player.Press("stop 0");
    player.Press("ticket");
    EXPECT_TRUE(player.Reads("enough cash"));
    EXPECT_FALSE(player.Shows("bus ride"));

    player.TapKey("escape");
    // The refused ticket was left with escape, and opening the shelter again must not bring back
    // the old choice of fare.
    player.Use("bus shelter 1");
    EXPECT_FALSE(player.Shows("choice of fare"));
    player.TapKey("escape");

    player.WalkToAndUse("house sign");
    player.Press("buy");
    EXPECT_TRUE(player.Shows("house offer"));
    player.TapKey("escape");
    EXPECT_FALSE(player.Root().At("house view").IsActive());
    EXPECT_EQ(player.Cash(), fare - 1);
    // The bed cannot be reached while the house is unsold, and the robot tells so by throwing.
    EXPECT_THROW(player.WalkTo(PlaceOf("house bed")), RobotStuck);
}

TEST(Play, AVideoPaysForTheBus) {
    Robot player(SavedGame().Cash(fare));
    player.WalkToAndUse("bus shelter 5");
    player.Press("stop 4");
    player.Press("travel video");
    player.WatchVideo();
    player.WaitUntil("the bus to arrive", [&] { return !player.Shows("travel"); });
    EXPECT_LT(MetresTo(player, KerbAt(Stop::RedBar)), 2);
    // The fare is still there, so the video took the place of the ticket.
    EXPECT_EQ(player.Cash(), fare);
}

TEST(Play, QuittingOnTheBusDoesNotLoseTheRide) {
    Robot player(SavedGame().Cash(fare));
    player.WalkToAndUse("bus shelter 5");
    player.Press("stop 3");
    player.Press("ticket");
    // One second is well inside the ride, which lasts more than four, so the game is closed on the
    // way.
    player.Wait(1);
    player.RestartGame();
    // The fare stays paid and the player stands at the goal, so the restart neither refunds the
    // ride nor undoes it.
    EXPECT_EQ(player.Cash(), 0);
    EXPECT_LT(MetresTo(player, KerbAt(Stop::GasStation)), 2);
}

TEST(Play, NobodyGetsOffAMovingBus) {
    Robot player(SavedGame().Cash(fare));
    player.WalkToAndUse("bus shelter 5");
    player.hand = Robot::Hand::Gamepad;
    player.Press("stop 3");
    player.Press("ticket");
    // Three ways to leave or press on are tried while the bus moves, and none may end the ride or
    // open the fares again.
    player.Back();
    player.Tap("<Gamepad>/buttonEast");
    player.Tap("<Gamepad>/buttonSouth");
    player.Wait(4.5f);
    EXPECT_TRUE(player.Shows("bus ride"));
    EXPECT_FALSE(player.Shows("choice of fare"));
    // 4.5 seconds after the last press the ride still shows, and at 5.1 the player must have
    // arrived.
    player.Wait(.6f);
    EXPECT_LT(MetresTo(player, KerbAt(Stop::GasStation)), 2);
    EXPECT_EQ(player.Cash(), 0);
    // Going back opens the pause menu again, so the ride has handed the controls back.
    player.Back();
    EXPECT_TRUE(player.Shows("pause menu"));
}

TEST(Play, WhoeverFallsOutOfTheWorldIsPutBack) {
    // Given without plan::origin, unlike the town's places, so the player starts off its ground
    // and falls.
    Robot player(SavedGame().At({5, 0, 5}));
    player.Wait(3);
    EXPECT_LT(MetresTo(player, PlaceOf("Player Respawn Pos")), .2f);
}

TEST(Play, TheTownIsResumedAtNightAndWakesInTheMorning) {
    Robot player(SavedGame().Clock(20));
    // Checks both directions, since the passers-by and the birds must be there exactly when the
    // lamps, the lights and the crickets are not.
    const auto expectNight = [&](bool isNight) {
        EXPECT_EQ(PerRun<Lighting>().lamps, isNight ? 1 : 0);
        EXPECT_EQ(player.Root().At("container lights").IsActive(), isNight);
        EXPECT_EQ(player.Root().At("passers-by").IsActive(), !isNight);
        EXPECT_EQ(player.Root().At("crickets").Get<AudioSource>()->IsPlaying(), isNight);
        EXPECT_EQ(player.Root().At("birds").Get<AudioSource>()->IsPlaying(), !isNight);
    };
    expectNight(true);
    player.WalkToAndUse("container bed");
    player.Press("next day");
    expectNight(false);
}

TEST(Play, AProwlerSetsOffTheAlarmOfTheEmptyHouse) {
    Robot player(SavedGame().At(In(plan::neighbourhood, {15, 0, -21})));
    const auto& alarm = *Scenes::Find<HouseAlarm>();
    // Walks from a spot where the alarm must be silent to one 3 further on where it must sound.
    const auto prowl = [&] {
        player.WalkTo(In(plan::neighbourhood, {15, 0, -21}));
        EXPECT_FALSE(alarm.alarm->IsPlaying());
        player.WalkTo(In(plan::neighbourhood, {15, 0, -18}));
        EXPECT_TRUE(alarm.alarm->IsPlaying());
    };
    prowl();
    player.Wait(5);
    // The second round begins by expecting silence, so the alarm must have ended by itself by
    // then, and it must be able to go off again.
    prowl();
    player.Use("house alarm");
    EXPECT_FALSE(alarm.alarm->IsPlaying());
}

TEST(Play, CratesAndCansGiveWayToARunner) {
    Robot player(SavedGame().At(In(plan::container, {-7, 0, -5})));
    // Runs blindly ahead for .8 seconds, where WalkTo would look for a way round, and then waits
    // for the pieces to come to rest.
    const auto barge = [&](Vec3 point) {
        player.LookAt(point);
        player.Hold("<Keyboard>/w");
        player.Wait(.8f);
        player.Release("<Keyboard>/w");
        player.Wait(2);
    };
    // Held by a Ref, which turns false when the node is destroyed. A plain reference would be left
    // dangling by the run.
    const Ref<Node> crate = player.Root().At("flimsy crate");
    barge(crate->Position());
    EXPECT_FALSE(crate);
    EXPECT_TRUE(player.Root().Find("plank"));

    player.WalkTo(In(plan::container, {-5.6f, 0, -5.5f}));
    barge(PlaceOf("can pyramid"));
    // The last body in the list is taken for the top can, and within .5 of the ground means that
    // the pyramid has come down.
    const Node& topCan = Scenes::Find<BrakableObject>()->rigidbodies.back()->GetNode();
    EXPECT_NEAR(topCan.Position().y, plan::origin.y, .5f);
}

TEST(Homeless, CanBeReachedWhereverHeSits) {
    Robot player{SavedGame()};
    const auto& man = *Scenes::Find<Homeless>();
    for (const Node* haunt : man.points) {
        // He is set down at each of his points in turn, so the test need not wait for him to go
        // there. The robot then has to find a way to a spot 2.5 in front of him.
        man.GetNode().SetPose(haunt->GetPose());
        player.WalkTo(haunt->ToWorld({0, 0, 2.5f}));
        player.Use("homeless man");
        player.Press("homeless/close");
    }
}

TEST(Waypoint, KeepsToTheSideOfItsTargetAndGoesWhenThatIsNearOrGone) {
    Robot player(SavedGame().At(In(plan::container, {0, 0, 6})));
    const Node& walker = *EventManager::PlayerEvents().Player;
    Node& target = player.Root().AddChild("target");
    Scenes::Find<WaypointManager>()->SetTarget(target, WaypointID::Bed);
    // Puts the target at an offset in the walker's own space, with z ahead and x to the right, and
    // gives the marker's rectangle once the game has had time to move it.
    const auto markerFor = [&](Vec3 fromWalker) {
        target.SetPosition(walker.ToWorld(fromWalker));
        player.Wait(.1f);
        return inspection::Find("waypoint")->RectInPixels();
    };
    const auto width = static_cast<float>(PerRun<Screen>().size.x);
    EXPECT_NEAR(markerFor({0, 0, 20.9f}).Centre().x, width / 2, 2);
    // The distance is cut and not rounded: 20.9 reads as 20m.
    EXPECT_TRUE(player.Reads("20m"));
    // A target behind the walker keeps its marker on the edge of its own side: 2 to the right
    // gives the right edge of the screen, and 2 to the left the left edge.
    EXPECT_NEAR(markerFor({2, 0, -20}).max.x, width, 2);
    EXPECT_NEAR(markerFor({-2, 0, -20}).min.x, 0, 2);
    // The marker goes between 5.1 and 4.9 from the target, and it comes back when the target is
    // farther off again.
    markerFor({0, 0, 4.9f});
    EXPECT_FALSE(player.Shows("waypoint"));
    markerFor({0, 0, 5.1f});
    EXPECT_TRUE(player.Shows("waypoint"));
    // The manager still has this target set, so the marker must also cope with a node that no
    // longer exists.
    target.Destroy();
    player.Wait(.1f);
    EXPECT_FALSE(player.Shows("waypoint"));
}

TEST(Play, TheSameSeedAndKeysGiveTheSameGame) {
    const auto play = [] {
        Robot player{SavedGame()};
        player.WalkToAndUse("homeless man");
        player.Press("donate");
        player.Press("homeless/close");
        player.RideBusTo(Stop::CarMarket);
        // Leaves the town running by itself, so that whatever moves without the player also enters
        // the comparison.
        player.Wait(20);
        std::vector<std::string> state{fmt::format("{} {}", player.Cash(), EventManager::TimeEvents().GetTime())};
        // A lambda has no name for itself inside its body, so it is handed in as self to walk down
        // the children. Each node gives a line with its path, whether it is active and its
        // position.
        const auto note = [&](const auto& self, const Node& node) -> void {
            const Vec3 at = node.Position();
            state.push_back(fmt::format("{} {} {} {} {}", node.Path(), node.IsActive(), at.x, at.y, at.z));
            for (const Node* child : node.Children()) self(self, *child);
        };
        note(note, player.Root());
        return state;
    };
    const std::vector<std::string> first = play(), second = play();
    // Must come first, because the loop reads both lists up to the length of the first one.
    ASSERT_EQ(first.size(), second.size());
    // Stops at the first line that differs, which names the node, as later differences may only
    // follow from it.
    for (std::size_t at = 0; at < first.size(); ++at) ASSERT_EQ(first[at], second[at]);
}

}  // namespace

}  // namespace forecourt
