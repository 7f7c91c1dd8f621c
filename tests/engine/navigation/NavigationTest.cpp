/*
 * Scenes of colliders are covered by a NavSurface, then questioned through Navigation or walked by
 * a NavAgent. The scenery is placed before the surface, which answers as soon as it is added.
 * Later changes count only after a Rebuild, which takes effect on the second frame, or through a
 * NavObstacle, which needs no Rebuild. An agent plans its own path from SetDestination, and plans
 * again when the surface changes.
 */
#include "../physics/Yard.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"

namespace forecourt {
namespace {

using Status = NavPath::Status;

class Walking : public Yard {
protected:
    // The box is centred on the origin, so the default reaches 25 m out to each side.
    NavSurface& Surface(Vec3 size = {50, 20, 50}, LayerMask layers = allLayers) {
        return Root().AddChild("surface").Add<NavSurface>(Bounds::Around({}, size), layers);
    }
    /// A wall right across the ground through the origin, with a doorway in it.
    Node& WallWithDoorway(float doorwayAt, float yaw = 0) {
        Node& wall = Root().AddChild("wall", {}, yaw);
        // Each half is 60 m wide with its centre 30.55 m from the doorway's, so its inner edge
        // lies .55 m away and the gap is 1.1 m.
        for (float side : {-1, 1}) wall.Add<Collider>(BoxShape{{60, 3, .2f}}, Vec3(doorwayAt + side * 30.55f, 1.5f, 0));
        // The lintel spans 2.1 m to 3 m, which leaves 2.1 m of headroom.
        wall.Add<Collider>(BoxShape{{1.1f, .9f, .2f}}, Vec3(doorwayAt, 2.55f, 0));
        return wall;
    }
    NavAgent& Agent(Vec3 position) { return Root().AddChild("agent", position).Add<NavAgent>(); }

    static constexpr Vec3 south{0, 0, -8}, north{0, 0, 8};
};

TEST_F(Walking, ADoorwayPassesAtAnyAngle) {
    Ground();
    // Turning the wall and shifting the gap by a few centimetres must not decide whether it can be
    // passed.
    for (float yaw : {0, 10, 30, 45})
        for (float doorwayAt : {6.f, 6.07f, 6.15f}) {
            Node& wall = WallWithDoorway(doorwayAt, yaw);
            NavSurface& surface = Surface({30, 10, 30});
            const NavPath path = Navigation::FindPath(wall.ToWorld(south), wall.ToWorld(north));
            EXPECT_TRUE(path.IsComplete()) << yaw << " degrees, at " << doorwayAt;
            // South to a doorway 6 m aside is the long side of a 6-8-10 triangle, and so is the
            // way on to north: 20 m in all. ToWorld turns both ends with the wall, so the yaw
            // makes no difference.
            EXPECT_NEAR(path.Length(), 20, .6f) << yaw << " degrees, at " << doorwayAt;
            // A wall or surface left standing would spoil the next case.
            wall.Destroy();
            surface.Destroy();
        }
}

TEST_F(Walking, OnlySolidSceneryOnItsLayersCountsAndBlocksAreNotHollow) {
    Ground();
    Block("house", {15, 4, 0}, {10, 8, 10});
    // The trigger, the door on layer 3 and the crate with its rigid body all stand across the
    // straight way. Two corners in the path mean that none of them counted.
    Block("trigger", {0, 1, -4}, {4, 2, 1}).SetTrigger(true);
    Block("door", {0, 1, 0}, {4, 2, 1}).GetNode().SetLayer(3);
    Crate({0, 1, 4}, {4, 2, 1});
    Surface({40, 20, 40}, MaskOf(0));

    EXPECT_EQ(Navigation::FindPath(south, north).corners.size(), 2u);
    // This goal is inside the solid house. The next one is on its roof, at 8 m, which can be stood
    // on but not reached.
    EXPECT_EQ(Navigation::FindPath(south, {15, 0, 0}).status, Status::Invalid);
    EXPECT_EQ(Navigation::FindPath(south, {15, 8, 0}).status, Status::Partial);
    EXPECT_FALSE(Navigation::NearestPoint({15, 0, 0}, 3));
    EXPECT_FALSE(Navigation::NearestPoint({-24, 0, 0}, 3)) << "outside its bounds";
    // The house's face is at x = 10, and walkable ground ends .3 m before it.
    EXPECT_TRUE(IsNear(Navigation::NearestPoint({11, 0, 0}, 3).value(), {9.7f, 0, 0}, .25f));
}

TEST_F(Walking, AnAgentClimbsStairsAndARampWithItsFeetOnThem) {
    Ground();
    // The top step ends at 14 * .2 + .2 = 3 m high and 4.35 m along, exactly where the floor
    // begins.
    for (int step = 0; step < 15; ++step) Block("step", {0, step * .2f + .1f, step * .3f}, {1.4f, .2f, .3f});
    Block("floor", {0, 2.9f, 8.35f}, {8, .2f, 8});
    // The ramp rises 2 m over 4 m from x = 4 and y = 3, so at x = 7 its surface is at 3 + 3 / 2 =
    // 4.5, the height of the goal.
    Root()
        .AddChild("ramp", {4, 3, 8})
        .Add<Collider>(HullShape{{{0, 0, -1}, {0, 0, 1}, {4, 0, -1}, {4, 0, 1}, {4, 2, -1}, {4, 2, 1}}});
    Surface();
    // It starts on the ground beneath the floor and has to walk out to the foot of the stairs
    // first.
    NavAgent& agent = Agent({0, 0, 8});
    ASSERT_TRUE(agent.SetDestination({7, 4.5f, 8}));
    EXPECT_EQ(agent.PathStatus(), Status::Complete);
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec3 feet = PositionOf(agent);
            // The thin box reaches 2 cm below the feet. The ray starts 1 m up and stops 3 cm above
            // them, so a hit means that something covers the feet.
            EXPECT_FALSE(Physics::Overlap(BoxShape{{.3f, .04f, .3f}}, {feet}).empty()) << "floating at " << feet.y;
            EXPECT_FALSE(Physics::Raycast(feet + axis::up, axis::down, .97f)) << "sunk at " << feet.y;
            // Stopping at the first failure keeps one bad step from being reported over and over.
            return agent.HasArrived() || HasFailure();
        },
        15));
    EXPECT_TRUE(IsNear(PositionOf(agent), {7, 4.5f, 8}, .05f));
}

