/*
 * Runs drunkenness and fainting in a small scene, frame by frame. DrunkManager holds the drunk
 * value, lowers it with time and drives a vignette and the DrunkMode on the current camera, which
 * in turn sways that camera's lens. Drink and fainting can arrive as player events, so some tests
 * raise these instead of calling the managers. New cameras and managers get a frame to start up
 * before anything is checked on them.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Element.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/bar/DrunkManager.h"
#include "game/bar/DrunkMode.h"
#include "game/bar/FaintingManager.h"
#include "game/core/EventManager.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// The rig has to stay declared before the manager, whose initialiser adds a node to the rig's
// root.
struct Town {
    Rig rig;
    DrunkManager& drunk = rig.Root().AddChild("drunkenness").Add<DrunkManager>();

    Town() { rig.Frame(); }
    /// A camera with the drunk sway on it, switched on.
    DrunkMode& Camera(std::string name) {
        Node& node = rig.Root().AddChild(std::move(name));
        auto& camera = node.Add<VirtualCamera>();
        // The noise is set before DrunkMode is added, so the lens already has its sober values
        // when the sway arrives. The tests expect the amplitude to return to defAmplitude
        // afterwards.
        camera.noise = {.amplitude = .5f, .frequency = .3f};
        return node.Add<DrunkMode>();
    }
};

const VirtualCamera& Lens(const DrunkMode& mode) { return *mode.GetNode().Get<VirtualCamera>(); }

TEST(DrunkManager, StopsAtAHundredAndSobersUpASecondAtATime) {
    Town town;
    town.drunk.AddDrunk(80);
    EXPECT_TRUE(town.drunk.isDrunk);
    // 80 + 30 would be 110, but the value is capped at 100. It then falls by one a second, which
    // leaves about .5 after 99.5 seconds.
    town.drunk.AddDrunk(30);
    EXPECT_EQ(town.drunk.drunkValue, 100);

    town.rig.Run(99.5f);
    EXPECT_TRUE(town.drunk.isDrunk);
    EXPECT_NEAR(town.drunk.drunkValue, .5f, .05f);
    EXPECT_TRUE(town.rig.RunUntil([&] { return !town.drunk.isDrunk; }, 1));
    // The exact zero matters: the last step goes below nothing, and the value must not be left
    // slightly negative.
    EXPECT_EQ(town.drunk.drunkValue, 0) << "closed in the frame it fell below nothing";
}

TEST(DrunkManager, TenOfDrinkSwaysTheViewAndDarkensItsEdgesForAboutTenSeconds) {
    Town town;
    DrunkMode& eyes = town.Camera("eyes");
    auto& vignette = town.rig.Root().AddChild("vignette").Add<Element>();
    // Switched off beforehand, so that finding it active later shows that the manager turned it
    // on.
    vignette.GetNode().SetActive(false);
    town.drunk.vignette = vignette;
    town.rig.Frame();
    EXPECT_EQ(town.drunk.currentDrunkMode.Get(), &eyes);

    EventManager::PlayerEvents().AddDrunk(10);
    town.rig.Run(1);
    EXPECT_EQ(Lens(eyes).noise.amplitude, eyes.drunkAmplitude);
    EXPECT_EQ(Lens(eyes).noise.frequency, eyes.drunkFrenquency);
    town.rig.Run(5);
    EXPECT_TRUE(vignette.GetNode().IsActiveSelf());
    // The small margin allows for the eased intensity arriving just short of its lower bound.
    EXPECT_GE(town.drunk.currentIntensity, town.drunk.minIntensity - .01f);
    EXPECT_LE(town.drunk.currentIntensity, town.drunk.maxIntensity);
    EXPECT_GT(vignette.alpha, .4f);
    EXPECT_NE(Lens(eyes).roll, 0);

    // 1 + 5 + 3 seconds make nine, so ten points of drink still last. The next 1.1 seconds pass
    // the tenth.
    town.rig.Run(3);
    EXPECT_TRUE(town.drunk.isDrunk);
    town.rig.Run(1.1f);
    EXPECT_FALSE(town.drunk.isDrunk);
    EXPECT_FALSE(eyes.isDrunk);
    // What closing eases back takes it at most two seconds.
    town.rig.Run(2.1f);
    EXPECT_EQ(town.drunk.currentIntensity, 0);
    EXPECT_FALSE(vignette.GetNode().IsActiveSelf());
    EXPECT_EQ(Lens(eyes).noise.amplitude, eyes.defAmplitude);
    EXPECT_EQ(Lens(eyes).roll, 0);
    // 60 is the sober field of view, which the sway only widens.
    EXPECT_EQ(Lens(eyes).fieldOfView, 60);
}

TEST(DrunkMode, LeansFromElevenDegreesLeftToTenRightAndWidensFromSixtyToSeventyNine) {
    Town town;
    DrunkMode& eyes = town.Camera("eyes");
    town.rig.Frame();
    town.drunk.AddDrunk(100);
    float leastRoll = 0, mostRoll = 0, leastView = 60, mostView = 60;
    // 5400 frames are 90 seconds at sixty a second, less than the 100 seconds that a full value
    // lasts, so the sway does not end within the loop.
    for (int frame = 0; frame < 90 * 60; ++frame) {
        town.rig.Frame();
        leastRoll = std::min(leastRoll, Lens(eyes).roll), mostRoll = std::max(mostRoll, Lens(eyes).roll);
        leastView = std::min(leastView, Lens(eyes).fieldOfView), mostView = std::max(mostView, Lens(eyes).fieldOfView);
    }
    // Each swing is held from both sides: it may not pass its limit, and it must come near it
    // within the run. A sway that stood still would fail the second part.
    EXPECT_GE(leastRoll, -11);
    EXPECT_LT(leastRoll, -8);
    EXPECT_LE(mostRoll, 10);
    EXPECT_GT(mostRoll, 7);
    EXPECT_GE(leastView, 60);
    EXPECT_LE(mostView, 79);
    EXPECT_GT(mostView, 75);
}

TEST(DrunkMode, ASwitchOfCamerasTakesTheSwayAlongAndTheOldOneSnapsBack) {
    Town town;
    DrunkMode& eyes = town.Camera("eyes");
    DrunkMode& chase = town.Camera("chase");
    // Off before the first frame, so the eyes are the camera that the manager takes up first.
    chase.GetNode().SetActive(false);
    town.rig.Frame();
    town.drunk.AddDrunk(50);
    town.rig.Run(4);
    ASSERT_NE(Lens(eyes).roll, 0);

    // Getting into a car: the walker's eyes go off and the car's camera comes on.
    eyes.GetNode().SetActive(false);
    chase.GetNode().SetActive(true);
    // No frame has run since the switch, so the old lens must be reset by the switch itself and
    // not eased back over later frames.
    EXPECT_EQ(Lens(eyes).roll, 0);
    EXPECT_EQ(Lens(eyes).fieldOfView, 60);
    EXPECT_EQ(Lens(eyes).noise.amplitude, eyes.defAmplitude);
    EXPECT_EQ(town.drunk.currentDrunkMode.Get(), &chase);
    // The fifty points last far longer than these two runs of four seconds, so the sway on the new
    // camera comes from the same drink.
    town.rig.Run(4);
    EXPECT_TRUE(chase.isDrunk);
    EXPECT_EQ(Lens(chase).noise.amplitude, chase.drunkAmplitude);
    EXPECT_NE(Lens(chase).roll, 0);

    // The car's own rules set its lens every frame; the sway has the last word.
    Lens(chase).GetNode().Get<VirtualCamera>()->noise.amplitude = .1f;
    // A single frame has to put the drunk amplitude back over the .1 just written.
    town.rig.Frame();
    EXPECT_EQ(Lens(chase).noise.amplitude, chase.drunkAmplitude);
}

TEST(FaintingManager, PutsThePlayerDownAtAFaintSpotAndWakesHimThereAtAHundred) {
    Town town;
    Node& player = town.rig.Root().AddChild("player");
    // The fainting event names nobody; the player to put down is the one registered here.
    EventManager::PlayerEvents().Player = player;
    auto& fainting = town.drunk.GetNode().Add<FaintingManager>();
    const Vec3 spots[] = {{10, 0, 4}, {-30, 0, 12}, {2, 0, -50}};
    for (const Vec3& spot : spots) fainting.points.emplace_back(town.rig.Root().AddChild("spot", spot));
    fainting.faintCam = town.rig.Root().AddChild("faint camera");
    fainting.faintCam->SetActive(false);
    town.rig.Frame();

    EventManager::PlayerEvents().FaintPlayer();
    EXPECT_FALSE(player.IsActiveSelf()) << "no walking while fainted";
    EXPECT_TRUE(fainting.faintCam->IsActiveSelf());
    // 7.9 and then .2 seconds lie on either side of the eight that the faint lasts.
    town.rig.Run(7.9f);
    EXPECT_FALSE(player.IsActiveSelf());
    town.rig.Run(.2f);
    EXPECT_TRUE(player.IsActiveSelf());
    EXPECT_FALSE(fainting.faintCam->IsActiveSelf());
    // Which spot is taken is left open, so standing at any one of the three will do.
    EXPECT_TRUE(std::ranges::any_of(spots, [&](Vec3 spot) { return glm::distance(spot, player.Position()) < .01f; }));
    // The value is set to 100 on waking and sobering starts at once, at one point a second, hence
    // the margin.
    EXPECT_NEAR(town.drunk.drunkValue, 100, .2f);
}

}  // namespace
}  // namespace forecourt
