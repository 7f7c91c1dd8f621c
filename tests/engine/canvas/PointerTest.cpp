/*
 * Drives widgets with mouse, finger and wheel events and checks who reacts, and in what order.
 * Callbacks made by Logged and Note append to one shared log, which the tests compare as a whole,
 * so a reaction too many fails as surely as a missing one. Some endings, such as a widget being
 * hidden or disabled, are checked only after a frame has run.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/render/Camera.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using testing::ElementsAre;
using Phase = input::FingerChanged::Phase;

struct Pointing : CanvasRig {
    // The name is captured by copy because the callback runs long after this call has returned.
    Widget Logged(const std::string& name) {
        return Clickable({}, [=, this] { log.push_back(name); }).Named(name).Size(200, 100);
    }
    auto Note(const std::string& name) {
        return [=, this](bool on) { log.push_back(name + (on ? " on" : " off")); };
    }
    // Thirty rows, each 100 high, in a view of 400 leave plenty to scroll. The view's top left is
    // the screen's, so pixels in the tests are also places in the view.
    ScrollView& MountList() {
        Widgets rows;
        for (int i = 0; i < 30; ++i) rows.push_back(Logged("row " + std::to_string(i)));
        Mount(canvas, Scrolling(rows).Size(300, 400).At(anchor::topLeft));
        return Named<ScrollView>("list");
    }
    // The id tells fingers apart, so several can be down at once.
    void Finger(Phase phase, Vec2 pixel, int id = 0) { Send(input::FingerChanged{phase, id, pixel}); }

    std::vector<std::string> log;
};

TEST_F(Pointing, AClickMustBeginAndEndOnTheButtonAndWorksWhilePaused) {
    Time::SetScale(0);
    Mount(canvas, Logged("buy"));
    const Subscription sound = Control::Activated().Subscribe([&](Control&) { log.push_back("sound"); });
    const Vec2 on = RectOf("buy").Centre(), off{5, 5};
    // Only the last pair both presses and releases on the button. The single "sound" before "buy"
    // also shows that Activated is raised before the button's own action, and not for the two
    // failed clicks.
    for (const auto& [from, to] : {std::pair(on, off), {off, on}, {on, on}}) {
        PointAt(from);
        Set(Input::leftButton, 1);
        PointAt(to);
        Set(Input::leftButton, 0);
    }
    EXPECT_THAT(log, ElementsAre("sound", "buy"));
}

TEST_F(Pointing, TheInspectionNamesWhateverKeepsAClickFromAButton) {
    using enum inspection::Obstacle::Kind;
    // The second child of a stack lies above the first, so the widget given here is what a click
    // meets before the button.
    const auto over = [&](Widget widget) { return Stack({Logged("buy"), std::move(widget)}); };
    const std::pair<Widget, inspection::Obstacle::Kind> cases[] = {
        {Stack({Logged("buy")}).Hidden(), Hidden},
        {Stack({Logged("buy")}).Alpha(0), Transparent},
        {Stack({Logged("buy")}).Disabled(), Disabled},
        {Stack({Logged("buy").At(anchor::centre, {120, 0})}).Size(100).Clipped(), Clipped},
        {Logged("buy").At(anchor::centre, {2000, 0}), OffScreen},
        {over(Stack().Background({})), Covered},
        {over(Stack().Size(10).At(anchor::topLeft).Modal()), Covered},
        {over(Stack().Background({}).PassThrough()), None},
        {over(Stack().Modal().Alpha(0)), None},
        {over(Text("label")), None},
    };
    // The inspection and a real click must agree: a button without an obstacle logs one click, the
    // others none.
    for (const auto& [screen, kind] : cases) {
        Mount(canvas, screen);
        const inspection::Obstacle obstacle = inspection::ObstacleTo(Named("canvas/buy"));
        EXPECT_EQ(obstacle.kind, kind) << obstacle.Describe();
        // The clipped button sits 120 right of the middle, so a click in the middle would miss it
        // anyway. Its own centre, outside the box of 100, is where clipping makes the difference.
        Click(kind == Clipped ? RectOf("buy").Centre() : Canvas::referenceSize / 2.f);
        // Taking the log's contents also empties it for the next case.
        EXPECT_EQ(std::exchange(log, {}).size(), kind == None ? 1u : 0u) << obstacle.Describe();
        canvas.GetNode().DestroyChildren();
        Frame();
    }
}

TEST_F(Pointing, ACapturedPointerPressesNothingUntilAPopUpFreesIt) {
    Input::SetPointerCaptured(true);
    Mount(canvas, Logged("hud"));
    Click("hud");
    EXPECT_FALSE(Canvases::IsPointerOverWidget());

    Element& popUp = Mount(canvas, Stack({Logged("ok")}).PopUp());
    Click("ok");
    EXPECT_THAT(log, ElementsAre("ok"));
    EXPECT_TRUE(Input::IsGameplaySilenced() && Canvases::IsPointerOverWidget());
    // Closing the pop-up must restore the capture that was set before it opened, not merely end
    // the silence.
    popUp.SetActive(false);
    Frame();
    EXPECT_TRUE(Input::IsPointerCaptured() && !Input::IsGameplaySilenced());
}

TEST_F(Pointing, FingersHoldButtonsTogetherAndEveryHoldEnds) {
    Mount(canvas, Row({Logged("gas").OnHold(Note("gas")), Logged("left").OnHold(Note("left")),
                       Logged("horn").OnHold(Note("horn"))}));
    int id = 0;
    // Each finger gets its own id; with a shared one the three holds could not exist side by side.
    for (const char* name : {"gas", "left", "horn"}) Finger(Phase::Down, RectOf(name).Centre(), id++);
    // The three holds end in three ways: by disabling, by destroying and by the window losing
    // focus. The frame in between lets the first end be noted before the second.
    Named("left").SetInteractable(false);
    Frame();
    Named("horn").GetNode().Destroy();
    Send(input::FocusChanged{false});
    EXPECT_THAT(log, ElementsAre("gas on", "left on", "horn on", "left off", "horn off", "gas off"));
}

TEST_F(Pointing, HoverLeavesOneWidgetBeforeItEntersTheNextAndEndsWhenHidden) {
    // The first widget is disabled and is still expected to report hovering.
    Mount(canvas, Row({Logged("a").OnHover(Note("a")).Disabled(), Stack().Size(50).Named("b").OnHover(Note("b"))}));
    PointAt(RectOf("a").Centre());
    PointAt(RectOf("b").Centre());
    Named("b").SetActive(false);
    Frame();
    EXPECT_THAT(log, ElementsAre("a on", "a off", "b on", "b off"));
}

TEST_F(Pointing, ADragScrollsAListInsteadOfClickingAndCoasts) {
    const ScrollView& list = MountList();
    Finger(Phase::Down, {100, 350});
    for (const float y : {300, 250, 200}) Finger(Phase::Move, {100, y});
    // From 350 to 200 is 150 pixels, and the list has moved by all of them; none are lost in
    // telling a drag from a click.
    EXPECT_EQ(list.Position(), 150);
    Finger(Phase::Up, {100, 200});
    Run(3);
    const float rested = list.Position();
    EXPECT_GT(rested, 300);
    // A further second without movement shows that the list had really come to rest.
    Run(1);
    EXPECT_EQ(list.Position(), rested);
    EXPECT_TRUE(log.empty());
}

TEST_F(Pointing, WheelAndBarScrollAListWithinItsContent) {
    ScrollView& list = MountList();
    PointAt({100, 50});
    // The list is already at its start, so this must do nothing. If it were stored up, the next
    // scroll would only work it off and the click would land on an earlier row.
    Send(input::Scrolled{{0, 5}});
    Send(input::Scrolled{{0, -2}});
    Click(Vec2(100, 50));
    // Pressing the foot of the bar at the right edge jumps to the end, which brings up the last
    // row and logs no click itself.
    Click(Vec2(297, 399));
    Click(Vec2(100, 350));
    EXPECT_THAT(log, ElementsAre("row 2", "row 29"));

    list.ScrollToEnd();
    // A list standing at its end stays there when its content grows, so the new row touches the
    // bottom of the view.
    Mount(list, Logged("newest"));
    EXPECT_EQ(RectOf("newest").max.y, 400);
}

// Padding of 20 leaves a track from x = 20 to 320, 100 pixels for each step. The press at 110
// gives 0.9, rounded to 1; 130 gives 1.1, still 1 and not reported; 900 and 0 are held to the
// ends, 3 and 0. SetValue(2) is not reported, and the drag goes on although y = 500 is far below
// the slider.
TEST_F(Pointing, ASliderFollowsADragInStepsAndReportsOnlyThePlayersChanges) {
    Mount(canvas,
          Widget::Of<Slider>("slider", Slider::Range{0, 3, 1}).Size(340, 50).Padding({20, 0}).At(anchor::topLeft));
    std::vector<float> values;
    Slider& slider = Named<Slider>("slider");
    slider.changed.Add([&](float value) { values.push_back(value); });
    slider.SetValue(2);
    Finger(Phase::Down, {110, 25});
    for (const float x : {130, 900, 0}) Finger(Phase::Move, {x, 500});
    EXPECT_THAT(values, ElementsAre(1, 3, 0));
}

TEST_F(Pointing, ACanvasInTheWorldIsPressedThroughTheCameraAndOnlyFromTheFront) {
    Root().AddChild("eye").Add<Camera>().fieldOfView = 90;
    // Turned by 180 degrees, the display faces the camera at the origin.
    Node& monitor = Root().AddChild("monitor", {0, 0, 1}, 180);
    Canvas& display = monitor.Add<Canvas>(Vec2(1000, 500), 1);
    Mount(display, Logged("site").At(anchor::topRight));
    // A metre away, a metre covers half the screen's height; the button is 0.4 m right and 0.2 m up.
    const Vec2 pixel{960 + 0.4f * 540, 540 - 0.2f * 540};
    EXPECT_LT(glm::distance(RectOf("site").Centre(), pixel), 0.1f);

    Click(pixel);
    EXPECT_TRUE(log.empty()) << "it takes no input yet";
    display.takesInput = true;
    Click(pixel);
    monitor.SetLocalEuler({});
    // Without the turn the display shows its back, and its right side appears on the left, hence
    // the mirrored x. The click must add nothing to the log.
    Click(Vec2(1920 - pixel.x, pixel.y));
    EXPECT_THAT(log, ElementsAre("site"));
}

}  // namespace
}  // namespace forecourt
