/*
 * Checks where the focus goes and what a submit reaches, for keyboard, pad and mouse. Logged makes
 * the controls, whose names serve both to look up the focus and as entries in log when they are
 * pressed, so a test can tell a moved focus from a press. Screens take part in stepping once they
 * are Navigable, and a PopUp takes the focus over while it stands.
 */
#include <gmock/gmock.h>

#include "engine/canvas/ScrollView.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using testing::ElementsAre;

struct Focusing : CanvasRig {
    Widget Logged(const std::string& name) {
        // The name is captured by copy, as the button is pressed long after this call has
        // returned.
        return Clickable({}, [=, this] { log.push_back(name); }).Named(name).Size(200, 100);
    }

    std::vector<std::string> log;
};

TEST_F(Focusing, StepsGoToTheNearestUsableControlThatWay) {
    const Widgets cells{Logged("a"), Logged("b").FocusedFirst(), Logged("c"),
                        Logged("d"), Logged("e").Disabled(),     Logged("f")};
    Mount(canvas, Grid(3, cells).Gap(10).At(anchor::centre).Navigable());
    EXPECT_EQ(Focused(), "b");
    EXPECT_FALSE(Focus::IsRingShown());
    // The grid is a b c over d e f. A second step left finds nothing and stays on a; right from d
    // passes the disabled e and lands on f.
    const std::pair<const char*, const char*> steps[] = {{"<Keyboard>/leftArrow", "a"},
                                                         {"<Keyboard>/leftArrow", "a"},
                                                         {"<Gamepad>/dpad/down", "d"},
                                                         {"<Gamepad>/leftStick/x", "f"},
                                                         {"<Keyboard>/upArrow", "c"}};
    for (const auto& [path, expected] : steps) {
        Tap(path);
        EXPECT_EQ(Focused(), expected) << path;
    }
    EXPECT_TRUE(Focus::IsRingShown());
    Pad("buttonSouth");
    EXPECT_THAT(log, ElementsAre("c"));
}

TEST_F(Focusing, TheHudIsNeverSubmittedEvenAfterAClick) {
    Mount(canvas, Logged("pause"));
    Click("pause");
    for (const char* key : {"downArrow", "space", "enter"}) Key(key);
    Pad("buttonSouth");
    EXPECT_THAT(log, ElementsAre("pause"));
}

TEST_F(Focusing, AStickHeldFromBeforeAScreenOpensDoesNotMoveItsFocus) {
    // Up would lead from "buy" to "close", so a stick that counted without being let go first
    // would move the focus.
    Set("<Gamepad>/leftStick/y", 1);
    Mount(canvas, Column({Logged("close"), Logged("buy").FocusedFirst()}).Navigable());
    Run(2);
    EXPECT_EQ(Focused(), "buy");
}

TEST_F(Focusing, AModalConfinesTheFocusAndGivesItBack) {
    Mount(canvas, Row({Logged("a"), Logged("b")}).Navigable().OnCancel([&] { log.push_back("screen cancelled"); }));
    Key("rightArrow");
    // The pop-up stands on a canvas of its own, so its cancel can destroy that canvas's children
    // and leave the screen below as it was.
    Element& above = Root().AddChild("above").Add<Canvas>(1);
    Element& popUp = Mount(above, Stack({Logged("ok")}).PopUp().OnCancel([&] { above.GetNode().DestroyChildren(); }));
    Key("leftArrow");
    EXPECT_EQ(Focused(), "ok");
    EXPECT_TRUE(popUp.IsVisible());
    Pad("buttonEast");
    EXPECT_EQ(Focused(), "b");
    // The cancel was used up by the pop-up; the screen's own handler must not hear the same press.
    EXPECT_TRUE(log.empty());
}

TEST_F(Focusing, SubmitNeverLandsOnAControlThatThePlayerDidNotMean) {
    Element& screen = Mount(canvas, Row({Logged("leave"), Logged("offer").FocusedFirst().Hidden()}).Navigable());
    Named("offer").SetActive(true);
    Key("enter");
    Named("offer").SetInteractable(false);
    // The focused offer cannot be used now, and the press must not fall through to "leave" either.
    Key("enter");
    Named("offer").SetInteractable(true);

    // Enter goes down before the pop-up opens and comes up after it, so the press belongs to
    // neither: "ad" is not logged, nor "offer" a second time.
    Set("<Keyboard>/enter", 1);
    Mount(screen, Stack({Logged("ad")}).PopUp());
    Set("<Keyboard>/enter", 0);
    EXPECT_THAT(log, ElementsAre("offer"));
}

TEST_F(Focusing, AListFollowsTheFocusAndIsLeftOnlyAtItsEnd) {
    Widgets rows;
    for (int i = 0; i < 8; ++i) rows.push_back(Logged("row " + std::to_string(i)));
    Mount(canvas, Column({Scrolling(rows).Gap(10).Height(250), Logged("done")}).Navigable());
    for (int i = 1; i < 8; ++i) {
        Pad("dpad/down");
        ASSERT_EQ(Focused(), "row " + std::to_string(i));
        // Rows are 110 apart, so without scrolling row 2 would already end at 320, below the 250
        // that the list shows.
        EXPECT_LE(RectOf(Focused()).max.y, 250);
    }
    Pad("dpad/down");
    EXPECT_EQ(Focused(), "done");
}

TEST_F(Focusing, StepsScrollATextThatHoldsNoControl) {
    Mount(canvas, Column({Scrolling({Stack().Height(900)}).Height(250), Logged("accept")}).Navigable());
    Set("<Gamepad>/dpad/down", 1);
    Run(3);
    // With no control inside to step to, holding down scrolls instead and stops at the end: 900 of
    // content less 250 in view is 650.
    EXPECT_EQ(Named<ScrollView>("list").Position(), 650);
}

}  // namespace
}  // namespace forecourt
