/*
 * Drives Animators frame by frame and reads the results from node positions, state names and
 * counted cues. AnimatorTest builds one moving part from a small controller, drawer for fades or
 * hammer for triggers and cues, and its clips shift the part along x so that Travel shows how far
 * an animation has come. ReachTest has a jointed figure instead and checks the arm and the head
 * that are aimed at a target after the animation. Time moves only through the rig, so the expected
 * values follow from the seconds run.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// The "shut" state has no clip and leaves the part where it was placed; "open" shifts it by 1.
// Both transitions fade for a second, so Travel reads the progress of the fade.
const AnimatorController drawer{
    .joints = {"part"},
    .states = {{"shut"}, {"open", Clip::Once({{"part", {{.shift = {1, 0, 0}}}}})}},
    .transitions = {{"shut", "open", {when::On("open")}, 1}, {"open", "shut", {when::Off("open")}, 1}}};

// With linear ease the shift is time over length: Slide(2) has moved the part 0.5 after one
// second.
Clip Slide(float seconds, std::vector<Clip::Cue> cues) {
    return Clip::Once({{"part", {{}, {.seconds = seconds, .shift = {1, 0, 0}, .ease = Ease::Linear}}}},
                      std::move(cues));
}

// A swing goes left while side is 0 and right above 0.5; between the two neither transition
// matches and the trigger would wait. The ways back to idle have no conditions and are taken when
// the clip has ended.
const AnimatorController hammer{.joints = {"part"},
                                .states = {{"idle", Clip::Loop({{"part", {{}, {.seconds = 0.5f}}}}, {{"tick", 0.25f}})},
                                           {"left", Slide(1, {{"hit", 0.5f}, {"done", 1}})},
                                           {"right", Slide(2, {{"done", 2}})}},
                                .transitions = {{"idle", "left", {when::Fired("swing"), when::Is("side", 0)}, 0},
                                                {"idle", "right", {when::Fired("swing"), when::Above("side", 0.5f)}, 0},
                                                {"left", "idle"},
                                                {"right", "idle"}}};

class AnimatorTest : public testing::Test {
protected:
    Animator& Make(const AnimatorController& controller) {
        node = &rig.Root().AddChild("thing");
        part = &node->AddChild("part", {0, 2, 0});
        Animator& animator = node->Add<Animator>(controller);
        for (const char* cue : {"tick", "hit", "done"}) animator.OnCue(cue).Add([this, cue] { ++heard[cue]; });
        return animator;
    }
    float Travel() const { return part->LocalPosition().x; }

    Rig rig;
    Node *node = nullptr, *part = nullptr;
    std::map<std::string, int> heard;
};

TEST_F(AnimatorTest, AFadeThatIsTurnedRoundNeverJumpsAndEndsAtRest) {
    Animator& animator = Make(drawer);
    rig.Frame();
    animator.SetBool("open", true);
    rig.Run(0.5f);
    EXPECT_NEAR(Travel(), 0.5f, 0.03f);

    animator.SetBool("open", false);
    for (int frame = 0; frame < 70; ++frame) {
        const float before = Travel();
        rig.Frame();
        // A fade of 1 per second moves about 0.017 a frame at 60 frames a second. Starting the way
        // back from fully open instead of from the halfway point would jump by 0.5 and fail here.
        ASSERT_NEAR(Travel(), before, 0.05f);
    }
    EXPECT_EQ(part->LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    Animator& animator = Make(hammer);
    animator.SetTrigger("swing");
    rig.Run(0.5f);
    EXPECT_EQ(animator.StateName(), "left");
    EXPECT_NEAR(Travel(), 0.5f, 0.02f);

    animator.SetFloat("side", 1);
    // No transition out of "left" asks for swing, so the trigger waits until that clip has ended
    // and idle can use it. It is then spent: after "right" the animator stays in idle.
    animator.SetTrigger("swing");
    rig.Run(1);
    EXPECT_EQ(animator.StateName(), "right");
    rig.Run(3);
    EXPECT_EQ(animator.StateName(), "idle");
    EXPECT_EQ(heard["hit"], 1);
    EXPECT_EQ(heard["done"], 2);
}

TEST_F(AnimatorTest, CuesFollowSpeedAndTimeScaleAndSurviveLongFrames) {
    Animator& animator = Make(hammer);
    rig.Run(2);
    // The loop lasts 0.5 s with its tick at 0.25, so two seconds pass it at 0.25, 0.75, 1.25 and
    // 1.75.
    EXPECT_EQ(heard["tick"], 4);
    animator.speed = 90;
    // At speed 90 a frame of 1/60 s covers 1.5 s, three whole rounds, and none of their ticks may
    // be dropped.
    rig.Frame();
    EXPECT_EQ(heard["tick"], 7);
    Time::SetScale(0);
    rig.Run(1);
    EXPECT_EQ(heard["tick"], 7);
}

TEST_F(AnimatorTest, ACueMaySwitchItsAnimatorOffWhichThenBeginsAnew) {
    Animator& animator = Make(hammer);
    animator.OnCue("hit").Add([&] {
        animator.SetTrigger("swing");
        node->SetActive(false);
    });
    // A single frame now covers two seconds, past both "hit" at 0.5 and "done" at 1. Since the
    // "hit" handler switches the node off, "done" must stay unheard although it falls in the same
    // frame.
    animator.speed = 120;
    animator.Play("left");
    rig.Run(0.1f);
    EXPECT_EQ(heard["done"], 0);

    node->SetActive(true);
    EXPECT_EQ(Travel(), 0);
    rig.Frame();
    // The swing set inside the handler is forgotten too, or it would lead out of idle again.
    EXPECT_EQ(animator.StateName(), "idle");
}

TEST_F(AnimatorTest, AFlagSetBeforeTheFirstFrameShowsAtOnceAndAnUnknownStateIsReported) {
    Animator& animator = Make(drawer);
    animator.SetBool("open", true);
    rig.Frame();
    // The value is exactly 1: in the first frame the transition is taken without its one-second
    // fade.
    EXPECT_EQ(Travel(), 1);
    animator.Play("ajar");
    EXPECT_TRUE(rig.TakeError("ajar"));
    EXPECT_EQ(animator.StateName(), "open");
}

TEST_F(AnimatorTest, AFigureLivesOnUnseenAndIsPosedWhenItIsDrawn) {
    AnimatorController figure = hammer;
    figure.posing = AnimatorController::Posing::WhenSeen;
    Make(figure).Play("left");
    rig.Run(0.75f);
    EXPECT_EQ(heard["hit"], 1);
    // The state and its cues have moved on, but the part is not written until the figure is posed.
    EXPECT_EQ(Travel(), 0);
    rig.Root().AddChild("eye").Add<Camera>();
    rig.Frame(App::Draw::Yes);
    EXPECT_EQ(Travel(), 0) << "without a renderer a drawn frame shows nothing";

    const Pose farAway{{0, 0, -100}, {}};
    PerRun<AnimationPlayer>().PoseFigures(farAway);
    const float seen = Travel();
    EXPECT_NEAR(seen, 0.75f, 0.02f);
    rig.Frame();
    // Seen from 100 units away, the figure keeps its last pose although a frame has passed; seen
    // from close by, it is brought up to date at once.
    PerRun<AnimationPlayer>().PoseFigures(farAway);
    EXPECT_EQ(Travel(), seen);
    PerRun<AnimationPlayer>().PoseFigures({});
    EXPECT_GT(Travel(), seen);
    // The controller is a local of this test and dies before the rig, so the node that was given
    // it is destroyed first.
    node->Destroy();
}

class ReachTest : public testing::Test {
protected:
    // Arm and Gaze name their joints by index into joints: 3, 4, 5 are shoulder, elbow and wrist,
    // and 0, 1, 2 are body, head and eyes.
    const AnimatorController controller{.joints = {"body", "head", "eyes", "shoulder", "elbow", "wrist"},
                                        .states = {{"still"}},
                                        .rightArm = Arm{3, 4, 5, axis::back, {{0, -0.1f, 0}, Euler({90, 0, 0})}},
                                        .gaze = Gaze{0, 1, 2}};
    Rig rig;
    // Placed off the origin and turned by 90 degrees, so that mixing up world and local space
    // shows as a wrong position.
    Node& figure = rig.Root().AddChild("figure", {5, 0, 5}, 90);
    Node& body = figure.AddChild("body");
    Node& head = body.AddChild("head");
    Node& eyes = head.AddChild("eyes");
    Node& elbow = body.AddChild("shoulder").AddChild("elbow", {0, -0.3f, 0});
    Node& wrist = elbow.AddChild("wrist", {0, -0.3f, 0});
    Node& target = figure.AddChild("target");
    Animator& animator = figure.Add<Animator>(controller);
};

TEST_F(ReachTest, APalmMeetsItsTargetOrPointsAtItAndLetsGo) {
    animator.rightHand.target = target;
    const struct {
        Vec3 target, wrist;
    } cases[] = {
        {{0, -0.3f, 0.4f}, {0, -0.3f, 0.3f}}, {{0.2f, 0.1f, 0.4f}, {0.2f, 0.1f, 0.3f}}, {{0, 0, 3}, {0, 0, 0.6f}}};
    // The palm lies 0.1 from the wrist, so the wrist stops 0.1 short of the target: 0.4 forward
    // gives 0.3. The arm is two lengths of 0.3, so for a target 3 away it stretches straight to
    // 0.6.
    for (auto [place, expected] : cases) {
        target.SetLocalPosition(place);
        rig.Frame();
        EXPECT_LT(glm::distance(figure.ToLocal(wrist.Position()), expected), 0.002f);
        EXPECT_GT(glm::dot(-wrist.Up(), target.Forward()), 0.999f);
        // The elbow may bend back from the middle of the reach but not forward; a straight arm has
        // it exactly halfway, at 0.3 of 0.6.
        EXPECT_LE(figure.ToLocal(elbow.Position()).z, expected.z / 2 + 0.002f);
    }
    target.Destroy();
    rig.Run(0.1f);
    EXPECT_LT(glm::distance(figure.ToLocal(wrist.Position()), Vec3(0, -0.6f, 0)), 0.002f);
}

TEST_F(ReachTest, AHeadTurnsByItsWeightWithinItsLimits) {
    const struct {
        float targetYaw, metres, weight, headYaw;
    } cases[] = {{40, 2, 1, 40}, {-40, 2, 0.5f, -20}, {175, 2, 1, 0}, {40, 11, 1, 0}};
    // Half the weight turns the head half the way, -40 to -20. A target almost behind, at 175
    // degrees, or beyond the range of 10 is not followed at all, and the head faces forward.
    for (auto [targetYaw, metres, weight, headYaw] : cases) {
        animator.look = {.target = target, .weight = weight, .body = 0, .head = 1, .clamp = 0.5f, .range = 10};
        target.SetLocalPosition(Yaw(targetYaw) * axis::forward * metres);
        rig.Frame();
        // DeltaAngle folds the Euler angle into a signed one, so that 340 is compared as -20.
        EXPECT_NEAR(DeltaAngle(0, head.LocalEuler().y), headYaw, 0.1f) << targetYaw;
    }
}

}  // namespace
}  // namespace forecourt
