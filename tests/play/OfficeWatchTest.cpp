/*
 * Checks that the office's security camera keeps facing the player, near its start and across the
 * room, while the monitor goes on rendering.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/player/CameraRender.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// How far, about the upright, the security camera looks away from the player.
float DegreesOffThePlayer(Robot& player) {
    const Node& head = player.Root().At("security camera head");
    const Vec3 toPlayer = Flat(player.Position() - head.Position());
    // The direction is flattened first, so the height between camera and player has no say and yaw
    // alone is compared.
    const float wanted = ToEuler(LookRotation(toPlayer)).y;
    return std::abs(DeltaAngle(head.EulerAngles().y, wanted));
}

}  // namespace

TEST(Play, TheSecurityCameraTurnsAfterThePlayerAcrossTheOffice) {
    Robot player(SavedGame().At(plan::InOffice({-5, 0, 1})));
    int pictures = 0;
    player.Root().At("monitor screen").Get<CameraRender>()->rendered.Add([&pictures] { ++pictures; });
    player.Wait(3);
    EXPECT_LT(DegreesOffThePlayer(player), 3);

    player.WalkTo(plan::InOffice({4, 0, 5}));
    player.Wait(3);
    EXPECT_LT(DegreesOffThePlayer(player), 3) << "it followed him over to the lounge";
    // The count runs from the first wait, so the walk and both pauses add to it.
    EXPECT_GT(pictures, 20) << "the monitor went on showing the room";
}

}  // namespace forecourt
