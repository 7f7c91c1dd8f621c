/*
 * Checks when sources start and stop, and what the mixer puts out for them. The timing test needs
 * no samples, only the rig's clock; the Hearing tests play constant clips, so a level that is
 * heard can be worked out by multiplying gains. Hear alternates frames with pulls from the mixer
 * and keeps the last output and the steepest step, which carry over from one call to the next.
 */
#include <future>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A clip that holds one value, so that what comes out of the mixer is that value times the gain.
AudioClipPtr Steady(float value, float seconds = 1) {
    AudioClipPtr clip = MakeClip(seconds, [value](std::span<float> samples) { std::ranges::fill(samples, value); });
    // Asking for the samples makes the clip now; otherwise it could still be in the making when
    // the test listens, and be silent.
    clip->Samples();
    return clip;
}

struct Hearing : testing::Test {
    /// Plays a tenth of a second, and gives the last that was heard.
    Vec2 Hear() {
        std::array<Vec2, 800> frames;
        // Six pulls of 800 frames are 4,800, a tenth of a second at 48,000 a second. The exchange
        // carries last across pulls and calls, so a click at a border between them counts as well.
        for (int i = 0; i < 6; ++i) {
            rig.Frame();
            mixer.Pull(frames);
            for (const Vec2& frame : frames)
                steepest = std::max(steepest, std::abs(frame.x - std::exchange(last, frame).x));
        }
        return last;
    }

    Rig rig;
    Mixer& mixer = PerRun<Mixer>();
    Node& node = rig.Root().AddChild("source");
    Vec2 last;
    float steepest = 0;
};

TEST(AudioSource, KeepsTimeByTheRealClockWithoutMakingItsClip) {
    Rig rig;
    Time::SetScale(0);
    const AudioClipPtr clip = MakeClip(1, [](std::span<float>) {});
    auto& source = rig.Root().AddChild("source").Add<AudioSource>(Sound{.clip = clip, .playOnEnable = true});
    // True only if the sound ends within 0.05 s of the given time: it must still play just before
    // and be over just after.
    const auto endsAfter = [&](float seconds) {
        rig.Run(seconds - .05f);
        const bool wasPlaying = source.IsPlaying();
        rig.Run(.1f);
        return wasPlaying && !source.IsPlaying();
    };
    rig.Run(.5f);
    source.Play();
    EXPECT_TRUE(endsAfter(1)) << "restarted";

    source.Play();
    rig.Run(.4f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    rig.Run(2);
    source.Play();
    // Of the one-second clip 0.6 s are left, as the two paused seconds do not count; at double
    // pitch they take 0.3 s.
    source.SetPitch(2);
    EXPECT_TRUE(endsAfter(.3f)) << "resumed at double speed";

    source.SetLoop(true);
    source.Play();
    // A round now takes 0.5 s, so after 2.1 s the fifth is 0.1 s old and has 0.4 s to go.
    rig.Run(2.1f);
    source.SetLoop(false);
    EXPECT_TRUE(endsAfter(.4f)) << "plays its last round out";

    source.PlayOneShot(clip);
    EXPECT_TRUE(endsAfter(.5f));
    EXPECT_FALSE(clip->IsMade());
}

TEST_F(Hearing, VolumesMultiplyAndNoChangeClicks) {
    node.Add<AudioSource>(Sound{.clip = Steady(.8f, .25f), .volume = .5f, .loop = true, .playOnEnable = true});
    EXPECT_NEAR(Hear().x, .4f, 1e-3);
    Audio::SetListenerVolume(.5f);
    Audio::SetGroupDecibels(audioGroup::effects, -6.02f);
    Audio::SetGroupDecibels(audioGroup::music, -20);
    // 0.8 * 0.5 is 0.4; the listener halves it and -6.02 dB halves it again, to 0.1. The music
    // group's -20 dB must not touch an effect.
    EXPECT_NEAR(Hear().x, .1f, 1e-3);

    Audio::MuteHold first = Audio::Mute(), second = Audio::Mute();
    // Mute lasts while at least one hold is alive, so letting go of the first changes nothing.
    first = {};
    EXPECT_EQ(Hear().x, 0);
    second = {};
    EXPECT_NEAR(Hear().x, .1f, 1e-3);

    Audio::SetGroupDecibels(audioGroup::effects, Audio::Decibels(0));
    EXPECT_EQ(Hear().x, 0);
    Audio::SetGroupDecibels(audioGroup::effects, 0);
    Hear();
    node.Destroy();
    EXPECT_EQ(Hear().x, 0);
    // Covers every change above, muting and the destroyed source included: a sudden drop from 0.4
    // would be a step of 0.4.
    EXPECT_LT(steepest, .005f);
}

TEST_F(Hearing, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    Node& head = rig.Root().AddChild("head", {100, 0, 0}, /*yaw=*/90);
    head.Add<AudioListener>();
    node.Add<AudioSource>(Sound{.clip = Steady(.4f), .spatialBlend = 1, .minDistance = 2, .playOnEnable = true});
    const auto hearAt = [&](Vec3 place) {
        node.SetPosition(head.ToWorld(place));
        return Hear();
    };
    EXPECT_NEAR(hearAt({}).x, .4f, 1e-3);
    // Beyond minDistance the gain is minDistance over distance: 0.4 * 2 / 8 is 0.1.
    EXPECT_NEAR(hearAt({0, 0, 8}).x, .1f, 1e-3);
    const Vec2 fromTheRight = hearAt({8, 0, 0});
    EXPECT_GT(fromTheRight.y, 3 * fromTheRight.x);
    EXPECT_EQ(hearAt({0, 0, 50}), Vec2());
}

TEST_F(Hearing, ManySoundsAtOnceDoNotClipAndLeaveNothingBehind) {
    for (int i = 0; i < 20; ++i) Audio::PlayAt(Steady(.9f, .2f), {});
    Audio::Play(Steady(1, .2f), NAN, NAN);
    // The clips add up to 19, yet the output settles near 0.8. A NaN that got through from the
    // last call would fail this comparison.
    EXPECT_NEAR(Hear().x, .8f, .05f);
    EXPECT_LE(steepest, 1);
    for (int i = 0; i < 5; ++i) Hear();
    EXPECT_EQ(last, Vec2());
    // The one child is the fixture's own "source" node.
    EXPECT_EQ(rig.Root().Children().size(), 1u);
}

TEST_F(Hearing, FramesGoOnWhileAClipIsBeingMade) {
    std::promise<void> mayFinish;
    // The maker blocks until the promise is kept, so the test would hang if frames waited for the
    // clip. It can run only once, as a second get_future on the same promise throws.
    const AudioClipPtr slow = MakeClip(1, [&](std::span<float> samples) {
        mayFinish.get_future().wait();
        std::ranges::fill(samples, .5f);
    });
    Audio::Play(slow);
    EXPECT_EQ(Hear().x, 0);
    mayFinish.set_value();
    slow->Samples();
    EXPECT_NEAR(Hear().x, .5f, 1e-3);
}

}  // namespace
}  // namespace forecourt
