/*
 * Runs a tutorial of three steps and checks how reports move it on, what it tells the ads and the
 * preferences, and how it ends. Reports go in through EventManager; the tutorial counts those that
 * match its current step and moves on when the step's total is reached. Reports made before
 * StartTutorial are ignored. FirstDay sets the steps by hand and collects the events AdsManager
 * sends, while the last test checks the order of the shipped list.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../cars/TestCar.h"
#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/ui/TutorialManager.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using ID = TutorialID;

/// A first day of three steps, in an office with five piles of trash.
class FirstDay : public testing::Test, public Rig {
protected:
    FirstDay() {
        Root().Add<AdsManager>();
        Node& piles = Root().AddChild("restore objs");
        for (int pile = 0; pile < 5; ++pile) piles.AddChild("pile");
        tutorial.restoreObjs = piles;
        // No totalCount is given here: for the trash step it comes from the children of
        // restoreObjs, which makes five.
        tutorial.tutorials = {{.id = ID::CollectTrash, .localizationKey = "tut_collecttrash_do"},
                              {.id = ID::TravelTo, .localizationKey = "tut_travelto_do", .showCount = false},
                              {.id = ID::END, .localizationKey = "tut_end_do", .showCount = false}};
        tutorial.isTutorial = true;
        AdsManager::EventSent().Add([this](std::string_view event) { events.emplace_back(event); });
    }

    static void Report(ID id) { EventManager::Get().InteractTutorialItem(id); }
    bool Sent(std::string_view event) const { return std::ranges::count(events, event) > 0; }

    // Rig is a base class and so is built before this member, which lets the initializer use
    // Root().
    TutorialManager& tutorial = Root().AddChild("tutorial").Add<TutorialManager>();
    std::vector<std::string> events;
};

TEST_F(FirstDay, CountsOnlyReportsOfTheCurrentStepsKind) {
    Report(ID::CollectTrash);
    EXPECT_EQ(tutorial.tutorialIndex, -1) << "a report before the start";

    tutorial.StartTutorial();
    // A row with None sends nothing and checks the state as it stands. The fifth trash report
    // completes the first step, so the index goes from 0 to 1 and the count is 0 again; the sixth
    // finds TravelTo current and changes nothing.
    const struct {
        ID report;
        int index, count;
        const char* shown;
    } steps[] = {
        {ID::None, 0, 0, "(0-5)"},         {ID::BuyCar, 0, 0, "(0-5)"},       {ID::CollectTrash, 0, 1, "(1-5)"},
        {ID::CollectTrash, 0, 2, "(2-5)"}, {ID::CollectTrash, 0, 3, "(3-5)"}, {ID::CollectTrash, 0, 4, "(4-5)"},
        {ID::CollectTrash, 1, 0, ""},      {ID::CollectTrash, 1, 0, ""},
    };
    for (const auto& [report, index, count, shown] : steps) {
        if (report != ID::None) Report(report);
        // Stops on a wrong index, because Current() is null once the list is over and the next
        // line reads through it.
        ASSERT_EQ(tutorial.tutorialIndex, index) << NameOf(report);
        EXPECT_EQ(tutorial.Current()->currentCount, count) << NameOf(report);
        if (*shown) EXPECT_NE(tutorial.Instruction().find(shown), std::string::npos) << tutorial.Instruction();
    }
    EXPECT_EQ(tutorial.tutorials[0].totalCount, 5) << "one for each pile";
    EXPECT_EQ(tutorial.Instruction().find('('), std::string::npos) << "a step without a count";
}

TEST_F(FirstDay, LeavingTheTrashStepAlwaysTellsButAsksForAnAdOnlyWhenSwitchedOn) {
    for (const bool switchedOn : {false, true}) {
        // Off goes first: nothing here clears the log between the passes, and the ad line of a
        // pass with the switch on could still be found in the next.
        NorvRemoteConfig::Get().collect_trash = switchedOn;
        events.clear();
        // Index and count are put back by hand so that the second pass needs the same five reports
        // again.
        tutorial.tutorialIndex = -1;
        tutorial.tutorials[0].currentCount = 0;
        tutorial.StartTutorial();
        for (int pile = 0; pile < 5; ++pile) Report(ID::CollectTrash);
        EXPECT_TRUE(Sent("tutorial_garbage_cleard")) << switchedOn;
        EXPECT_EQ(HasLogged("Ad Placement: Tutorial_GarbageClear"), switchedOn);
    }
}

TEST_F(FirstDay, TheLastReportEndsItForGoodAndLaterReportsAreIgnored) {
    tutorial.StartTutorial();
    for (int pile = 0; pile < 5; ++pile) Report(ID::CollectTrash);
    // With no clock in the town, the next day is taken as begun, and the last step reports itself.
    Report(ID::TravelTo);
    EXPECT_FALSE(tutorial.isTutorial);
    EXPECT_EQ(tutorial.Current(), nullptr);
    EXPECT_EQ(Preferences::GetInt("isTutorialEnd"), 1);
    EXPECT_TRUE(AdsManager::isTutorialEnd());

    Report(ID::END);
    // Three is one past the last step, and a late report must not push the index further.
    EXPECT_EQ(tutorial.tutorialIndex, 3);
}

TEST_F(FirstDay, SkippingWhileNothingRunsDoesNothing) {
    tutorial.isTutorial = false;
    tutorial.SkipTutorials();
    EXPECT_FALSE(Sent(TutorialManager::skipPlacement));
    EXPECT_EQ(Preferences::GetInt("isTutorialEnd"), 0);

    tutorial.isTutorial = true;
    tutorial.StartTutorial();
    tutorial.SkipTutorials();
    EXPECT_TRUE(Sent(TutorialManager::skipPlacement));
    EXPECT_FALSE(tutorial.isTutorial);
    EXPECT_FALSE(tutorial.restoreObjs->IsActiveSelf());
    EXPECT_EQ(Preferences::GetInt("isTutorialEnd"), 1);
}

TEST_F(FirstDay, ACarLeftLosesItsControlsAFifthOfASecondLaterUnlessTheDriverIsBack) {
    const struct {
        bool isTutorial, isBack;
        bool keepsControl;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, true}};
    for (const auto [isTutorial, isBack, keepsControl] : cases) {
        SCOPED_TRACE(fmt::format("{} the lessons, {}", isTutorial ? "in" : "after", isBack ? "back in" : "gone"));
        tutorial.isTutorial = isTutorial;
        TestCar test(*this);
        test.car->vehicleController = *test.controller;
        test.controller->canControl = true;
        EventManager::PlayerEvents().ExitCar(*test.car);
        // Qualified because testing::Test has a Run of its own and the plain name would be
        // ambiguous. At .15 seconds the delay of .2 is still running; the .1 added below takes it
        // past the end.
        Rig::Run(.15f);
        EXPECT_TRUE(test.controller->canControl) << "not yet";
        // Set after ExitCar but before the delay ends, so whether the driver is back has to be
        // judged when the time is up, not when the car is left.
        test.car->carStates.inCar = isBack;
        Rig::Run(.1f);
        EXPECT_EQ(test.controller->canControl, keepsControl);
        test.node->Destroy();
    }
}

TEST(FirstDaySteps, ShippedListKeepsTheOrderOtherPartsOfTheGameRelyOn) {
    Rig rig;
    const std::vector<TutorialManager::TutorialItem> steps = TutorialManager::LoadSteps();
    const ID expected[] = {ID::CollectTrash, ID::TravelTo, ID::BuyCar, ID::ToSell,
                           ID::OpenOffice,   ID::OnSell,   ID::Sleep,  ID::END};
    // The loop below indexes expected by step, so a list of another length has to stop the test
    // here.
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t index = 0; index < steps.size(); ++index) EXPECT_EQ(steps[index].id, expected[index]) << index;
    EXPECT_EQ(steps.back().totalCount, 1);
}

}  // namespace
}  // namespace forecourt
