/*
 * Raises events and lookups, and counts live objects, to pin down who is still called when
 * handlers, subscriptions or the event itself go away. A Subscription held in a variable ends its
 * handler when it is cleared or leaves scope, while Add hands nothing back and its handler stays
 * with the event. The last two tests use a Rig, because nodes that are destroyed go only when a
 * frame runs.
 */
#include <gtest/gtest.h>

#include "engine/scene/Census.h"
#include "engine/scene/Event.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

TEST(Event, HandlersMayLeaveAndJoinDuringARaise) {
    Event<> event;
    std::string heard;
    Subscription a, b;
    a = event.Subscribe([&] {
        // The first raise gives "ac": b is dropped before its turn, and "d", added in mid-raise,
        // has to wait. The second raise gives "cd", which makes "accd" and leaves two handlers.
        a = {};
        b = {};
        event.Add([&] { heard += "d"; });
        heard += "a";
    });
    b = event.Subscribe([&] { heard += "b"; });
    event.Add([&] { heard += "c"; });
    event();
    event();
    EXPECT_EQ(heard, "accd");
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, MayDieDuringItsRaiseAndBeforeItsSubscriptions) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    // The first handler destroys the event, yet the second must still get the 7, so a raise can't
    // depend on the event outliving it. Both subscriptions then end after their event.
    const Subscription first = event->Subscribe([&](int) { event.reset(); });
    const Subscription second = event->Subscribe([&](int n) { sum += n; });
    (*event)(7);
    EXPECT_EQ(sum, 7);
}

TEST(Lookup, TheNewestProviderAnswers) {
    Lookup<int> lookup;
    EXPECT_EQ(lookup(), 0);
    const Subscription older = lookup.Subscribe([] { return 1; });
    {
        const Subscription newer = lookup.Subscribe([] { return 2; });
        EXPECT_EQ(lookup(), 2);
    }
    EXPECT_EQ(lookup(), 1);
}

TEST(Event, ASubscriptionLastsAsLongAsTheHookThatMadeItImplies) {
    struct Listener final : Behaviour {
        explicit Listener(Event<int>& event) : event(event) {}
        // What is listened to in OnWake lasts through a switch-off; what OnEnable adds ends with
        // it. So 1 is heard once while disabled, then 2 arrives as 2 + 20, which makes 23.
        void OnWake() override { Listen(event, &Listener::Hear); }
        void OnEnable() override {
            Listen(event, [this](int n) { Hear(10 * n); });
        }
        void Hear(int n) { sum += n; }
        Event<int>& event;
        int sum = 0;
    };
    Event<int> event;
    Rig rig;
    Listener& listener = rig.Root().AddChild("a").Add<Listener>(event);
    listener.SetEnabled(false);
    event(1);
    listener.SetEnabled(true);
    event(2);
    EXPECT_EQ(listener.sum, 23);
    listener.GetNode().Destroy();
    rig.Frame();
    EXPECT_FALSE(event.IsSet());
}

TEST(Census, CountsWhatIsHeldAndForgetsWhatIsLetGo) {
    Rig rig;
    const Census before = Census::Take();
    Node& a = rig.Root().AddChild("a");
    a.AddChild("b");
    auto event = std::make_unique<Event<>>();
    Subscription kept = event->Subscribe([] {});
    {
        const Subscription brief = event->Subscribe([] {});
        event->Add([] {});
        // Three are held: kept, brief and the one given to Add. Leaving the block ends only brief.
        EXPECT_EQ(Census::Take().subscriptions, before.subscriptions + 3);
    }
    EXPECT_EQ(Census::Take().subscriptions, before.subscriptions + 2);
    EXPECT_EQ(Census::Take().nodes, before.nodes + 2);
    // An event that dies first takes its handlers along, and the subscription left behind counts for nothing.
    event.reset();
    kept = {};
    a.Destroy();
    rig.Frame();
    EXPECT_EQ(Census::Take().subscriptions, before.subscriptions);
    EXPECT_EQ(Census::Take().nodes, before.nodes);
}

}  // namespace
}  // namespace forecourt
