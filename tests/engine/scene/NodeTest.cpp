/*
 * Builds small node trees in a Rig and checks the order of hooks, the life of references, the
 * arithmetic of poses and the passage from scene to scene. Diarist writes the node's name and the
 * hook into a shared Diary, so a whole run can be compared as one list. Waking and enabling happen
 * as soon as a node is set up or shown, whereas first-frame, update and late hooks, as well as the
 * removal of destroyed nodes, need a frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/scene/Single.h"
#include "engine/scene/Templates.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

class Diarist final : public Behaviour {
public:
    // The diary is held by reference, so tests declare it before the Rig; it then outlives the
    // hooks that write to it while the Rig is taken down.
    explicit Diarist(Diary& diary) : diary(diary) {}
    // Runs inside OnWake, after the note is made, so that a test can act in the middle of waking.
    // The empty default keeps the call valid when no test sets it.
    std::function<void()> whenWoken = [] {};

private:
    void Note(const char* hook) { diary.push_back(GetNode().name + " " + hook); }
    void OnWake() override {
        Note("wake");
        whenWoken();
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary& diary;
};

bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }

TEST(Node, HooksRunInTreeOrderOnePhaseAtATime) {
    Diary diary;
    Rig rig;
    Node& a = rig.Root().AddChild("a", [&](Node& node) {
        node.AddChild("b").Add<Diarist>(diary);
        node.Add<Diarist>(diary);
        // Hooks wait until the set-up callback returns; otherwise a behaviour could wake in a
        // half-built tree.
        EXPECT_THAT(diary, IsEmpty());
    });
    rig.Frame();
    a.Destroy();
    rig.Frame();
    // The parent comes before the child although b's diarist was added first, and each phase goes
    // through the whole tree before the next begins. Ending keeps the same order: both are
    // disabled before either is destroyed.
    EXPECT_THAT(diary, ElementsAre("a wake", "b wake", "a enable", "b enable", "a first", "b first", "a update",
                                   "b update", "a late", "b late", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST(Node, AHiddenNodeWakesWhenFirstShownAndOnlyThen) {
    Diary diary;
    Rig rig;
    Node& a = rig.Root().AddChild("a");
    a.SetActive(false);
    a.AddChild("b").Add<Diarist>(diary);
    rig.Frame();
    EXPECT_THAT(diary, IsEmpty());
    // On, off and on again before any frame: one wake, two enables, and a single "first" once the
    // frame comes.
    for (bool on : {true, false, true}) a.SetActive(on);
    rig.Frame();
    EXPECT_THAT(diary, ElementsAre("b wake", "b enable", "b disable", "b enable", "b first", "b update", "b late"));
}

TEST(Node, OneThatDestroysItselfOnWakingIsNeverEnabled) {
    Diary diary;
    Rig rig;
    // Destroying the node while it wakes skips enable, and so disable too, since disable answers
    // only an enable that took place. The destroy hook still runs because the wake did.
    rig.Root().AddChild("a", [&](Node& node) { node.Add<Diarist>(diary).whenWoken = [&node] { node.Destroy(); }; });
    rig.Frame();
    EXPECT_THAT(diary, ElementsAre("a wake", "a destroy"));
}

TEST(Node, OnlyOverriddenHooksAreUsed) {
    Diary diary;
    Rig rig;
    const Diarist& diarist = rig.Root().Add<Diarist>(diary);
    // Diarist overrides OnUpdate but not the fixed step, and a plain Behaviour overrides nothing,
    // so Uses has to tell an override from the inherited hook.
    EXPECT_TRUE(diarist.Uses(Hook::Update));
    EXPECT_FALSE(diarist.Uses(Hook::FixedStep));
    EXPECT_FALSE(rig.Root().Add<Behaviour>().Uses(Hook::Update));
}

TEST(Node, ARestingBehaviourMissesOnlyTheRepeatingHooks) {
    Diary diary;
    Rig rig;
    Node& node = rig.Root().AddChild("a");
    Diarist& diarist = node.Add<Diarist>(diary);
    diarist.SetResting(true);
    rig.Frame();
    EXPECT_THAT(diary, ElementsAre("a wake", "a enable", "a first")) << "resting from the start, it never ticks";

    diary.clear();
    // Told twice on purpose: a second entry among the ticking behaviours would show up as a
    // doubled update.
    diarist.SetResting(false);
    diarist.SetResting(false);
    rig.Frame();
    EXPECT_THAT(diary, ElementsAre("a update", "a late")) << "once, however often it is told";

    diary.clear();
    diarist.SetResting(true);
    // Going off and on must not bring a resting behaviour back among the ticking ones; "first"
    // doesn't return either, as it has already run.
    node.SetActive(false);
    node.SetActive(true);
    rig.Frame();
    EXPECT_THAT(diary, ElementsAre("a disable", "a enable")) << "switched off and on, it still rests";

    diary.clear();
    node.SetActive(false);
    // Rest is lifted while the node is off, so ticking may resume only when the node is shown. The
    // diary isn't cleared in between, which is why "a disable" heads the second list as well.
    diarist.SetResting(false);
    rig.Frame();
    EXPECT_THAT(diary, ElementsAre("a disable"));
    node.SetActive(true);
    rig.Frame();
    EXPECT_THAT(diary, ElementsAre("a disable", "a enable", "a update", "a late"));
}

TEST(Node, RefsGoEmptyAtTheEndOfTheFrame) {
    Rig rig;
    const Ref<Node> car = rig.Root().AddChild("car"), wheel = car->AddChild("wheel"),
                    lift = rig.Root().AddChild("lift");
    const Ref<Behaviour> engine = car->Add<Behaviour>(), motor = lift->Add<Behaviour>();
    // The wheel is destroyed before its parent and then detached from it, so its removal can't
    // rely on still hanging below the car. The motor goes alone and leaves its node, the lift, in
    // place.
    wheel->Destroy();
    car->Destroy();
    motor->Destroy();
    wheel->Detach();
    // Destroyed objects stay reachable for the rest of the frame, so code already holding a
    // reference can finish with it.
    EXPECT_TRUE(car && wheel && engine && motor);
    rig.Frame();
    EXPECT_FALSE(car || wheel || engine || motor);
    EXPECT_THAT(rig.Root().Children(), ElementsAre(lift.Get()));
}

TEST(Node, SpaceIsLeftHandedAndReparentingKeepsThePose) {
    Rig rig;
    Node& lift = rig.Root().AddChild("lift", {10, 0, 0}, 90).SetLocalScale(Vec3(2));
    Node& car = lift.AddChild("car", {0, 0, 1});
    // A yaw of 90 turns forward to the right, and the scale of 2 doubles the offset: one unit
    // ahead of the lift becomes two along x, 10 + 2 = 12.
    EXPECT_TRUE(Near(car.Position(), {12, 0, 0}));
    car.Detach();
    // Detaching has to fold the lift's turn and scale into the car's own pose, or the car would
    // jump.
    EXPECT_TRUE(Near(car.Position(), {12, 0, 0}) && Near(car.Forward(), axis::right) && Near(car.Scale(), Vec3(2)));
    // A positive pitch tips the nose down.
    EXPECT_LT(car.SetEulerAngles({30, 0, 0}).Forward().y, 0);
    // The set includes a pitch of 90, where yaw and roll turn about the same axis and the angles
    // are easily lost on the way back.
    for (Vec3 angles : {Vec3(20, 130, 310), Vec3(300, 5, 45), Vec3(90, 40, 0), Vec3()})
        EXPECT_LT(glm::distance(car.SetEulerAngles(angles).EulerAngles(), angles), .05f);
    EXPECT_TRUE(Near(car.LookAt({12, 0, -5}).Forward(), axis::back));
}

TEST(Node, OnePlacedUnderAParentOfNoSizeIsStillSomewhere) {
    Rig rig;
    Node& popUp = rig.Root().AddChild("pop-up", {1, 2, 3}).SetLocalScale(Vec3(0));
    // A parent of scale zero can't be inverted to find a local offset for {4, 4, 4}. The offset
    // has to come out as zero, not as infinity or NaN, so the sign sits on its parent once that
    // has a size again.
    Node& sign = popUp.AddChild("sign").SetPosition({4, 4, 4});
    popUp.SetLocalScale(Vec3(1));
    EXPECT_TRUE(Near(sign.Position(), {1, 2, 3}));
}

TEST(Node, MovingAParentIsReportedBelowItOncePerReading) {
    struct Watcher final : Behaviour {
        void OnMoved() override { ++moves; }
        int moves = 0;
    };
    Rig rig;
    Node& lift = rig.Root().AddChild("lift");
    Node& car = lift.AddChild("car");
    const Watcher& watcher = car.Add<Watcher>();
    for (float height : {1.f, 2.f}) {
        // Reading the position arms the next report. The lift then moves twice with no reading
        // between, which counts as one move, so two rounds give two.
        car.Position();
        lift.SetPosition({0, -height, 0}).SetPosition({0, height, 0});
        EXPECT_EQ(car.Position().y, height);
    }
    EXPECT_EQ(watcher.moves, 2);
}

struct Keeper final : Behaviour, Single<Keeper> {
    // The first keeper claims the instance and has its node kept across scenes; a later one fails
    // to claim it and removes its own node.
    void OnWake() override { BecomeInstance() ? Scenes::Keep(GetNode()) : GetNode().Destroy(); }
};

TEST(Scenes, WhatIsKeptOutlivesTheSceneButNotTheRun) {
    Rig rig;
    Templates::Define("keeper", [](Node& node) { node.Add<Keeper>(); });
    Scenes::Define("town", [](Node& root) { Templates::Instantiate("keeper", root.AddChild("house")); });
    Scenes::Load("town");
    rig.Frame();
    const Ref<Keeper> first = Keeper::Instance();
    const Ref<Node> house = Scenes::Root().Find("house");
    ASSERT_TRUE(first && house);

    // The second load builds another house with another keeper. The old house must go, the first
    // keeper must stay the instance, and the newcomer must have removed itself, so none is found
    // below the scene's root.
    Scenes::Load("town");
    rig.Run(.1f);
    EXPECT_FALSE(house);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_FALSE(Scenes::Root().Find("keeper"));

    // A restart ends the run, and with it the kept node and the defined templates. Asking for the
    // template afterwards yields nothing and leaves an error, which TakeError collects.
    rig.Restart();
    EXPECT_FALSE(first || Keeper::Instance());
    EXPECT_FALSE(Templates::Instantiate("keeper", rig.Root()));
    EXPECT_TRUE(rig.TakeError("no template at keeper"));
}

}  // namespace
}  // namespace forecourt
