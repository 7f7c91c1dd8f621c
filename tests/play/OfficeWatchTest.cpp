#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/player/CameraRender.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 InTheOffice(Vec3 point) { return plan::origin + plan::dealership.ToTown(plan::dealership.FromTown({}) + point); }

/// How far, about the upright, the security camera looks away from the player.
float DegreesOffThePlayer(Robot& player) {
    const Node& head = player.Root().At("security camera head");
    const Vec3 toPlayer = Flat(player.Position() - head.Position());
    const float wanted = ToEuler(LookRotation(toPlayer)).y;
    return std::abs(DeltaAngle(head.EulerAngles().y, wanted));
}

}  // namespace

TEST(Play, TheSecurityCameraTurnsAfterThePlayerAcrossTheOffice) {
    Robot player(SavedGame().At(InTheOffice({-5, 0, 1})));
    int pictures = 0;
    player.Root().At("monitor screen").Get<CameraRender>()->rendered.Add([&pictures] { ++pictures; });
    player.Wait(3);
    EXPECT_LT(DegreesOffThePlayer(player), 3);

    player.WalkTo(InTheOffice({4, 0, 5}));
    player.Wait(3);
    EXPECT_LT(DegreesOffThePlayer(player), 3) << "it followed him over to the lounge";
    EXPECT_GT(pictures, 20) << "the monitor went on showing the room";
}

}  // namespace forecourt
