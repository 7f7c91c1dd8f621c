/*
 * Mounts dialogs and settings widgets on a test canvas, works them by pad, keyboard and mouse, and
 * checks the texts, focus and values that result. The widgets report through one callback, note,
 * into chosen, so its order is the order in which they spoke. Presses build on each other: one
 * reaches its widget only if those before it left the focus there.
 */
#include <gmock/gmock.h>

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Selector.h"
#include "engine/canvas/Toggle.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using testing::ElementsAre;

struct Theme : CanvasRig {
    static std::vector<Wording> Numbers(int count) {
        std::vector<Wording> numbers;
        for (int i = 0; i < count; ++i) numbers.push_back(Literal(std::to_string(i)));
        return numbers;
    }

    std::vector<int> chosen;
    std::function<void(int)> note = [this](int index) { chosen.push_back(index); };
};

struct Offer final : Behaviour {
    void OnEnable() override { priceText->SetText("60,000 $"); }

    Ref<Label> priceText;
};

TEST_F(Theme, AScreensRulesFindTheirWidgetsBoundWhenTheyWake) {
    const auto declare = [](Offer& offer) {
        return Dialog("ui_house", {Price().Bind(offer.priceText),
                                   ButtonRow({SecondaryButton("ui_back"),
                                              PrimaryButton("ui_buy", [&] { offer.GetNode().SetActive(false); })})});
    };
    // Mounted hidden, the screen leaves its Offer asleep until SetActive(true); priceText must be
    // bound by then, because OnEnable writes to it at once.
    Element& screen = Mount(canvas, Widget::RuledBy<Offer>(declare).Hidden());
    EXPECT_EQ(screen.GetNode().name, "ui_house");
    screen.SetActive(true);
    EXPECT_THAT(inspection::VisibleTexts(), ElementsAre("ui_house", "60,000 $", "ui_back", "ui_buy"));
    EXPECT_TRUE(inspection::OverflowingLabels().empty());
    Pad("buttonSouth");
    EXPECT_FALSE(screen.IsVisible());
}

TEST_F(Theme, ADropDownOpensAtItsChoiceAndClosesInEveryWay) {
    Element& panel = Mount(canvas, SidePanel(anchor::rightSide, {Spacer(), DropDown(Numbers(30), note)}));
    // SetValue reports nothing itself: the first value in chosen is 21, one step down from here.
    Named<Selector>("drop-down").SetValue(20);
    for (const char* button : {"buttonSouth", "dpad/down", "buttonSouth"}) Pad(button);
    EXPECT_EQ(Focused(), "drop-down");
    EXPECT_THAT(inspection::VisibleTexts(), ElementsAre("21"));

    // Hiding the panel has to come last, since every round begins with a click on the drop-down
    // inside it.
    const std::function<void()> endings[] = {[&] { Click("option 20"); }, [&] { Key("escape"); },
                                             [&] { Click(Vec2(5, 5)); }, [&] { panel.SetActive(false); }};
    for (const auto& end : endings) {
        Click("drop-down");
        ASSERT_FALSE(inspection::ObstacleTo(Named("option 20")));
        end();
        Frame();
        EXPECT_EQ(inspection::Find("options"), nullptr);
    }
    EXPECT_THAT(chosen, ElementsAre(21, 20));
}

TEST_F(Theme, SettingsAnswerThePadAndTheMouseAlike) {
    Mount(canvas, SidePanel(anchor::leftSide, {Tabs(Numbers(3), note), Stepper(Numbers(5), note),
                                               SliderBar({10, 20, 5}, note), SettingRow("ui_shadows", Switch(note))}));
    for (const char* button :
         {"dpad/right", "dpad/down", "dpad/right", "dpad/down", "dpad/right", "dpad/down", "buttonSouth"})
        Pad(button);
    // The tabs and the stepper go from 0 to 1, the slider from 10 by one step of 5, and the
    // switch's true is stored as 1. The exchange empties chosen for the mouse.
    EXPECT_THAT(std::exchange(chosen, {}), ElementsAre(1, 1, 15, true));
    for (const char* name : {"switch", "tab 2", "previous", "previous"}) Click(name);
    // The stepper stands at 1, so two clicks on previous give 0 and then wrap round to 4, the last
    // of its five.
    EXPECT_THAT(chosen, ElementsAre(false, 2, 0, 4));
    EXPECT_EQ(Focused(), "stepper");
}

}  // namespace
}  // namespace forecourt
