/*
 * Meets the game's ads as a robot player: the rewarded video, the timed break, the ad on coming
 * back and the banners. Two probes serve the tests, one telling whether the game clock stands, the
 * other whether an ad overlaps something to read or press. Around each closing the tests look for
 * the clock to run again.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Compares the clock exactly, as a stopped one adds nothing at all. Each call itself spends a wait
// of .2.
bool StandsStill(Robot& player) {
    const double before = Time::Now();
    player.Wait(.2f);
    return Time::Now() == before;
}

void ExpectNothingUnderTheAds(const char* screen) {
    for (const char* name : {"banner ad", "rectangle ad"}) {
        // A missing or doubled ad ends this helper before the result of Find is dereferenced; the
        // calling test still goes on.
        ASSERT_EQ(inspection::FindAll(name).size(), 1u) << screen << " has no " << name;
        const Element& ad = *inspection::Find(name);
        for (const Element* element : Scenes::Root().Parent()->GetAllInChildren<Element>()) {
            const Node& node = element->GetNode();
            // The ad's own labels and buttons lie inside it and would count as overlaps, so they
            // are passed over.
            if (!(node.Get<Label>() || node.Get<Control>()) || !element->IsVisible() || node.IsWithin(ad.GetNode()))
                continue;
            EXPECT_FALSE(element->RectInPixels().Overlaps(ad.RectInPixels())) << screen << ": " << node.Path();
        }
    }
}

TEST(Play, RewardedVideo) {
    Robot player(SavedGame().Cash(500));
    player.Wait(2);
    ASSERT_TRUE(Input::IsPointerCaptured());
    player.Press("cash video");
    EXPECT_TRUE(StandsStill(player));
    EXPECT_TRUE(Audio::IsMuted());
    EXPECT_FALSE(Input::IsPointerCaptured());
    // Time in front of the video pays nothing by itself: the cash is still 500 here, and 1500 once
    // it is watched.
    player.Wait(4.5f);
    EXPECT_EQ(player.Cash(), 500);
    player.WatchVideo();
    EXPECT_EQ(player.Cash(), 1500);

    player.Press("cash video");
    EXPECT_TRUE(player.Reads("Ad is Not Available right now."));
    player.Press("alert/ok");

    const std::function<void()> waysToClose[] = {[&] { player.Press("close ad"); }, [&] { player.TapKey("escape"); },
                                                 [&] { player.Tap("<Gamepad>/buttonSouth"); }};
    // Closing early by pointer, key or pad gives the game back but no reward, so the cash stays at
    // 1500 through all three rounds.
    for (const auto& close : waysToClose) {
        player.Wait(2);
        player.Press("cash video");
        player.Wait(4);
        ASSERT_TRUE(player.Shows("video ad"));
        close();
        EXPECT_FALSE(StandsStill(player));
        EXPECT_FALSE(Audio::IsMuted());
        EXPECT_TRUE(Input::IsPointerCaptured());
        EXPECT_EQ(player.Cash(), 1500);
    }
}

TEST(Play, AdBreak) {
    Robot player{SavedGame()};
    player.dismissesAds = false;
    ASSERT_TRUE(Input::IsPointerCaptured());
    // Nothing by 110 and a countdown within the next 10 put the break between 110 and 120.
    player.Wait(110);
    EXPECT_FALSE(player.Shows("ad countdown"));
    player.WaitUntil("the countdown", [&] { return player.Shows("ad countdown"); }, 10);
    for (const char* digit : {"3", "2", "1"}) {
        // Reads each digit in the middle of its half second, at about .25, .75 and 1.25 into the
        // countdown.
        player.Wait(.25f);
        EXPECT_EQ(inspection::Find("digit")->GetNode().Get<Label>()->GetText(), digit);
        player.Wait(.25f);
    }
    player.Wait(1);
    EXPECT_TRUE(StandsStill(player));
    EXPECT_FALSE(Input::IsPointerCaptured());
    ExpectNothingUnderTheAds("the break");

    player.Press("end break");
    // Escape must not get past the full-screen ad that follows the break.
    player.TapKey("escape");
    EXPECT_TRUE(player.Shows("full-screen ad"));
    EXPECT_TRUE(StandsStill(player));
    player.hand = Robot::Hand::Gamepad;
    player.Press("close ad");
    EXPECT_FALSE(StandsStill(player));
    EXPECT_FALSE(player.Shows("rectangle ad"));
    EXPECT_TRUE(Input::IsPointerCaptured());

    // The next one comes in the middle of a walk.
    player.dismissesAds = true;
    player.hand = Robot::Hand::Mouse;
    player.Wait(115);
    // The gap between real and game time grows while the game stands. More than 1 added during the
    // walk shows that a break came, and that the robot still arrived.
    const double timeLost = Time::RealNow() - Time::Now();
    player.WalkTo(plan::origin + Vec3(100, 0, 37));
    EXPECT_GT(Time::RealNow() - Time::Now(), timeLost + 1);
}

TEST(Play, AdOnComingBack) {
    Robot player{SavedGame()};
    player.dismissesAds = false;
    player.QuitAndStartAgain();
    player.WaitUntil("an ad", [&] { return player.Shows("full-screen ad"); }, 3);
    player.dismissesAds = true;
    player.ContinueGame();
    EXPECT_FALSE(StandsStill(player));
}

TEST(Play, BannersCoverNothing) {
    Robot player(SavedGame().Clock(19));
    EXPECT_EQ(inspection::Find("cross-hair")->RectInPixels().Centre(), Vec2(640, 360));
    player.TapKey("escape");
    player.Wait(1);
    ExpectNothingUnderTheAds("the pause menu");
    player.Press("resume");
    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    ExpectNothingUnderTheAds("the night");
}

}  // namespace
}  // namespace forecourt
