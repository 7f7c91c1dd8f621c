/*
 * Covers two figures of the law: an officer who appears, talks once and dissolves, and a guard who
 * walks a round and catches the player by sight. The officer is followed through the cut height of
 * his material, his collider and his node, which have to change in step. The guard's scene is
 * built by Watch, which places the player and perhaps a wall, and then turns the guard to a known
 * direction. Both depend on time, so the rig is run for set spans and the state is read between
 * them.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/player/FirstPersonMovement.h"
#include "game/player/PlayerInventory.h"
#include "game/town/Police.h"
#include "game/town/ThiefPolice.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// Reads the first material of the first renderer, so the officer needs at least one renderer with
// a material.
float CutOf(const Police& officer) { return officer.renderers.front()->Materials().front().cutoffHeight; }

TEST(Police, ShowsUpWholeAndMeltsAwayAfterTheTalkWhichComesOnlyOnce) {
    Rig rig;
    rig.Root().AddChild("player").Add<PlayerInventory>();
    Police* officer = nullptr;
    Node& node = rig.Root().AddChild("officer", [&](Node& figure) {
        officer = &figure.Add<Police>();
        officer->box = figure.Add<Collider>(BoxShape{});
        officer->renderers.emplace_back(figure.Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(1)).Build()));
    });
    // Starts hidden, so that Init has to bring him up by itself.
    node.SetActive(false);

    officer->Init("Bolt Comet");
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_TRUE(officer->box->IsEnabled());
    EXPECT_EQ(CutOf(*officer), Police::shownHeight);

    officer->OnInteract();
    // The collider goes off at once, before the melting starts to show, so he can't be spoken to a
    // second time while he fades.
    EXPECT_FALSE(officer->box->IsEnabled());
    rig.Run(1);
    EXPECT_NEAR(CutOf(*officer), .5f, .1f);
    EXPECT_TRUE(node.IsActiveSelf());
    // That makes 2.1 seconds since the talk. The node may go off only when the cut has reached its
    // end, not at the halfway check above.
    rig.Run(1.1f);
    EXPECT_EQ(CutOf(*officer), Police::goneHeight);
    EXPECT_FALSE(node.IsActiveSelf());

    // The same officer is used again, so Init must undo both the melted material and the disabled
    // collider.
    officer->Init("Bolt Comet");
    EXPECT_TRUE(officer->box->IsEnabled());
    EXPECT_EQ(CutOf(*officer), Police::shownHeight);
}

/// A guard at the origin looking along +z, on a round far off to the side, and the player somewhere.
struct Watch {
    Rig rig;
    ThiefPolice* guard = nullptr;
    Node* player = nullptr;

    Watch(Vec3 playerAt, bool wallBetween) {
        Node& path = rig.Root().AddChild("round");
        // The only point of the round lies along +x, so a guard who keeps walking shows it by a
        // growing x.
        path.AddChild("point", {40, 0, 0});
        player = &rig.Root().AddChild("player", [&](Node& node) {
            node.SetPosition(playerAt);
            node.Add<Collider>(CapsuleShape{.3f, 1.8f}, Vec3(0, .9f, 0));
            node.Add<FirstPersonMovement>().rigidbody = node.Add<RigidBody>().SetKinematic(true);
        });
        if (wallBetween) rig.Root().AddChild("wall", {0, 1, 4}).Add<Collider>(BoxShape{{6, 3, .2f}});
        rig.Root().AddChild("guard", [&](Node& node) {
            guard = &node.Add<ThiefPolice>();
            guard->path = path;
            guard->player = *player;
            // The cases are measured against these: {4, 0, 4.2} is about 43.6° off +z and 5.8
            // away, just inside 45°, while {6, 0, 2} is about 72° off and {0, 0, 12} is beyond 10.
            guard->seeAngleRatio = 45, guard->seeDistance = 10, guard->seeMaxTime = .5f;
        });
        // The guard turns to his point at once: make him look along +z again.
        rig.Frame();
        guard->GetNode().SetRotation({});
    }
};

TEST(Guard, SeesThePlayerOnlyAheadNearAndInTheOpen) {
    const struct {
        const char* where;
        Vec3 at;
        bool wall, sees;
    } cases[] = {{"ahead", {0, 0, 6}, false, true},        {"behind a wall", {0, 0, 6}, true, false},
                 {"too far", {0, 0, 12}, false, false},    {"off to the side", {6, 0, 2}, false, false},
                 {"behind him", {0, 0, -5}, false, false}, {"at the cone's edge", {4, 0, 4.2f}, false, true}};
    for (const auto& [where, at, wall, sees] : cases) {
        Watch watch(at, wall);
        // Read after Watch has run its first frame, so only the step of the next frame is
        // compared.
        const float x = watch.guard->GetNode().Position().x;
        watch.rig.Frame();
        EXPECT_EQ(watch.guard->isSee, sees) << where;
        EXPECT_EQ(watch.guard->GetNode().Position().x > x, !sees) << where << ": walks on unless he sees";
    }
}

TEST(Guard, WritesThePlayerDownOnceHeHasSeenHimLongEnough) {
    Watch watch({0, 0, 6}, false);
    // .4 seconds fall short of seeMaxTime, and the .3 that follow carry the total to .7, past the
    // .5 needed.
    watch.rig.Run(.4f);
    EXPECT_FALSE(watch.rig.HasLogged("BUSTED!"));
    watch.rig.Run(.3f);
    EXPECT_TRUE(watch.rig.HasLogged("BUSTED!"));
}

}  // namespace
}  // namespace forecourt
