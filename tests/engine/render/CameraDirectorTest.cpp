/*
 * Checks how the view moves between virtual cameras placed along the x axis, so that a single
 * coordinate tells how far a blend has come. The fixture puts the first camera at x = 10 and runs
 * one frame, which lets the director take its place before a test adds others. From then on the
 * tests add, change or destroy cameras and watch the eye frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

class CameraDirectorTest : public testing::Test {
protected:
    CameraDirectorTest() {
        director.blendSeconds = 1;
        rig.Frame();
    }
    VirtualCamera& At(float x) { return rig.Root().AddChild("view", {x, 0, 0}).Add<VirtualCamera>(); }
    float X() const { return eye.Position().x; }
    // A failed ASSERT leaves only this helper; the calling test carries on.
    void RunWithoutJumps(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const float before = X();
            rig.Frame();
            ASSERT_NEAR(X(), before, 0.7f);
        }
    }

    Rig rig;
    Node& eye = rig.Root().AddChild("eye");
    Camera& camera = eye.Add<Camera>();
    CameraDirector& director = eye.Add<CameraDirector>();
    VirtualCamera& first = At(10);
};

TEST_F(CameraDirectorTest, TheHighestPriorityWinsAndThenTheNewest) {
    EXPECT_EQ(X(), 10);
    VirtualCamera& second = At(20);
    EXPECT_EQ(VirtualCamera::Foremost(), &second);
    // Switching it off and on makes it the newest again without touching its priority.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Foremost(), &first);
    second.priority = 1;
    EXPECT_EQ(VirtualCamera::Foremost(), &second);
}

TEST_F(CameraDirectorTest, ABlendTakesPlaceAndLensAlongEvenWhilePaused) {
    // With game time stopped, the blend can only advance on unscaled time.
    Time::SetScale(0);
    At(20).fieldOfView = 40;
    rig.Run(0.5f);
    EXPECT_TRUE(director.IsBlending());
    EXPECT_NEAR(X(), 15, 0.3f);
    // Halfway between the first camera's 60 degrees and the 40 set above.
    EXPECT_NEAR(camera.fieldOfView, 50, 0.6f);
    rig.Run(0.55f);
    EXPECT_FALSE(director.IsBlending());
    EXPECT_EQ(X(), 20);
}

TEST_F(CameraDirectorTest, NeitherAnInterruptionNorADestroyedCameraMakesTheViewJump) {
    At(20);
    RunWithoutJumps(30);
    VirtualCamera& third = At(0);
    RunWithoutJumps(70);
    EXPECT_EQ(X(), 0);
    // The blend back must start from where the view was, although the camera that held it there is
    // gone.
    third.GetNode().Destroy();
    RunWithoutJumps(70);
    EXPECT_EQ(X(), 20);
}

TEST_F(CameraDirectorTest, CutsAreAskedForOnceOrBelongToACamera) {
    At(20);
    director.Cut();
    rig.Frame();
    EXPECT_EQ(X(), 20);

    VirtualCamera& abrupt = At(30);
    // Set before the next frame, in which the director first meets this camera. The zero also
    // covers leaving it: the view is back at 20 after one frame, although the director blends for
    // 1 s.
    abrupt.blendSeconds = 0;
    rig.Frame();
    EXPECT_EQ(X(), 30);
    abrupt.GetNode().Destroy();
    rig.Frame();
    EXPECT_EQ(X(), 20);
}

TEST_F(CameraDirectorTest, ItFacesItsTargetRolledAndWobblesSmoothlyAsTheGainsChange) {
    first.lookAt = rig.Root().AddChild("target", {20, 0, 0});
    first.roll = 10;
    rig.Frame();
    EXPECT_NEAR(eye.EulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(eye.EulerAngles().z, 10, 0.01f);

    first.noise = {.amplitude = 3, .frequency = 0.3f};
    // Time has to pass first for a wrong phase to show. Were it time times frequency, a step of
    // 0.001 after 30 s would shift it by 0.03 cycles, over half a degree on a sine of amplitude 3.
    rig.Run(30);
    float widest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const float before = eye.EulerAngles().y;
        first.noise.frequency += 0.001f;
        rig.Frame();
        ASSERT_NEAR(eye.EulerAngles().y, before, 0.25f);
        widest = std::max(widest, std::abs(before - 90));
    }
    EXPECT_GT(widest, 0.7f);
    EXPECT_LT(widest, 2);
}

}  // namespace
}  // namespace forecourt
