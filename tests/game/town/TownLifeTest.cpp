/*
 * Exercises the parts that make the town look alive or keep it cheap to draw: random passers-by,
 * flickering billboards, culling, mesh combining and breakable things. Each test builds a small
 * scene by hand, drives it by switching nodes, running time or calling a collision directly, and
 * then reads what is active or how the material looks. Where chance or timing plays a part, the
 * test repeats or waits within a bound and doesn't expect an exact moment.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/models/people/Look.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/town/Billboard.h"
#include "game/town/Breakable.h"
#include "game/town/Culling.h"
#include "game/town/RandomPeople.h"
#include "support/Rig.h"

namespace forecourt {

namespace {

// One unit wide and centred on its node, so its bounds reach .5 to each side of the node's
// position.
SharedMesh Cube() { return MeshBuilder().Box(Vec3(-.5f), Vec3(.5f)).Build(); }

TEST(RandomPeople, GroupsShowTheirFirstFewAsAnyoneButTheHomelessManAndTheOfficer) {
    Rig rig;
    std::set<int> bodies, counts;
    Node& node = rig.Root().AddChild("group", [&](Node& place) {
        auto& group = place.Add<RandomPeopleGroup>();
        group.min = 2;
        group.max = 4;
        for (int i = 0; i < 5; ++i) {
            auto& figure = place.AddChild("figure").Add<RandomPeople>();
            figure.bodyCount = static_cast<int>(Looks().size());
            // Called long after this loop, whenever a figure is dressed. The capture refers to the
            // component itself, which lives on in the scene. isWoman must already match the body
            // by then.
            figure.wear = [&bodies, &figure](int body) {
                bodies.insert(body);
                EXPECT_EQ(figure.isWoman, Looks()[body].isWoman) << body;
            };
            group.peoples.emplace_back(figure);
        }
    });
    // A new draw comes each time the group is switched on. A hundred of them make it very unlikely
    // that a count or a body is missed by chance.
    for (int morning = 0; morning < 100; ++morning) {
        node.SetActive(false);
        node.SetActive(true);
        // The figures shown must be the first ones, with no gap between them.
        EXPECT_TRUE(std::ranges::is_partitioned(node.Children(), &Node::IsActive));
        counts.insert(static_cast<int>(std::ranges::count_if(node.Children(), &Node::IsActive)));
    }
    EXPECT_EQ(counts, (std::set{2, 3, 4}));
    EXPECT_EQ(bodies.size(), 15);
    EXPECT_FALSE(bodies.contains(0) || bodies.contains(16));
}

TEST(Billboard, FlickersBetweenAdvertsAndGoesOnAfterBeingSwitchedOff) {
    Rig rig;
    Node& board = rig.Root().AddChild("board", [](Node& node) {
        node.Add<MeshRenderer>().GetMaterial().scanAmount = 8;
        node.Add<Billboard>().Adverts = {{std::make_shared<Texture>(Image(1, 1)), {}}};
    });
    const Material& picture = board.Get<MeshRenderer>()->GetMaterial();
    for (int round = 0; round < 2; ++round) {
        rig.Run(4.9f);
        EXPECT_TRUE(picture.texture);
        EXPECT_EQ(picture.scanAmount, 8);
        // The flicker peaks only briefly, so each frame is checked. It has to come between 4.9 and
        // about 10.1 seconds after the board is switched on, in the second round as well.
        EXPECT_TRUE(rig.RunUntil([&] { return picture.scanAmount == 160; }, 5.2f));
        board.SetActive(false);
        board.SetActive(true);
    }
}

TEST(Culling, SwitchesOffWhatIsFarOrOutOfView) {
    Rig rig;
    Node& eye = rig.Root().AddChild("eye");
    eye.Add<Camera>();
    Node &near = rig.Root().AddChild("near", {30, 0, 0}), &far = rig.Root().AddChild("far", {30.5f, 0, 0});
    auto& opener = eye.Add<OpenerByDistance>();
    opener.player = eye;
    // The limit itself still counts as near: 30 stays on and 30.5 goes off. Once the eye has moved
    // to x = 1, the far one is 29.5 away and must come back.
    opener.items = {{near, 30}, {far, 30}};
    Node &ahead = rig.Root().AddChild("ahead", {0, 0, 9}), &behind = rig.Root().AddChild("behind", {0, 0, -9});
    for (Node* thing : {&ahead, &behind}) {
        thing->Add<MeshRenderer>(Cube());
        thing->Add<DisableWhenOutOfView>();
    }
    // A little over a second, to give checks that don't run every frame time to take effect.
    rig.Run(1.1f);
    EXPECT_TRUE(near.IsActive() && ahead.IsActive());
    EXPECT_FALSE(far.IsActive() || behind.IsActive());
    eye.SetPosition({1, 0, 0});
    rig.Run(1.1f);
    EXPECT_TRUE(far.IsActive());
}

TEST(MeshCombiner, LeavesThePartsWhereTheyStood) {
    Rig rig;
    // The quarter turn lays the parts' z along the world's x: they stand at x = 12 and 14, and
    // with half a cube on each side the whole spans 11.5 to 14.5.
    Node& whole = rig.Root().AddChild("whole", {10, 0, 0}, 90);
    for (const float z : {2, 4}) whole.AddChild("part", {0, 0, z}).Add<MeshRenderer>(Cube());
    whole.Add<MeshCombiner>();
    rig.Frame();
    const Bounds bounds = whole.Get<MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(bounds.min.x, 11.5f, 1e-3);
    EXPECT_NEAR(bounds.max.x, 14.5f, 1e-3);
    EXPECT_FALSE(whole.At("part").IsActive());
}

TEST(Breakable, BreaksOnceFromTwoMetresASecond) {
    Rig rig;
    Node& vase = rig.Root().AddChild("vase");
    auto& collider = vase.Add<Collider>(BoxShape{});
    auto& breakable = vase.Add<Breakable>();
    int heaps = 0;
    breakable.replacement = [&](Node&) { ++heaps; };
    // One vase takes all three blows. 1.9 is too slow, 2 is just enough, and 9 must not leave a
    // second heap, although the component is still called after the vase was destroyed.
    for (const auto& [speed, expected] : {std::pair{1.9f, 0}, {2.f, 1}, {9.f, 1}}) {
        breakable.OnCollision({collider, collider, {}, {}, {}, axis::right * speed});
        EXPECT_EQ(heaps, expected) << speed;
        EXPECT_EQ(vase.IsDestroyed(), expected == 1);
    }
}

}  // namespace

}  // namespace forecourt