TEST_F(Walking, APathCrossesAWholeTown) {
    for (int x = 0; x < 8; ++x)
        for (int z = 0; z < 6; ++z) {
            // The 50 m plots join without gaps into 400 by 300 m, the size of the surface.
            const Vec3 plot(x * 50 - 175, 0, z * 50 - 125);
            Block("ground", plot + axis::down * .5f, {50, 1, 50});
            Root().AddChild("house", plot, x * 20 + z * 7).Add<Collider>(BoxShape{{20, 12, 14}});
        }
    Surface({400, 20, 300});
    const Vec3 from{-195, 0, -145}, to{195, 0, 145};
    const NavPath path = Navigation::FindPath(from, to);
    ASSERT_TRUE(path.IsComplete());
    EXPECT_LT(path.Length(), 1.1f * glm::distance(from, to));
    // Each leg is checked 1 m above the ground, where a corner cut through a house would hit its
    // wall.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_FALSE(Physics::Linecast(path.corners[i - 1] + axis::up, path.corners[i] + axis::up));
}

TEST_F(Walking, EachRebuildIsKnownTwoFramesLaterAndAgentsPlanAgain) {
    Ground();
    WallWithDoorway(0);
    NavSurface& surface = Surface();
    std::vector<Status> atEvents;
    // Asking for a path inside the event shows that the new surface is already in use when the
    // event is raised.
    surface.rebuilt.Add([&] { atEvents.push_back(Navigation::FindPath(south, north).status); });
    NavAgent& agent = Agent(south);
    agent.SetDestination(north);
    Run(.5f);

    Node& door = Block("door", {0, 1, 0}, {1.1f, 2, .1f}).GetNode();
    surface.Rebuild();
    // Two requests in one frame are not merged: both events come, and until then the old surface
    // still answers.
    surface.Rebuild();
    Frame();
    EXPECT_TRUE(atEvents.empty());
    EXPECT_TRUE(Navigation::FindPath(south, north).IsComplete());
    Frame();
    EXPECT_EQ(atEvents, std::vector(2, Status::Partial));
    Run(6);
    // With the door shut, the agent goes as far as it can and waits just before it.
    EXPECT_TRUE(IsNear(PositionOf(agent), {0, 0, -.4f}, .3f));

    // SetDestination is not called again, so the rebuild alone must send the agent on.
    door.SetPosition({5, 1, 0});
    surface.Rebuild();
    Run(6);
    EXPECT_TRUE(IsNear(PositionOf(agent), north));
}

TEST_F(Walking, AnObstacleIsWalkedRoundWhileItStandsAndAcrossOnceItGoes) {
    Ground();
    WallWithDoorway(0);
    Surface();
    Run(.1f);
    // The heap is 1.4 m wide and fills the 1.1 m gap. No Rebuild is called, either here or after
    // it is destroyed.
    Node& heap = Block("heap", {0, .4f, 0}, {1.4f, .8f, 1}).GetNode();
    heap.Add<NavObstacle>();
    Run(.1f);
    EXPECT_EQ(Navigation::FindPath(south, north).status, Status::Partial) << "the doorway is blocked";

    heap.Destroy();
    Run(.1f);
    EXPECT_TRUE(Navigation::FindPath(south, north).IsComplete());
}

TEST_F(Walking, AnAgentKeepsItsSpeedFacesItsWayAndStopsShort) {
    Ground();
    Surface();
    NavAgent& agent = Agent({});
    EXPECT_FALSE(agent.Warp({100, 0, 0}));
    EXPECT_FALSE(agent.SetDestination({100, 0, 0}));
    ASSERT_TRUE(agent.Warp({-5, 1, 0}));
    agent.speed = 2;
    agent.stoppingDistance = 1;
    agent.SetDestination({5, 0, 0});
    // The distance is measured to the goal itself, not to where the agent will stop.
    EXPECT_NEAR(agent.RemainingDistance(), 10, .01f);
    Run(2);
    EXPECT_TRUE(IsNear(agent.Velocity(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(agent.GetNode().Forward(), axis::right));
    Run(4);
    EXPECT_TRUE(agent.HasArrived());
    // The agent stops 1 m short of x = 5, and its warp from 1 m up has put it on the ground.
    EXPECT_TRUE(IsNear(PositionOf(agent), {4, 0, 0}));
    EXPECT_EQ(agent.Velocity(), Vec3());
}

}  // namespace
}  // namespace forecourt
